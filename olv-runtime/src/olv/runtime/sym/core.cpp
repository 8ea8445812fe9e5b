// Representation, total order, equality, free symbols and numeric value.
#include "olv/runtime/sym.hpp"

#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/pymath/kernels.hpp"

#include <array>
#include <cmath>
#include <cstring>

namespace sym {

namespace {

// Builds expression nodes, compares them structurally and evaluates them to doubles. The
// constructors store what they are given, apart from reducing rationals to lowest terms, and the
// comparisons rely on that reduced form and on the stored order of arguments. Ordering, equality,
// symbol collection and evaluation each recurse through the same argument lists. Evaluation
// reports failure as an empty result, which passes up unchanged through the enclosing nodes.
constexpr std::array<std::string_view, func_kind_count> func_names = {
    "sin", "cos", "tan", "sec", "csc", "cot", "asin", "acos", "atan", "sinh", "cosh", "tanh", "exp", "log", "Abs",
};

// Lexicographic: the first differing element decides, and when one list is a prefix of the other
// the shorter comes first. Recurses with expr_cmp through nested arguments.
int cmp_lists(const std::vector<Expr>& a, const std::vector<Expr>& b) {
    if (&a == &b) return 0;
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (int c = expr_cmp(a[i], b[i]); c != 0) return c;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// Valid only for a reduced fraction: an unreduced 4/2 would have denominator 2 and fail the test.
bool is_integer(const mpq_class& q) { return q.get_den() == 1; }

} // namespace

// The enumerator's value is the index, so the name table must keep the order of FuncKind.
std::string_view func_name(FuncKind kind) { return func_names[static_cast<std::size_t>(kind)]; }

// The match is exact and case-sensitive: "Abs" is found, "abs" is not.
std::optional<FuncKind> func_by_name(std::string_view name) {
    for (std::size_t i = 0; i < func_names.size(); ++i)
        if (func_names[i] == name) return static_cast<FuncKind>(i);
    return std::nullopt;
}

Expr make_num(mpq_class q) {
    // GMP expects reduced fractions with a positive denominator, and its two-argument constructor
    // does not reduce. Without this step 4/2 would compare unequal to 2 and not count as an
    // integer.
    q.canonicalize();
    auto* n = new ExprNode;
    n->kind = ExprKind::Num;
    n->num = std::move(q);
    return Expr(n);
}

Expr make_int(long n) { return make_num(mpq_class(n)); }

Expr make_symbol(std::string name) {
    auto* n = new ExprNode;
    n->kind = ExprKind::Symbol;
    n->name = std::move(name);
    return Expr(n);
}

Expr make_special(ExprKind kind) {
    auto* n = new ExprNode;
    n->kind = kind;
    return Expr(n);
}

// Arguments are kept in the given order with no simplification. Since comparison goes position by
// position, callers must settle the order first if equal sums are to compare equal.
Expr make_node(ExprKind kind, std::vector<Expr> args) {
    auto* n = new ExprNode;
    n->kind = kind;
    n->args = std::move(args);
    return Expr(n);
}

Expr make_func_node(FuncKind kind, Expr arg) {
    auto* n = new ExprNode;
    n->kind = ExprKind::Func;
    n->func = kind;
    n->args.push_back(std::move(arg));
    return Expr(n);
}

// Recognizes a literal zero only; an expression that merely evaluates to zero, such as an
// unsimplified difference, is not detected.
bool is_exact_zero(const Expr& e) { return e->kind == ExprKind::Num && sgn(e->num) == 0; }
bool is_num(const Expr& e) { return e->kind == ExprKind::Num; }
bool is_one(const Expr& e) { return e->kind == ExprKind::Num && e->num == 1; }

const Expr& expr_of(const py::Value& v) { return v.payload<SymObject>().expr; }

// A total order on structure, not on numeric value: the kind decides first, by its enumerator
// order, so a number and pi are never compared by size.
int expr_cmp(const Expr& a, const Expr& b) {
    if (a.get() == b.get()) return 0;
    if (a->kind != b->kind) return a->kind < b->kind ? -1 : 1;
    switch (a->kind) {
    case ExprKind::Num: return cmp(a->num, b->num) < 0 ? -1 : (cmp(a->num, b->num) > 0 ? 1 : 0);
    case ExprKind::Symbol: {
        // Unsigned bytes; std::string::compare uses char_traits<char>, which
        // compares as unsigned char.
        int c = a->name.compare(b->name);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    case ExprKind::Add:
    case ExprKind::Mul:
    case ExprKind::Pow: return cmp_lists(a->args, b->args);
    case ExprKind::Func:
        if (a->func != b->func) return a->func < b->func ? -1 : 1;
        return expr_cmp(a->args[0], b->args[0]);
    // The remaining kinds carry no data, so two nodes of the same kind are equal, not-a-number
    // included.
    default: return 0;
    }
}

// Equality of form, not of mathematical value: x*(x + 1) and its expanded form are different here.
bool expr_eq(const Expr& a, const Expr& b) {
    if (a.get() == b.get()) return true;
    if (a->kind != b->kind) return false;
    switch (a->kind) {
    case ExprKind::Num: return a->num == b->num;
    case ExprKind::Symbol: return a->name == b->name;
    case ExprKind::Func:
        if (a->func != b->func) return false;
        break;
    default: break;
    }
    if (a->args.size() != b->args.size()) return false;
    for (std::size_t i = 0; i < a->args.size(); ++i)
        if (!expr_eq(a->args[i], b->args[i])) return false;
    return true;
}

// Appends to whatever names already holds, in order of first appearance and without duplicates, so
// one list can gather symbols from several expressions.
void free_symbols(const Expr& e, std::vector<std::string>& names) {
    if (e->kind == ExprKind::Symbol) {
        for (const std::string& n : names)
            if (n == e->name) return;
        names.push_back(e->name);
        return;
    }
    for (const Expr& a : e->args) free_symbols(a, names);
}

bool is_constant(const Expr& e) {
    std::vector<std::string> names;
    free_symbols(e, names);
    return names.empty();
}

// The denominator must not be zero, because make_num reduces the fraction: 6 and 4 become 3/2.
Expr rational(std::int64_t n, std::uint64_t d) {
    mpz_class num, den;
    mpz_set_si(num.get_mpz_t(), n);
    // Reads d as one word of its full size in native byte order, so the result does not depend on
    // the width of unsigned long.
    mpz_import(den.get_mpz_t(), 1, 1, sizeof d, 0, 0, &d);
    return make_num(mpq_class(num, den));
}

// Rounds toward zero, not down: -7/2 gives -3.
mpq_class trunc_rational(const mpq_class& q) {
    mpz_class t;
    mpz_tdiv_q(t.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
    return mpq_class(t);
}

std::optional<double> eval_f64(const Expr& e, const Lookup& lookup) {
    auto finite = [](double v) -> std::optional<double> {
        if (!std::isfinite(v)) return std::nullopt;
        return v;
    };
    switch (e->kind) {
    case ExprKind::Num: return finite(py::ratio_to_f64(e->num));
    case ExprKind::Pi: return 3.141592653589793;
    case ExprKind::E: return 2.718281828459045;
    case ExprKind::Symbol: return lookup(e->name);
    case ExprKind::Add:
    case ExprKind::Mul: {
        bool add = e->kind == ExprKind::Add;
        double acc = add ? 0.0 : 1.0;
        // An operand without a value ends the evaluation at once, so a product with a zero factor
        // still has no value when another factor is unknown.
        for (const Expr& a : e->args) {
            auto v = eval_f64(a, lookup);
            if (!v) return std::nullopt;
            acc = add ? acc + *v : acc * *v;
        }
        // Checking once is enough: after acc becomes infinite or NaN, no further addition or
        // multiplication makes it finite again.
        return finite(acc);
    }
    case ExprKind::Pow: {
        auto b = eval_f64(e->args[0], lookup);
        if (!b) return std::nullopt;
        const Expr& ex = e->args[1];
        // Whole exponents are handled apart so that negative bases work, (-2)^3 being -8.
        // Exponents outside the 32-bit range give no value.
        if (ex->kind == ExprKind::Num && is_integer(ex->num)) {
            const mpz_class& n = ex->num.get_num();
            if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
            long k = n.get_si();
            if (*b == 0.0 && k < 0) return std::nullopt;
            // An integer power is returned as computed, overflow included.
            return std::pow(*b, static_cast<double>(k));
        }
        if (ex->kind == ExprKind::Num && ex->num == mpq_class(1, 2)) {
            if (*b < 0) return std::nullopt;
            return std::sqrt(*b);
        }
        auto m = eval_f64(ex, lookup);
        if (!m) return std::nullopt;
        // Real results only: (-8)^(1/3) has no value here, although a real cube root exists.
        if (*b < 0 && *m != std::trunc(*m)) return std::nullopt;
        if (*b == 0.0 && *m < 0) return std::nullopt;
        return finite(pymath::pow_f64(*b, *m));
    }
    case ExprKind::Func: {
        auto a = eval_f64(e->args[0], lookup);
        if (!a) return std::nullopt;
        double v = *a;
        double r = 0.0;
        switch (e->func) {
        case FuncKind::Sin: r = std::sin(v); break;
        case FuncKind::Cos: r = std::cos(v); break;
        case FuncKind::Tan: r = std::tan(v); break;
        // Poles are not tested in the reciprocal functions; a division by zero gives infinity,
        // which the finite check after the switch turns into no value.
        case FuncKind::Sec: r = 1.0 / std::cos(v); break;
        case FuncKind::Csc: r = 1.0 / std::sin(v); break;
        case FuncKind::Cot: r = std::cos(v) / std::sin(v); break;
        case FuncKind::Asin:
            if (std::fabs(v) > 1) return std::nullopt;
            r = std::asin(v);
            break;
        case FuncKind::Acos:
            if (std::fabs(v) > 1) return std::nullopt;
            r = std::acos(v);
            break;
        case FuncKind::Atan: r = std::atan(v); break;
        case FuncKind::Sinh: r = pymath::sinh_f64(v); break;
        case FuncKind::Cosh: r = pymath::cosh_f64(v); break;
        case FuncKind::Tanh: r = pymath::tanh_f64(v); break;
        case FuncKind::Exp: r = pymath::exp_f64(v); break;
        case FuncKind::Log:
            if (v <= 0) return std::nullopt;
            r = pymath::log_f64(v);
            break;
        case FuncKind::Abs: r = std::fabs(v); break;
        }
        return finite(r);
    }
    case ExprKind::Zoo:
    case ExprKind::Nan: return std::nullopt;
    }
    return std::nullopt;
}

// No symbol resolves with this lookup, so only expressions free of symbols can have a value.
std::optional<double> eval_f64(const Expr& e) {
    return eval_f64(e, [](const std::string&) { return std::optional<double>(); });
}

} // namespace sym
