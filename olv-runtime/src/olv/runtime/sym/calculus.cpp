// Differentiation, substitution, expansion and the expression of a polynomial.
#include "olv/runtime/sym.hpp"

namespace sym {

namespace {

// Differentiates, substitutes into and expands expressions by recursion on the kind of each node,
// and turns a coefficient list into an expression. Input trees are left unchanged: compound
// results are put together from the rebuilt parts with sum, product, power and apply, while
// untouched leaves may be returned as they are. The chain rule is split in two, one function
// giving the outer derivative and diff multiplying by the inner one. Expansion has a single
// multiplying step, expand_mul, which serves both products and integer powers.
Expr half(long n) { return make_num(mpq_class(n, 2)); }

// The derivative of the function kind at a.
Expr func_derivative(FuncKind f, const Expr& a) {
    // Only the outer derivative is formed here; the factor for a's own derivative is left to diff,
    // so calling this alone on a compound argument gives an incomplete result.
    Expr one = make_int(1);
    switch (f) {
    case FuncKind::Sin: return apply(FuncKind::Cos, a);
    case FuncKind::Cos: return neg(apply(FuncKind::Sin, a));
    case FuncKind::Tan: return sum({one, power(apply(FuncKind::Tan, a), make_int(2))});
    case FuncKind::Sec: return mul2(apply(FuncKind::Sec, a), apply(FuncKind::Tan, a));
    case FuncKind::Csc: return neg(mul2(apply(FuncKind::Cot, a), apply(FuncKind::Csc, a)));
    case FuncKind::Cot: return neg(sum({one, power(apply(FuncKind::Cot, a), make_int(2))}));
    // half(-1) is the exact rational -1/2, so this is (1 - a^2)^(-1/2) with no floating-point
    // exponent in the tree.
    case FuncKind::Asin: return power(sum({one, neg(power(a, make_int(2)))}), half(-1));
    case FuncKind::Acos: return neg(power(sum({one, neg(power(a, make_int(2)))}), half(-1)));
    case FuncKind::Atan: return power(sum({one, power(a, make_int(2))}), make_int(-1));
    case FuncKind::Sinh: return apply(FuncKind::Cosh, a);
    case FuncKind::Cosh: return apply(FuncKind::Sinh, a);
    case FuncKind::Tanh: return sum({one, neg(power(apply(FuncKind::Tanh, a), make_int(2)))});
    case FuncKind::Exp: return apply(FuncKind::Exp, a);
    case FuncKind::Log: return power(a, make_int(-1));
    // a/|a| is the sign of a real a: for a = -3 it gives -3 * 3^(-1) = -1.
    case FuncKind::Abs: return mul2(a, power(apply(FuncKind::Abs, a), make_int(-1)));
    }
    return make_int(0);
}

// The result refers either into e's own argument list or into the caller's buffer, so both must
// outlive it. Two operands in use at once need separate buffers, or the second call would
// overwrite the first.
const std::vector<Expr>& terms_of(const Expr& e, std::vector<Expr>& one) {
    if (e->kind == ExprKind::Add) return e->args;
    one.assign(1, e);
    return one;
}

} // namespace

Expr diff(const Expr& x, const std::string& name) {
    switch (x->kind) {
    case ExprKind::Num:
    case ExprKind::Pi:
    case ExprKind::E: return make_int(0);
    case ExprKind::Symbol: return make_int(x->name == name ? 1 : 0);
    // An undefined value has no derivative, so not-a-number is returned even when the name does
    // not occur.
    case ExprKind::Zoo:
    case ExprKind::Nan: return make_special(ExprKind::Nan);
    case ExprKind::Add: {
        std::vector<Expr> d;
        for (const Expr& t : x->args) d.push_back(diff(t, name));
        return sum(std::move(d));
    }
    case ExprKind::Mul: {
        std::vector<Expr> terms;
        for (std::size_t j = 0; j < x->args.size(); ++j) {
            Expr dj = diff(x->args[j], name);
            // Factors free of the name add no term: for 3*x*y by x only x survives, leaving the
            // single product of 3, y and 1.
            if (is_exact_zero(dj)) continue;
            std::vector<Expr> f;
            for (std::size_t i = 0; i < x->args.size(); ++i)
                if (i != j) f.push_back(x->args[i]);
            f.push_back(std::move(dj));
            terms.push_back(product(std::move(f)));
        }
        return sum(std::move(terms));
    }
    case ExprKind::Pow: {
        const Expr& b = x->args[0];
        const Expr& e = x->args[1];
        Expr db = diff(b, name);
        Expr de = diff(e, name);
        // An exponent that depends on the name needs the logarithmic form b^e * (e' * log b + e *
        // b' / b). Otherwise the plain power rule below applies and brings in no logarithm: x^3
        // gives 3 * x^2 * 1.
        if (!is_exact_zero(de))
            return product({power(b, e), sum({product({de, apply(FuncKind::Log, b)}), div(product({e, db}), b)})});
        return product({e, power(b, sum({e, make_int(-1)})), db});
    }
    case ExprKind::Func: {
        Expr da = diff(x->args[0], name);
        if (is_exact_zero(da)) return make_int(0);
        return product({func_derivative(x->func, x->args[0]), da});
    }
    }
    return make_int(0);
}

Expr subs(const Expr& x, const std::vector<std::pair<std::string, Expr>>& pairs) {
    switch (x->kind) {
    case ExprKind::Symbol:
        // The first pair with a matching name wins, and its value is not searched again.
        // Replacements are therefore simultaneous: x to y together with y to x swaps the two.
        for (const auto& [n, v] : pairs)
            if (n == x->name) return v;
        return x;
    case ExprKind::Add:
    case ExprKind::Mul: {
        std::vector<Expr> items;
        for (const Expr& t : x->args) items.push_back(subs(t, pairs));
        return x->kind == ExprKind::Add ? sum(std::move(items)) : product(std::move(items));
    }
    case ExprKind::Pow: return power(subs(x->args[0], pairs), subs(x->args[1], pairs));
    case ExprKind::Func: return apply(x->func, subs(x->args[0], pairs));
    default: return x;
    }
}

// Both operands should already be expanded, since only their top-level terms are paired: (x + 1)
// and (x + 2) give x*x, x*2, 1*x and 1*2, which sum then combines.
Expr expand_mul(const Expr& a, const Expr& b) {
    std::vector<Expr> one_a, one_b;
    const auto& A = terms_of(a, one_a);
    const auto& B = terms_of(b, one_b);
    std::vector<Expr> terms;
    terms.reserve(A.size() * B.size());
    for (const Expr& ai : A)
        for (const Expr& bj : B) terms.push_back(product({ai, bj}));
    return sum(std::move(terms));
}

Expr expand(const Expr& x) {
    switch (x->kind) {
    case ExprKind::Add: {
        std::vector<Expr> items;
        for (const Expr& t : x->args) items.push_back(expand(t));
        return sum(std::move(items));
    }
    case ExprKind::Mul: {
        Expr acc = make_int(1);
        for (const Expr& f : x->args) acc = expand_mul(acc, expand(f));
        return acc;
    }
    case ExprKind::Pow: {
        Expr B = expand(x->args[0]);
        const Expr& e = x->args[1];
        // Only whole exponents from 1 to 64 are multiplied out, which bounds the work and makes
        // get_si exact. Other exponents keep the power, but over the expanded base.
        if (B->kind == ExprKind::Add && e->kind == ExprKind::Num && e->num.get_den() == 1 && sgn(e->num) > 0 &&
            e->num <= 64) {
            long n = e->num.get_num().get_si();
            Expr acc = make_int(1);
            for (long i = 0; i < n; ++i) acc = expand_mul(acc, B);
            return acc;
        }
        return power(B, e);
    }
    case ExprKind::Func: return apply(x->func, expand(x->args[0]));
    default: return x;
    }
}

Expr poly_term(const mpq_class& c, const std::string& gen, std::size_t k) {
    return product({make_num(c), power(make_symbol(gen), make_num(mpq_class(static_cast<unsigned long>(k))))});
}

// Index k is the power of the generator, lowest first, and zero coefficients are skipped: 1, 0, 3
// yields terms for powers 0 and 2.
Expr poly_to_expr(const Poly& p) {
    std::vector<Expr> terms;
    for (std::size_t k = 0; k < p.coeffs.size(); ++k)
        if (sgn(p.coeffs[k]) != 0) terms.push_back(poly_term(p.coeffs[k], p.generator, k));
    return sum(std::move(terms));
}

} // namespace sym
