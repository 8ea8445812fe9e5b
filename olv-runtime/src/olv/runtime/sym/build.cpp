// The canonical constructors: sums, products, powers and function applications.
#include "olv/runtime/sym.hpp"

#include <algorithm>
#include <map>

namespace sym {

namespace {

// Simplifies sums, products, powers and function applications while building them, so that equal
// inputs meet in one ordered form. sum and product flatten nested operands, group like terms or
// like bases in maps keyed by ExprLess, and sort what remains before making a node. product hands
// each grouped base to power, which may call back into product or go on to apply, and apply
// reaches product again through neg and div. This mutual recursion relies on operands that are
// already canonical. A helper that returns nullopt has found no simpler form, and its caller then
// leaves the power or function standing.
struct ExprLess {
    bool operator()(const Expr& a, const Expr& b) const { return expr_cmp(a, b) < 0; }
};

void sort_canonical(std::vector<Expr>& items) { std::stable_sort(items.begin(), items.end(), ExprLess{}); }

bool is_integer(const mpq_class& q) { return q.get_den() == 1; }
bool is_int_num(const Expr& e) { return e->kind == ExprKind::Num && is_integer(e->num); }
bool is_even_int(const Expr& e) { return is_int_num(e) && mpz_even_p(e->num.get_num_mpz_t()); }
// The fraction n/d is compared without being reduced first, so callers must pass it in lowest
// terms with a positive denominator, as in 1/2.
bool num_is(const Expr& e, long n, unsigned long d = 1) {
    return e->kind == ExprKind::Num && e->num == mpq_class(n, d);
}

// Exact power of a rational by a 64-bit exponent; nothing when the result
// would not fit the runtime's integer size, so that a huge exponent leaves the
// power standing instead of exhausting memory.
std::optional<mpq_class> exact_pow(const mpq_class& a, const mpz_class& p) {
    if (!p.fits_slong_p()) return std::nullopt;
    long n = p.get_si();
    if (n == 0) return mpq_class(1);
    // Negating n + 1 and adding the 1 back as unsigned gives the magnitude even for the smallest
    // long, whose plain negation would overflow.
    unsigned long m = n < 0 ? static_cast<unsigned long>(-(n + 1)) + 1 : static_cast<unsigned long>(n);
    std::size_t bits = std::max(mpz_sizeinbase(a.get_num_mpz_t(), 2), mpz_sizeinbase(a.get_den_mpz_t(), 2));
    // Powers of 1 and -1 never grow, so they skip the size limit and need only the parity of the
    // exponent.
    bool unit = abs(a.get_num()) == 1 && a.get_den() == 1;
    // A number of b bits is at least 2**(b-1), so its m-th power needs more than (b-1)*m bits.
    // Dividing the limit by m instead of multiplying keeps the test itself from overflowing.
    if (!unit && bits > 1 && (bits - 1) > py::max_integer_bits / m) return std::nullopt;
    if (!unit && bits == 1 && m > py::max_integer_bits) return std::nullopt;
    mpz_class num, den;
    if (unit) {
        num = (a.get_num() < 0 && (m & 1)) ? -1 : 1;
        den = 1;
    } else {
        mpz_pow_ui(num.get_mpz_t(), a.get_num_mpz_t(), m);
        mpz_pow_ui(den.get_mpz_t(), a.get_den_mpz_t(), m);
    }
    mpq_class r(num, den);
    r.canonicalize();
    // A negative exponent is applied last by inverting: 2**-3 is computed as 8 and then becomes
    // 1/8. The base must not be zero here; rational_power answers that case before calling.
    if (n < 0) r = 1 / r;
    return r;
}

Expr half_pi() { return div(make_special(ExprKind::Pi), make_int(2)); }
Expr quarter_pi() { return div(make_special(ExprKind::Pi), make_int(4)); }

// The rational k with x = k*pi, if x has that form.
std::optional<mpq_class> pi_multiple(const Expr& x) {
    if (x->kind == ExprKind::Pi) return mpq_class(1);
    if (is_exact_zero(x)) return mpq_class(0);
    // product puts the rational coefficient first, so pi/2 is the two factors 1/2 and pi and
    // yields k = 1/2. A product with further factors is not a rational multiple of pi in this
    // form.
    if (x->kind == ExprKind::Mul && x->args.size() == 2 && x->args[0]->kind == ExprKind::Num &&
        x->args[1]->kind == ExprKind::Pi)
        return x->args[0]->num;
    return std::nullopt;
}

bool even_kind(FuncKind k) {
    return k == FuncKind::Cos || k == FuncKind::Sec || k == FuncKind::Cosh || k == FuncKind::Abs;
}
bool odd_kind(FuncKind k) {
    switch (k) {
    case FuncKind::Sin:
    case FuncKind::Tan:
    case FuncKind::Csc:
    case FuncKind::Cot:
    case FuncKind::Asin:
    case FuncKind::Atan:
    case FuncKind::Sinh:
    case FuncKind::Tanh: return true;
    default: return false;
    }
}

// Moves a minus sign out of the argument: cos(-x) becomes cos(x) and sin(-x) becomes -sin(x). The
// call back into apply ends because extract_minus never offers a sign change in both directions
// for the same pair of arguments. Kinds that are neither even nor odd get a plain node.
Expr sign_rule(FuncKind kind, const Expr& x) {
    if (even_kind(kind) || odd_kind(kind)) {
        if (auto y = extract_minus(x)) {
            Expr r = apply(kind, *y);
            return even_kind(kind) ? r : neg(r);
        }
    }
    return make_func_node(kind, x);
}

} // namespace

// ---------------------------------------------------------------- sums

std::pair<mpq_class, Expr> split_coeff(const Expr& x) {
    if (x->kind == ExprKind::Num) return {x->num, make_int(1)};
    if (x->kind == ExprKind::Mul && x->args[0]->kind == ExprKind::Num) {
        if (x->args.size() == 2) return {x->args[0]->num, x->args[1]};
        return {x->args[0]->num, make_node(ExprKind::Mul, {x->args.begin() + 1, x->args.end()})};
    }
    return {mpq_class(1), x};
}

// Multiplies t by c without going through product. Unless t is 1 or a sum, it must carry no
// rational coefficient of its own, as the second half of split_coeff does; otherwise the node
// would hold two numbers.
Expr scale(const mpq_class& c, const Expr& t) {
    if (sgn(c) == 0) return make_int(0);
    if (is_one(t)) return make_num(c);
    if (c == 1) return t;
    if (t->kind == ExprKind::Add) return sum(scale_terms(c, t->args));
    if (t->kind != ExprKind::Mul) return make_node(ExprKind::Mul, {make_num(c), t});
    std::vector<Expr> f;
    f.reserve(t->args.size() + 1);
    f.push_back(make_num(c));
    f.insert(f.end(), t->args.begin(), t->args.end());
    return make_node(ExprKind::Mul, std::move(f));
}

std::vector<Expr> scale_terms(const mpq_class& c, const std::vector<Expr>& terms) {
    std::vector<Expr> out;
    out.reserve(terms.size());
    for (const Expr& t : terms) out.push_back(product({make_num(c), t}));
    return out;
}

Expr sum(std::vector<Expr> terms) {
    std::vector<Expr> items;
    items.reserve(terms.size());
    for (Expr& t : terms) {
        // One level of flattening is enough, since a canonical sum has no sum among its terms.
        if (t->kind == ExprKind::Add) items.insert(items.end(), t->args.begin(), t->args.end());
        else items.push_back(std::move(t));
    }
    std::size_t zoos = 0;
    for (const Expr& t : items) {
        if (t->kind == ExprKind::Nan) return make_special(ExprKind::Nan);
        if (t->kind == ExprKind::Zoo) ++zoos;
    }
    // Two infinities have no defined sum, while one absorbs all finite terms. The loop runs to its
    // end before this test so that a Nan anywhere wins over both.
    if (zoos >= 2) return make_special(ExprKind::Nan);
    if (zoos == 1) return make_special(ExprKind::Zoo);

    mpq_class constant(0);
    // Maps each coefficient-free term to its total coefficient. For 2*x + 3 + x the constant
    // becomes 3 and x collects 2 + 1 = 3, giving the terms 3 and 3*x.
    std::map<Expr, mpq_class, ExprLess> collected;
    for (const Expr& t : items) {
        if (t->kind == ExprKind::Num) {
            constant += t->num;
            continue;
        }
        auto [c, rest] = split_coeff(t);
        auto it = collected.try_emplace(rest, 0).first;
        it->second += c;
    }
    std::vector<Expr> out;
    if (sgn(constant) != 0) out.push_back(make_num(constant));
    // Terms that cancelled are dropped here, so x - x leaves nothing and the sum is 0.
    for (const auto& [rest, c] : collected)
        if (sgn(c) != 0) out.push_back(scale(c, rest));
    if (out.empty()) return make_int(0);
    if (out.size() == 1) return out.front();
    // The map was ordered by the terms without their coefficients; the constant and the scaled
    // terms have to be ordered again as they now stand.
    sort_canonical(out);
    return make_node(ExprKind::Add, std::move(out));
}

// ---------------------------------------------------------------- products

Expr product(std::vector<Expr> factors) {
    std::vector<Expr> items;
    items.reserve(factors.size());
    for (Expr& f : factors) {
        if (f->kind == ExprKind::Mul) items.insert(items.end(), f->args.begin(), f->args.end());
        else items.push_back(std::move(f));
    }
    bool zero = false, zoo = false;
    for (const Expr& f : items) {
        if (f->kind == ExprKind::Nan) return make_special(ExprKind::Nan);
        if (f->kind == ExprKind::Zoo) zoo = true;
        if (is_exact_zero(f)) zero = true;
    }
    // Zero times infinity is undefined, so both flags are gathered over all factors before either
    // one decides.
    if (zoo) return make_special(zero ? ExprKind::Nan : ExprKind::Zoo);
    if (zero) return make_int(0);

    mpq_class coeff(1);
    // Maps each base to the exponents it occurs with: x * x**2 collects 1 and 2 under x and
    // becomes x**3. An exp(a) is filed under the base e with exponent a, so e * exp(x) merges into
    // exp(x + 1).
    std::map<Expr, std::vector<Expr>, ExprLess> bases;
    for (const Expr& f : items) {
        if (f->kind == ExprKind::Num) {
            coeff *= f->num;
        } else if (f->kind == ExprKind::Pow) {
            bases[f->args[0]].push_back(f->args[1]);
        } else if (f->kind == ExprKind::Func && f->func == FuncKind::Exp) {
            bases[make_special(ExprKind::E)].push_back(f->args[0]);
        } else {
            bases[f].push_back(make_int(1));
        }
    }
    std::vector<Expr> out;
    for (auto& [base, exps] : bases) {
        Expr f = power(base, sum(std::move(exps)));
        switch (f->kind) {
        case ExprKind::Num: coeff *= f->num; break;
        // A power of a number can come back as a coefficient and a root: three factors sqrt(2)
        // give 2**(3/2), which is 2*sqrt(2). The 2 joins the coefficient and only the root stays a
        // factor.
        case ExprKind::Mul:
            for (const Expr& g : f->args) {
                if (g->kind == ExprKind::Num) coeff *= g->num;
                else out.push_back(g);
            }
            break;
        case ExprKind::Zoo: return f;
        default: out.push_back(std::move(f)); break;
        }
    }
    if (sgn(coeff) == 0) return make_int(0);
    if (out.empty()) return make_num(coeff);
    if (out.size() == 1 && coeff == 1) return out.front();
    // A rational times a lone sum is distributed, so 2*(x + 1) becomes 2*x + 2. With another
    // factor present the sum stays whole.
    if (out.size() == 1 && out.front()->kind == ExprKind::Add) return sum(scale_terms(coeff, out.front()->args));
    sort_canonical(out);
    // The coefficient goes in after sorting so that it is always the first factor; split_coeff and
    // pi_multiple look for it only there.
    if (coeff != 1) out.insert(out.begin(), make_num(coeff));
    return make_node(ExprKind::Mul, std::move(out));
}

Expr mul2(Expr a, Expr b) { return product({std::move(a), std::move(b)}); }
Expr neg(const Expr& e) { return product({make_int(-1), e}); }
// Division by zero needs no check: power turns 0**-1 into Zoo, so 1/0 is Zoo and 0/0 becomes Nan
// in product.
Expr div(Expr a, Expr b) { return product({std::move(a), power(std::move(b), make_int(-1))}); }

// ---------------------------------------------------------------- powers

std::pair<mpz_class, mpz_class> extract_power(const mpz_class& n, unsigned long q) {
    mpz_class root = 1, rest = n;
    // d**q exceeds rest for every d >= 2 once q reaches rest's bit length.
    if (q < mpz_sizeinbase(rest.get_mpz_t(), 2)) {
        mpz_class dq;
        // With q at least 2, d**q exceeds rest as soon as d*d does, so stopping there misses
        // nothing. The fixed bound on d limits the work for large n, at the price that a larger
        // repeated factor can remain in rest.
        for (unsigned long d = 2; d <= 99999 && mpz_class(d) * d <= rest; ++d) {
            mpz_ui_pow_ui(dq.get_mpz_t(), d, q);
            while (mpz_divisible_p(rest.get_mpz_t(), dq.get_mpz_t())) {
                rest /= dq;
                root *= d;
            }
        }
    }
    mpz_class t;
    // Catches a rest that is as a whole an exact q-th power, even of a number beyond the trial
    // bound.
    if (mpz_root(t.get_mpz_t(), rest.get_mpz_t(), q) != 0) {
        root *= t;
        rest = 1;
    }
    return {root, rest};
}

// Takes whole powers and roots out of a**e. For 12**(-1/2) the exponent splits into k = -1 and r/q
// = 1/2, giving the coefficient 1/12; 12 is 2**2 * 3, so the coefficient becomes 1/6 and the
// result is 1/6 * 3**(1/2). Returns nothing for a negative base with a fractional exponent and for
// numbers too large to work out.
std::optional<Expr> rational_power(const mpq_class& a, const mpq_class& e) {
    const mpz_class& p = e.get_num();
    const mpz_class& q = e.get_den();
    if (q == 1) {
        if (!p.fits_slong_p()) return std::nullopt;
        if (sgn(a) == 0) return p > 0 ? make_int(0) : make_special(ExprKind::Zoo);
        auto r = exact_pow(a, p);
        if (!r) return std::nullopt;
        return make_num(*r);
    }
    if (sgn(a) == 0) return sgn(e) > 0 ? make_int(0) : make_special(ExprKind::Zoo);
    if (sgn(a) < 0) return std::nullopt;
    if (q >= mpz_class(1) << 32) return std::nullopt;
    unsigned long qq = q.get_ui();
    mpz_class k;
    // Rounding down, not toward zero, keeps r between 0 and q for negative exponents too, so the
    // root that is left has an exponent between 0 and 1.
    mpz_fdiv_q(k.get_mpz_t(), p.get_mpz_t(), q.get_mpz_t());
    mpz_class r = p - k * q;
    if (!k.fits_slong_p()) return std::nullopt;
    auto coeff = exact_pow(a, k);
    if (!coeff) return std::nullopt;
    auto [A, A1] = extract_power(a.get_num(), qq);
    auto [B, B1] = extract_power(a.get_den(), qq);
    unsigned long rr = r.get_ui();
    mpz_class Ar, Br;
    mpz_pow_ui(Ar.get_mpz_t(), A.get_mpz_t(), rr);
    mpz_pow_ui(Br.get_mpz_t(), B.get_mpz_t(), rr);
    mpq_class factor(Ar, Br);
    factor.canonicalize();
    *coeff *= factor;
    mpq_class f(r, q);
    f.canonicalize();
    if (A1 == 1 && B1 == 1) return make_num(*coeff);
    std::vector<Expr> left;
    if (A1 != 1) left.push_back(make_node(ExprKind::Pow, {make_num(mpq_class(A1)), make_num(f)}));
    if (B1 != 1) left.push_back(make_node(ExprKind::Pow, {make_num(mpq_class(B1)), make_num(-f)}));
    Expr term = left.size() == 1 ? left.front() : make_node(ExprKind::Mul, std::move(left));
    return scale(*coeff, term);
}

std::vector<Expr> power_each(const std::vector<Expr>& factors, const Expr& n) {
    std::vector<Expr> out;
    out.reserve(factors.size());
    for (const Expr& f : factors) out.push_back(power(f, n));
    return out;
}

Expr power(Expr b, Expr e) {
    if (b->kind == ExprKind::Nan || e->kind == ExprKind::Nan) return make_special(ExprKind::Nan);
    // Tested before the base is looked at, so 0**0 and Zoo**0 are both 1; only Nan comes first.
    if (is_exact_zero(e)) return make_int(1);
    if (is_one(e)) return b;
    if (is_one(b)) return make_int(1);
    if (b->kind == ExprKind::E) return apply(FuncKind::Exp, std::move(e));
    if (b->kind == ExprKind::Zoo) {
        if (e->kind != ExprKind::Num) return make_special(ExprKind::Nan);
        return sgn(e->num) > 0 ? make_special(ExprKind::Zoo) : make_int(0);
    }
    // A symbolic exponent is left as it is. Below this line the exponent is a number other than 0
    // and 1.
    if (e->kind != ExprKind::Num) return make_node(ExprKind::Pow, {std::move(b), std::move(e)});
    if (b->kind == ExprKind::Func && b->func == FuncKind::Abs && is_even_int(e)) return power(b->args[0], e);
    // The square root of an even power keeps its sign information: sqrt(x**2) is Abs(x), not x.
    // sqrt(x**4) becomes Abs(x)**2, which the rule above turns into x**2.
    if (b->kind == ExprKind::Pow && num_is(e, 1, 2) && is_int_num(b->args[1]) && sgn(b->args[1]->num) > 0 &&
        is_even_int(b->args[1]) && !is_constant(b->args[0]))
        return power(apply(FuncKind::Abs, b->args[0]), make_num(b->args[1]->num / 2));
    if (b->kind == ExprKind::Num) {
        if (auto r = rational_power(b->num, e->num)) return *r;
        // rational_power gives up on an integer exponent beyond long before it looks at the base,
        // so a zero base is settled here.
        if (sgn(b->num) == 0) return sgn(e->num) > 0 ? make_int(0) : make_special(ExprKind::Zoo);
    }
    // Multiplying exponents and spreading a power over factors hold in general only for an integer
    // outer exponent; a fractional one could change the value, as for (x**2)**(1/2) with negative
    // x.
    if (is_int_num(e)) {
        if (b->kind == ExprKind::Func && b->func == FuncKind::Exp) return apply(FuncKind::Exp, mul2(b->args[0], e));
        if (b->kind == ExprKind::Pow) return power(b->args[0], mul2(b->args[1], e));
        if (b->kind == ExprKind::Mul) return product(power_each(b->args, e));
    }
    return make_node(ExprKind::Pow, {std::move(b), std::move(e)});
}

Expr sqrt(Expr x) { return power(std::move(x), make_num(mpq_class(1, 2))); }

// ---------------------------------------------------------------- functions

std::optional<Expr> sin_pi_multiple(const mpq_class& k) {
    mpq_class r = k - 2 * trunc_rational(k / 2);
    if (sgn(r) < 0) r += 2;
    long sign = 1;
    if (r >= 1) {
        sign = -1;
        r -= 1;
    }
    if (r > mpq_class(1, 2)) r = 1 - r;
    Expr value;
    if (sgn(r) == 0) value = make_int(0);
    else if (r == mpq_class(1, 6)) value = make_num(mpq_class(1, 2));
    else if (r == mpq_class(1, 4)) value = product({sqrt(make_int(2)), make_num(mpq_class(1, 2))});
    else if (r == mpq_class(1, 3)) value = product({sqrt(make_int(3)), make_num(mpq_class(1, 2))});
    else if (r == mpq_class(1, 2)) value = make_int(1);
    else return std::nullopt;
    return product({make_int(sign), value});
}

// A sum is judged by its first term that is not a number, so 1 - x looks negative and -3 + x does
// not.
bool looks_negative(const Expr& x) {
    auto [c, rest] = split_coeff(x);
    if (sgn(c) < 0) return true;
    if (x->kind == ExprKind::Add) {
        for (const Expr& t : x->args)
            if (t->kind != ExprKind::Num) return sgn(split_coeff(t).first) < 0;
    }
    return false;
}

std::optional<Expr> extract_minus(const Expr& x) {
    if (!looks_negative(x)) return std::nullopt;
    Expr y = neg(x);
    // Negating a sum can reorder its terms, so both x and -x may look negative. The order then
    // picks one of them, without which sign_rule and apply would swap the two forever.
    if (looks_negative(y) && expr_cmp(y, x) > 0) return std::nullopt;
    return y;
}

Expr apply(FuncKind kind, Expr x) {
    if (x->kind == ExprKind::Zoo)
        return make_special(kind == FuncKind::Log || kind == FuncKind::Abs ? ExprKind::Zoo : ExprKind::Nan);
    if (x->kind == ExprKind::Nan) return make_special(ExprKind::Nan);
    switch (kind) {
    case FuncKind::Sin:
    case FuncKind::Cos:
    case FuncKind::Tan:
    case FuncKind::Sec:
    case FuncKind::Csc:
    case FuncKind::Cot: {
        if (auto k = pi_multiple(x)) {
            auto s = sin_pi_multiple(*k);
            // The cosine is the sine a quarter of the circle further on, and the other four
            // functions are quotients of these two. A zero denominator is answered with Zoo, as
            // for tan(pi/2).
            auto c = sin_pi_multiple(*k + mpq_class(1, 2));
            if (s && c) {
                Expr zoo = make_special(ExprKind::Zoo);
                switch (kind) {
                case FuncKind::Sin: return *s;
                case FuncKind::Cos: return *c;
                case FuncKind::Tan: return is_exact_zero(*c) ? zoo : div(*s, *c);
                case FuncKind::Sec: return is_exact_zero(*c) ? zoo : div(make_int(1), *c);
                case FuncKind::Csc: return is_exact_zero(*s) ? zoo : div(make_int(1), *s);
                default: return is_exact_zero(*s) ? zoo : div(*c, *s);
                }
            }
        }
        return sign_rule(kind, x);
    }
    case FuncKind::Asin:
    case FuncKind::Atan:
    case FuncKind::Sinh:
    case FuncKind::Tanh:
        if (is_exact_zero(x)) return make_int(0);
        if (kind == FuncKind::Asin && num_is(x, 1)) return half_pi();
        if (kind == FuncKind::Asin && num_is(x, -1)) return neg(half_pi());
        if (kind == FuncKind::Atan && num_is(x, 1)) return quarter_pi();
        if (kind == FuncKind::Atan && num_is(x, -1)) return neg(quarter_pi());
        return sign_rule(kind, x);
    case FuncKind::Acos:
        if (is_exact_zero(x)) return half_pi();
        if (num_is(x, 1)) return make_int(0);
        if (num_is(x, -1)) return make_special(ExprKind::Pi);
        // Acos is neither even nor odd, so a minus sign stays in its argument.
        return make_func_node(kind, x);
    case FuncKind::Cosh:
        if (is_exact_zero(x)) return make_int(1);
        return sign_rule(kind, x);
    case FuncKind::Exp:
        if (is_exact_zero(x)) return make_int(1);
        if (is_one(x)) return make_special(ExprKind::E);
        if (x->kind == ExprKind::Func && x->func == FuncKind::Log) return x->args[0];
        return make_func_node(kind, x);
    case FuncKind::Log:
        if (is_one(x)) return make_int(0);
        if (is_exact_zero(x)) return make_special(ExprKind::Zoo);
        if (x->kind == ExprKind::E) return make_int(1);
        if (x->kind == ExprKind::Func && x->func == FuncKind::Exp) return x->args[0];
        return make_func_node(kind, x);
    case FuncKind::Abs:
        if (x->kind == ExprKind::Num) return make_num(abs(x->num));
        // The sign is dropped before the other tests, so Abs(-x) and Abs(x) become the same node.
        if (auto y = extract_minus(x)) return apply(FuncKind::Abs, *y);
        if (x->kind == ExprKind::Pow && is_even_int(x->args[1])) return x;
        if (x->kind == ExprKind::Func && x->func == FuncKind::Abs) return x;
        return make_func_node(kind, x);
    }
    return make_func_node(kind, x);
}

} // namespace sym
