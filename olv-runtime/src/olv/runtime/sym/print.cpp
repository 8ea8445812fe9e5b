// The printed form of an expression, as str() and repr() show a Sym.
#include "olv/runtime/sym.hpp"

#include "olv/runtime/strings.hpp"

#include <algorithm>

namespace sym {

namespace {

// Writes an expression as text in Python operator notation. to_text dispatches on the kind, and
// the helpers for sums, products and powers call it again for their parts, adding brackets where
// the operators would otherwise bind differently. Summands are reordered for display only, by
// print_order_less on top of print_degree, and the expression itself stays as stored.
std::string int_text(const mpz_class& z) { return z.get_str(10); }

std::string num_text(const mpq_class& q) {
    if (q.get_den() == 1) return int_text(q.get_num());
    return int_text(q.get_num()) + "/" + int_text(q.get_den());
}

std::string sum_text(const Expr& e) {
    std::vector<const Expr*> terms;
    for (const Expr& t : e->args) terms.push_back(&t);
    // Pointers are sorted, so the argument list is untouched, and the stable sort keeps terms of
    // equal rank in their stored order.
    std::stable_sort(terms.begin(), terms.end(), [](const Expr* a, const Expr* b) { return print_order_less(*a, *b); });
    std::string out;
    // A leading minus of a later term becomes the joining operator: "x**2" and "-3*x" print as
    // "x**2 - 3*x".
    for (std::size_t i = 0; i < terms.size(); ++i) {
        std::string t = to_text(*terms[i]);
        if (i == 0) out = std::move(t);
        else if (!t.empty() && t[0] == '-') out += " - " + t.substr(1);
        else out += " + " + t;
    }
    return out;
}

std::string product_text(const Expr& e) {
    // The coefficient's sign, numerator and denominator are placed separately: -3/4 times x gives
    // numerator parts 3 and x and denominator part 4, printed "-3*x/4".
    auto [c, rest] = split_coeff(e);
    std::vector<Expr> factors;
    if (rest->kind == ExprKind::Mul) factors = rest->args;
    else factors.push_back(rest);
    std::vector<Expr> numer, denom;
    for (const Expr& f : factors) {
        // A factor with a negative numeric exponent moves below the line with the sign flipped, so
        // x*y^(-2) prints as "x/y**2".
        if (f->kind == ExprKind::Pow && f->args[1]->kind == ExprKind::Num && sgn(f->args[1]->num) < 0)
            denom.push_back(power(f->args[0], make_num(-f->args[1]->num)));
        else numer.push_back(f);
    }
    std::vector<std::string> nparts, dparts;
    mpz_class cn = abs(c.get_num());
    // A coefficient of 1 is dropped unless nothing else stands above the line; "1/(x*y)" needs it.
    if (!(cn == 1 && !numer.empty())) nparts.push_back(int_text(cn));
    for (std::string& s : factor_texts(numer)) nparts.push_back(std::move(s));
    if (c.get_den() != 1) dparts.push_back(int_text(c.get_den()));
    for (std::string& s : factor_texts(denom)) dparts.push_back(std::move(s));
    std::string sign = sgn(c) < 0 ? "-" : "";
    std::string num = strings::join(nparts, "*");
    if (dparts.empty()) return sign + num;
    if (dparts.size() == 1) return sign + num + "/" + dparts[0];
    return sign + num + "/(" + strings::join(dparts, "*") + ")";
}

std::string power_text(const Expr& e) {
    const Expr& b = e->args[0];
    const Expr& x = e->args[1];
    std::string plain = to_text(b);
    // These bases need brackets, since "-2**x" would read as the negative of a power. The sqrt
    // forms below use the plain text because the call already encloses it.
    bool wrap = b->kind == ExprKind::Add || b->kind == ExprKind::Mul || b->kind == ExprKind::Pow ||
        (b->kind == ExprKind::Num && (sgn(b->num) < 0 || b->num.get_den() != 1));
    std::string B = wrap ? "(" + plain + ")" : plain;
    if (x->kind == ExprKind::Num) {
        const mpq_class& q = x->num;
        if (q == mpq_class(1, 2)) return "sqrt(" + plain + ")";
        if (q == -1) return "1/" + B;
        if (q == mpq_class(-1, 2)) return "1/sqrt(" + plain + ")";
        // Negative and fractional exponents are bracketed instead, as in "x**(2/3)".
        if (q.get_den() == 1 && sgn(q) >= 0) return B + "**" + int_text(q.get_num());
        return B + "**(" + num_text(q) + ")";
    }
    if (x->kind == ExprKind::Pi || x->kind == ExprKind::E || x->kind == ExprKind::Symbol) return B + "**" + to_text(x);
    return B + "**(" + to_text(x) + ")";
}

} // namespace

// Total degree over symbol factors with numeric exponents: x^2*y counts 3, while sin(x) or a
// nested sum counts 0. Fractional exponents keep their exact value.
mpq_class print_degree(const Expr& t) {
    switch (t->kind) {
    case ExprKind::Symbol: return mpq_class(1);
    case ExprKind::Pow:
        if (t->args[0]->kind == ExprKind::Symbol && t->args[1]->kind == ExprKind::Num) return t->args[1]->num;
        return mpq_class(0);
    case ExprKind::Mul: {
        mpq_class d(0);
        for (const Expr& f : t->args) d += print_degree(f);
        return d;
    }
    default: return mpq_class(0);
    }
}

// Higher degree comes first, and at equal degree plain numbers go last, so 5, sin(x) and x^2 print
// as "x**2 + sin(x) + 5".
bool print_order_less(const Expr& a, const Expr& b) {
    mpq_class da = print_degree(a), db = print_degree(b);
    if (da != db) return da > db;
    return a->kind != ExprKind::Num && b->kind == ExprKind::Num;
}

std::vector<std::string> factor_texts(const std::vector<Expr>& factors) {
    std::vector<std::string> out;
    out.reserve(factors.size());
    for (const Expr& f : factors) {
        std::string t = to_text(f);
        // Only a sum binds more loosely than the "*" that joins the factors, so only sums get
        // brackets.
        out.push_back(f->kind == ExprKind::Add ? "(" + t + ")" : std::move(t));
    }
    return out;
}

std::string to_text(const Expr& e) {
    switch (e->kind) {
    case ExprKind::Num: return num_text(e->num);
    case ExprKind::Pi: return "pi";
    case ExprKind::E: return "E";
    case ExprKind::Symbol: return e->name;
    case ExprKind::Add: return sum_text(e);
    case ExprKind::Mul: return product_text(e);
    case ExprKind::Pow: return power_text(e);
    case ExprKind::Func: return std::string(func_name(e->func)) + "(" + to_text(e->args[0]) + ")";
    case ExprKind::Zoo: return "zoo";
    case ExprKind::Nan: return "nan";
    }
    return {};
}

} // namespace sym
