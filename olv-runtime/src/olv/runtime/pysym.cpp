/*
 * Gives the value layer symbolic expressions and polynomials, as arithmetic operators, module
 * functions and methods on Sym and Poly values. Operands are first turned into an expression or a
 * coefficient list, worked on exactly with rationals, and wrapped again by sym_value or
 * poly_value. Poly coefficients stand in ascending power with a nonzero last entry, and
 * coefficients that are not all rational numbers go into a separate list, symbolic_coeffs. Doubles
 * come in where a numeric answer is asked for, through eval_checked and horner_f64. The value
 * layer gets here through the hooks table, which is registered during static initialization,
 * before main uses any value.
 */
#include "olv/runtime/pysym.hpp"

#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/hooks.hpp"
#include "olv/runtime/py/ops.hpp"
#include "olv/runtime/pymath/kernels.hpp"
#include "olv/runtime/symparse.hpp"

#include <cmath>
#include <limits>

namespace pysym {

namespace {

using py::Kind;
using py::PyResult;
using py::Value;
using sym::Expr;
using sym::ExprKind;
using sym::FuncKind;

// Gives the Python type name used in error messages. The table is indexed by the enumerator's
// number, so a change to the order or size of Kind has to be repeated here; "int" stands twice
// because Int and BigInt are one type to the caller.
const char* type_name(Kind kind) {
    static constexpr const char* names[] = {
        "NoneType", "bool", "int", "int",      "float",      "complex",  "Fraction", "str",  "list",
        "tuple",    "dict", "set", "function", "re.Pattern", "re.Match", "Expr",     "Poly", "mpf",
    };
    return names[static_cast<int>(kind)];
}

PyResult fail(py::PyError e) { return std::unexpected(std::move(e)); }

// Keeps the rule that the last coefficient is nonzero and that the zero polynomial is an empty
// list. Degree, equality and poly_monic rely on it: {1, 2, 0} has to become {1, 2}, or the degree
// would read 2 instead of 1.
void trim(std::vector<mpq_class>& c) {
    while (!c.empty() && sgn(c.back()) == 0) c.pop_back();
}

// Guards the exponents that are worked out by repeated multiplication. The kind test comes first
// because num is meaningful for Num nodes, and the upper limit lets callers read the numerator
// with get_ui without losing digits.
bool is_nonneg_int_at_most(const Expr& e, long limit) {
    return e->kind == ExprKind::Num && e->num.get_den() == 1 && sgn(e->num) >= 0 && e->num <= limit;
}

// The four named operators are tested in turn and whatever is left is taken as a power, so callers
// must pass no other operator. Division looks for an exact zero divisor first and answers Zoo, so
// sym::div does not see one.
Expr sym_binary(const Expr& l, const Expr& r, std::string_view op) {
    if (op == "+") return sym::sum({l, r});
    if (op == "-") return sym::sum({l, sym::neg(r)});
    if (op == "*") return sym::mul2(l, r);
    if (op == "/") return sym::is_exact_zero(r) ? sym::make_special(ExprKind::Zoo) : sym::div(l, r);
    return sym::power(l, r);
}

// Horner's scheme from the highest power down, rounding each rational to a double as it is used.
// For {1, 0, 2} at 3 the running value is 2, then 6, then 19. An empty list gives 0.
double horner_f64(const std::vector<mpq_class>& coeffs, double x) {
    double v = 0.0;
    for (std::size_t k = coeffs.size(); k-- > 0;) v = v * x + py::ratio_to_f64(coeffs[k]);
    return v;
}

bool int_or_float(const Value& v) { return v.is(Kind::Int) || v.is(Kind::Float); }

// Reads the arguments after the expression as variables, each with an optional count behind it,
// and differentiates from left to right. A variable without a count is applied once.
PyResult call_diff(py::Args args) {
    Value x = TRY(first_arg(args, "diff"));
    Expr e = TRY(to_expr(x));
    if (args.size() < 2) return fail(type_error("diff() needs a variable"));
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string name = TRY(variable_name(args[i]));
        std::uint64_t n = 1;
        // A number right after a variable is its count, so diff(e, x, 2, y) means twice by x and
        // once by y. The extra ++i steps over the count, which would otherwise be read as the next
        // variable and refused.
        if (i + 1 < args.size() && int_or_float(args[i + 1])) {
            double d = TRY(py::to_float(args[i + 1]));
            // Written as !(d > 0) so that NaN counts as zero steps too. Values from 2^64 up are
            // capped because converting them to uint64_t would be undefined; smaller ones are
            // truncated, so 2.7 means 2.
            if (!(d > 0)) n = 0;
            else if (d >= 18446744073709551616.0) n = std::numeric_limits<std::uint64_t>::max();
            else n = static_cast<std::uint64_t>(d);
            ++i;
        }
        for (std::uint64_t k = 0; k < n; ++k) {
            // A large count must end: each step is a unit of work, and once the
            // derivative no longer changes the remaining steps change nothing.
            TRY(py::count_step());
            Expr next = sym::diff(e, name);
            // Compares before e is overwritten. For x**3 with a count of 1000 the steps give
            // 3*x**2, 6*x, 6, 0 and 0 again, and the loop ends at the fifth.
            bool fixed = sym::expr_eq(next, e);
            e = std::move(next);
            if (fixed) break;
        }
    }
    return sym_value(std::move(e));
}

// Tries rational coefficients first and falls back to symbolic ones. An expression that is no
// polynomial in the generator, such as sin(x) in x, ends as a PolynomialError.
PyResult call_poly(py::Args args) {
    Value x = TRY(first_arg(args, "Poly"));
    if (args.size() < 2) return fail(py::unsupported("Poly without a generator"));
    std::string gen = TRY(variable_name(args[1]));
    if (x.is(Kind::Poly)) return poly_value(poly_build(gen, copy_coeffs(x.payload<sym::Poly>().coeffs)));
    Expr e = TRY(to_expr(x));
    auto p = expr_to_poly(e, gen);
    if (p) return poly_value(std::move(*p));
    // not_rational separates the two failures: when it is set, the error carries a usable
    // coefficient list; when it is not, there is no such list at all.
    if (!p.error().not_rational) return fail(py::other_error("PolynomialError"));
    sym::Poly out;
    out.generator = gen;
    // The failed conversion already holds the coefficients, so they are moved out rather than
    // computed again. For sqrt(2)*x + 1 they are {1, sqrt(2)}. Exact zeros at the end are dropped
    // so that degree can be taken from the size; coeffs stays empty, and the presence of
    // symbolic_coeffs marks this form.
    std::vector<Expr> c = std::move(p.error().coeffs);
    while (!c.empty() && sym::is_exact_zero(c.back())) c.pop_back();
    out.symbolic_coeffs = std::move(c);
    return poly_value(std::move(out));
}

// A rational's sign is read exactly, while other expressions are judged by their double value. An
// expression with a free symbol has no such value and is reported as unsupported.
PyResult call_sign(py::Args args) {
    Value x = TRY(first_arg(args, "sign"));
    auto e = to_fraction(x);
    if (!e) return fail(type_error("sign() of this value"));
    int s = 0;
    if ((*e)->kind == ExprKind::Num) {
        s = sgn((*e)->num);
    } else {
        auto d = eval_checked(*e);
        if (!d) return fail(py::unsupported("sign"));
        s = *d > 0 ? 1 : (*d < 0 ? -1 : 0);
    }
    return sym_value(sym::make_int(s));
}

PyResult call_prod(py::Args args) {
    Value x = TRY(first_arg(args, "prod"));
    auto items = TRY(py::iter_values(x));
    // Starts from an exact 1, which is also the answer for an empty iterable. Multiplying through
    // op_mul lets the items be any values the operator accepts, with errors passed on from the
    // first pair that fails.
    Value acc = sym_value(sym::make_int(1));
    for (const Value& item : items) acc = TRY(py::op_mul(acc, item));
    return acc;
}

PyResult call_n(py::Args args) {
    Value x = TRY(first_arg(args, "N"));
    if (int_or_float(x)) return Value::real(TRY(py::to_float(x)));
    Expr e = TRY(to_expr(x));
    auto d = eval_checked(e);
    if (d) return Value::real(*d);
    double nan = std::numeric_limits<double>::quiet_NaN();
    // Evaluation failures become NaN instead of an error. A complex result keeps its type by
    // giving a complex NaN, while a free symbol or a division by zero gives a real one.
    if (d.error() == EvalFailure::ComplexResult) return Value::complex(nan, nan);
    return Value::real(nan);
}

// Text is parsed into an expression and a parse failure becomes a ValueError. A Poly is handed
// back before to_expr, which would turn it into a plain expression.
PyResult call_s(py::Args args) {
    Value x = TRY(first_arg(args, "S"));
    if (x.is(Kind::Str)) {
        auto e = symparse::parse_expr(x.as_str());
        if (!e) return fail(py::value_error(std::move(e.error())));
        return sym_value(std::move(*e));
    }
    if (x.is(Kind::Poly)) return x;
    return sym_value(TRY(to_expr(x)));
}

PyResult call_subs(const Expr& r, py::Args args) {
    if (args.empty()) return fail(type_error(".subs() missing an argument"));
    std::vector<std::pair<std::string, Expr>> pairs;
    // One argument has to be a dict of replacements; otherwise the first two arguments are a
    // variable and its replacement. Both forms end as the same list of pairs, given to sym::subs
    // in a single call.
    if (args.size() == 1) {
        if (!args[0].is(Kind::Dict)) return fail(type_error("subs() arguments"));
        pairs = TRY(subs_pairs(args[0].entries()));
    } else {
        std::string name = TRY(variable_name(args[0]));
        pairs.emplace_back(std::move(name), TRY(to_expr(args[1])));
    }
    return sym_value(sym::subs(r, pairs));
}

} // namespace

// ------------------------------------------------------------ values

Value sym_value(Expr e) { return Value::shared(Kind::Sym, new sym::SymObject(std::move(e))); }
Value poly_value(sym::Poly p) { return Value::shared(Kind::Poly, new sym::Poly(std::move(p))); }
py::PyError type_error(std::string message) { return py::type_error(std::move(message)); }

// Despite the name, the result can be any expression: numbers become exact Num nodes and a Sym
// passes through unchanged. A Poly gives nullopt, so callers that accept one must handle it first,
// as to_expr and to_poly do.
std::optional<Expr> to_fraction(const Value& v) {
    switch (v.kind()) {
    case Kind::Bool:
    case Kind::Int:
    case Kind::BigInt:
    case Kind::Fraction: return sym::make_num(*py::to_rational(v));
    case Kind::Float: {
        // A float without a ratio, such as infinity or NaN, has no exact form and is treated like
        // a value of a foreign type.
        auto q = pyfrac::float_ratio(v.as_float());
        if (!q) return std::nullopt;
        return sym::make_num(std::move(*q));
    }
    case Kind::Sym: return sym::expr_of(v);
    default: return std::nullopt;
    }
}

py::Expected<Expr> to_expr(const Value& v) {
    if (v.is(Kind::Poly)) return sym::poly_to_expr(v.payload<sym::Poly>());
    if (auto e = to_fraction(v)) return std::move(*e);
    return std::unexpected(type_error(std::string("cannot use ") + type_name(v.kind()) + " as an expression"));
}

std::optional<sym::Poly> to_poly(const std::string& gen, const Value& v) {
    if (v.is(Kind::Poly)) return sym::Poly(v.payload<sym::Poly>());
    auto e = to_fraction(v);
    if (!e) return std::nullopt;
    auto p = expr_to_poly(*e, gen);
    if (!p) return std::nullopt;
    return std::move(*p);
}

// Returns nullopt when neither operand is a Sym or Poly, which tells the caller that the operation
// is not handled here; a returned PyResult is final, even when it holds an error. Polys are tested
// first because to_fraction, used for the Sym case, refuses them.
std::optional<PyResult> binary_op(const Value& a, const Value& b, std::string_view op) {
    if (a.is(Kind::Poly) || b.is(Kind::Poly)) {
        // The other operand is read as a polynomial in this generator. Adding x**2 to a Poly in x
        // thus stays a Poly, while adding sin(x) fails in to_poly and goes on to the expression
        // path below.
        const std::string& gen = (a.is(Kind::Poly) ? a : b).payload<sym::Poly>().generator;
        if (op == "+" || op == "-" || op == "*") {
            auto l = to_poly(gen, a);
            auto r = l ? to_poly(gen, b) : std::nullopt;
            if (l && r) {
                if (op == "+") return poly_value(poly_add(*l, r->coeffs));
                if (op == "-") return poly_value(poly_add(*l, poly_neg(*r).coeffs));
                return poly_value(poly_mul(*l, r->coeffs));
            }
        } else if (op == "**" && a.is(Kind::Poly)) {
            auto e = to_fraction(b);
            if (e && is_nonneg_int_at_most(*e, 512))
                return poly_value(
                    poly_pow(a.payload<sym::Poly>(), static_cast<std::uint32_t>((*e)->num.get_num().get_ui())));
        }
        // Reached by division, by powers that are not whole numbers from 0 to 512, and by operands
        // that are no rational polynomial. The Poly is written out as an expression and the result
        // is a Sym.
        auto l = to_expr(a);
        if (!l) return fail(l.error());
        auto r = to_expr(b);
        if (!r) return fail(r.error());
        return sym_value(sym_binary(*l, *r, op));
    }
    if (a.is(Kind::Sym) || b.is(Kind::Sym)) {
        auto l = to_fraction(a);
        auto r = to_fraction(b);
        if (!l || !r) return fail(type_error("unsupported operand for " + std::string(op)));
        return sym_value(sym_binary(*l, *r, op));
    }
    return std::nullopt;
}

// ------------------------------------------------------------ polynomials

sym::Poly poly_build(std::string gen, std::vector<mpq_class> coeffs) {
    trim(coeffs);
    return sym::Poly(std::move(gen), std::move(coeffs));
}

std::vector<mpq_class> copy_coeffs(const std::vector<mpq_class>& coeffs) { return coeffs; }

// The lists may differ in length, so the sum starts as zeros of the longer length. poly_build has
// to trim it because leading terms can cancel: {1, 2} plus {0, -2} gives {1, 0}, then {1}.
sym::Poly poly_add(const sym::Poly& p, const std::vector<mpq_class>& q) {
    std::vector<mpq_class> c(std::max(p.coeffs.size(), q.size()));
    for (std::size_t k = 0; k < c.size(); ++k) {
        if (k < p.coeffs.size()) c[k] += p.coeffs[k];
        if (k < q.size()) c[k] += q[k];
    }
    return poly_build(p.generator, std::move(c));
}

sym::Poly poly_mul(const sym::Poly& p, const std::vector<mpq_class>& q) {
    // An empty list is the zero polynomial. Without this exit, two empty lists would make the
    // unsigned size below wrap around.
    if (p.coeffs.empty() || q.empty()) return poly_build(p.generator, {});
    // Degrees add, so sizes m and n give m + n - 1 entries, and the product of entries i and j
    // belongs to power i + j. For {1, 1} times {1, -1} this gives {1, 0, -1}.
    std::vector<mpq_class> c(p.coeffs.size() + q.size() - 1);
    for (std::size_t i = 0; i < p.coeffs.size(); ++i)
        for (std::size_t j = 0; j < q.size(); ++j) c[i + j] += p.coeffs[i] * q[j];
    return poly_build(p.generator, std::move(c));
}

// Negates both coefficient lists in a copy. No trimming is needed, since a nonzero leading
// coefficient stays nonzero.
sym::Poly poly_neg(const sym::Poly& p) {
    sym::Poly out(p);
    for (mpq_class& c : out.coeffs) c = -c;
    if (out.symbolic_coeffs)
        for (Expr& c : *out.symbolic_coeffs) c = sym::neg(c);
    return out;
}

// Multiplies n times, starting from the constant 1, so a power of 0 gives 1 even for the zero
// polynomial. The cost grows with n; binary_op keeps it to 512 at most.
sym::Poly poly_pow(const sym::Poly& p, std::uint32_t n) {
    sym::Poly acc(p.generator, {mpq_class(1)});
    for (std::uint32_t i = 0; i < n; ++i) acc = poly_mul(acc, p.coeffs);
    return acc;
}

// The leading coefficient is the last entry, and dividing by it is valid because trimmed lists
// never end in zero. {2, 4} is scaled by 1/4 to {1/2, 1}; the zero polynomial has nothing to scale
// and is returned as it is.
sym::Poly poly_monic(const sym::Poly& p) {
    if (p.coeffs.empty()) return sym::Poly(p);
    mpq_class r = 1 / p.coeffs.back();
    sym::Poly out(p.generator, p.coeffs);
    for (mpq_class& c : out.coeffs) c *= r;
    return out;
}

// Entry k becomes entry k - 1 multiplied by k, and starting at 1 drops the constant term. {5, 3,
// 2} gives {3, 4}, and a constant gives the empty list.
sym::Poly poly_diff(const sym::Poly& p) {
    std::vector<mpq_class> c;
    for (std::size_t k = 1; k < p.coeffs.size(); ++k) c.push_back(p.coeffs[k] * static_cast<unsigned long>(k));
    return poly_build(p.generator, std::move(c));
}

// Horner's scheme as in horner_f64, but in exact rationals, so nothing is rounded.
Expr poly_eval_rational(const std::vector<mpq_class>& coeffs, const mpq_class& x) {
    mpq_class v(0);
    for (std::size_t k = coeffs.size(); k-- > 0;) v = v * x + coeffs[k];
    return sym::make_num(v);
}

bool contains_symbol(const Expr& x, const std::string& name) {
    std::vector<std::string> names;
    sym::free_symbols(x, names);
    for (const std::string& n : names)
        if (n == name) return true;
    return false;
}

// The product of two coefficient lists whose entries are expressions. Both lists must be non-empty
// for the size to hold, which is so for the lists expr_coeffs returns: each has at least one
// entry.
std::vector<Expr> coeff_list_mul(const std::vector<Expr>& a, const std::vector<Expr>& b) {
    std::vector<Expr> out(a.size() + b.size() - 1, sym::make_int(0));
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j) out[i + j] = sym::sum({out[i + j], sym::mul2(a[i], b[j])});
    return out;
}

// Finds the coefficients of gen by recursion over the tree, lowest power first, or nullopt when x
// is no polynomial in gen. Entries at the end may be zero after terms cancel, so callers trim:
// expr_to_poly through poly_build, call_poly in its own loop.
std::optional<std::vector<Expr>> expr_coeffs(const Expr& x, const std::string& gen) {
    // Whatever does not mention gen is a constant as a whole, so sin(y) is a valid coefficient in
    // x. This test has to come first: below it, a Symbol can be nothing but gen itself, which is 0
    // + 1*gen.
    if (!contains_symbol(x, gen)) return std::vector<Expr>{x};
    if (x->kind == ExprKind::Symbol) return std::vector<Expr>{sym::make_int(0), sym::make_int(1)};
    if (x->kind == ExprKind::Add) {
        std::vector<Expr> acc{sym::make_int(0)};
        for (const Expr& t : x->args) {
            auto c = expr_coeffs(t, gen);
            if (!c) return std::nullopt;
            if (c->size() > acc.size()) acc.resize(c->size(), sym::make_int(0));
            for (std::size_t k = 0; k < c->size(); ++k) acc[k] = sym::sum({acc[k], (*c)[k]});
        }
        return acc;
    }
    if (x->kind == ExprKind::Mul) {
        std::vector<Expr> acc{sym::make_int(1)};
        // Starting from {1}, the factors are multiplied in one by one. For 2*x*(x + 1) in x the
        // list goes {2}, {0, 2}, {0, 2, 2}.
        for (const Expr& f : x->args) {
            auto c = expr_coeffs(f, gen);
            if (!c) return std::nullopt;
            acc = coeff_list_mul(acc, *c);
        }
        return acc;
    }
    // Larger, negative, fractional or symbolic exponents fall through to nullopt, as do functions
    // of gen. The limit matches the one for Poly powers in binary_op.
    if (x->kind == ExprKind::Pow && is_nonneg_int_at_most(x->args[1], 512)) {
        auto base = expr_coeffs(x->args[0], gen);
        if (!base) return std::nullopt;
        std::vector<Expr> acc{sym::make_int(1)};
        for (unsigned long n = x->args[1]->num.get_num().get_ui(); n > 0; --n) acc = coeff_list_mul(acc, *base);
        return acc;
    }
    return std::nullopt;
}

// Fails in two ways. An empty PolyFailure says x is no polynomial in gen; one with the flag set
// carries the whole coefficient list, because at least one entry is not a plain number, as with
// x*y in x, where the list is {0, y}.
std::expected<sym::Poly, PolyFailure> expr_to_poly(const Expr& x, const std::string& gen) {
    auto c = expr_coeffs(x, gen);
    if (!c) return std::unexpected(PolyFailure{});
    std::vector<mpq_class> q;
    for (const Expr& e : *c) {
        if (e->kind != ExprKind::Num) return std::unexpected(PolyFailure{true, std::move(*c)});
        q.push_back(e->num);
    }
    return poly_build(gen, std::move(q));
}

// ------------------------------------------------------------ functions

std::expected<double, EvalFailure> eval_checked(const Expr& x) {
    using F = EvalFailure;
    // Evaluates from the leaves up in doubles, and the first failure in a subtree ends the whole
    // evaluation with its reason. Constants are already rounded here, so a result that is exactly
    // zero on paper may come out as a tiny number.
    switch (x->kind) {
    case ExprKind::Num: return py::ratio_to_f64(x->num);
    case ExprKind::Pi: return 3.141592653589793;
    case ExprKind::E: return 2.718281828459045;
    case ExprKind::Symbol:
    case ExprKind::Zoo:
    case ExprKind::Nan: return std::unexpected(F::NoValue);
    case ExprKind::Add:
    case ExprKind::Mul: {
        bool add = x->kind == ExprKind::Add;
        double acc = add ? 0.0 : 1.0;
        for (const Expr& a : x->args) {
            auto v = eval_checked(a);
            if (!v) return v;
            acc = add ? acc + *v : acc * *v;
        }
        return acc;
    }
    case ExprKind::Pow: {
        auto t = eval_checked(x->args[0]);
        if (!t) return t;
        const Expr& e = x->args[1];
        if (e->kind == ExprKind::Num && e->num.get_den() == 1) {
            const mpz_class& z = e->num.get_num();
            long n = z > INT32_MAX ? INT32_MAX : (z < INT32_MIN ? INT32_MIN : z.get_si());
            // The C library would return an infinity for this case; it is reported as a failure,
            // so that N gives NaN for it.
            if (*t == 0.0 && n < 0) return std::unexpected(F::DivisionByZero);
            return std::pow(*t, static_cast<double>(n));
        }
        // An exponent of exactly 1/2 goes to sqrt directly, which IEEE arithmetic rounds
        // correctly, instead of through the general power.
        if (e->kind == ExprKind::Num && e->num == mpq_class(1, 2)) {
            if (*t < 0) return std::unexpected(F::ComplexResult);
            return std::sqrt(*t);
        }
        auto u = eval_checked(e);
        if (!u) return u;
        if (*t == 0.0 && *u < 0) return std::unexpected(F::DivisionByZero);
        // A negative base has a real power when the exponent is whole, which can still occur here
        // if the exponent is an expression that evaluates to a whole number. The isfinite test
        // matters for NaN, which differs from its own truncation and is left to pow_f64.
        if (*u != std::trunc(*u) && *t < 0 && std::isfinite(*u)) return std::unexpected(F::ComplexResult);
        return pymath::pow_f64(*t, *u);
    }
    case ExprKind::Func: {
        auto a = eval_checked(x->args[0]);
        if (!a) return a;
        double v = *a;
        switch (x->func) {
        case FuncKind::Sin: return std::sin(v);
        case FuncKind::Cos: return std::cos(v);
        case FuncKind::Tan: return std::tan(v);
        case FuncKind::Sec: return 1.0 / std::cos(v);
        case FuncKind::Csc:
            // The sine is exactly zero at v = 0, where the quotient would be an infinity; the case
            // is reported as a division by zero instead.
            if (std::sin(v) == 0.0) return std::unexpected(F::DivisionByZero);
            return 1.0 / std::sin(v);
        case FuncKind::Cot:
            if (std::sin(v) == 0.0) return std::unexpected(F::DivisionByZero);
            return std::cos(v) / std::sin(v);
        case FuncKind::Asin:
            // Outside -1 to 1 the arcsine and arccosine are complex, where the C functions would
            // return NaN. The failure kept here lets N answer with a complex NaN.
            if (std::fabs(v) > 1) return std::unexpected(F::ComplexResult);
            return std::asin(v);
        case FuncKind::Acos:
            if (std::fabs(v) > 1) return std::unexpected(F::ComplexResult);
            return std::acos(v);
        case FuncKind::Atan: return std::atan(v);
        case FuncKind::Sinh: return pymath::sinh_f64(v);
        case FuncKind::Cosh: return pymath::cosh_f64(v);
        case FuncKind::Tanh: return pymath::tanh_f64(v);
        case FuncKind::Exp: return pymath::exp_f64(v);
        case FuncKind::Log:
            if (v < 0) return std::unexpected(F::ComplexResult);
            // The logarithm of zero counts as a value, minus infinity, and not as a failure, so
            // the surrounding expression goes on being evaluated with it.
            if (v == 0) return -std::numeric_limits<double>::infinity();
            return pymath::log_f64(v);
        case FuncKind::Abs: return std::fabs(v);
        }
        return std::unexpected(F::NoValue);
    }
    }
    return std::unexpected(F::NoValue);
}

// A variable may be given as a string or as an expression that is a lone symbol. A compound
// expression such as x + 1 is refused.
py::Expected<std::string> variable_name(const Value& v) {
    if (v.is(Kind::Str)) return v.as_str();
    if (v.is(Kind::Sym) && sym::expr_of(v)->kind == ExprKind::Symbol) return sym::expr_of(v)->name;
    return std::unexpected(type_error("a variable is expected"));
}

// Turns dict entries into name and expression pairs in the order of the entries. The first key
// that is no variable, or value that is no expression, ends the conversion with its error.
py::Expected<std::vector<std::pair<std::string, Expr>>> subs_pairs(const std::vector<std::pair<Value, Value>>& items) {
    std::vector<std::pair<std::string, Expr>> pairs;
    for (const auto& [k, v] : items) {
        std::string name = TRY(variable_name(k));
        pairs.emplace_back(std::move(name), TRY(to_expr(v)));
    }
    return pairs;
}

// Checks for an empty argument list before args[0] is read; name serves the error message alone.
PyResult first_arg(py::Args args, std::string_view name) {
    if (args.empty()) return fail(type_error("sympy." + std::string(name) + "() missing an argument"));
    return args[0];
}

py::PyError eval_needs_point() { return type_error("eval() needs a point"); }

PyResult call_function(std::string_view name, py::Args args) {
    if (name == "N") return call_n(args);
    if (name == "S") return call_s(args);
    if (name == "diff") return call_diff(args);
    if (name == "Poly") return call_poly(args);
    if (name == "sign") return call_sign(args);
    if (name == "prod") return call_prod(args);
    // sqrt has its own branch because it is not among the FuncKind values evaluated above. Names
    // without a branch are looked up by func_by_name, and what that does not know is unsupported.
    if (name == "sqrt") {
        Value x = TRY(first_arg(args, name));
        return sym_value(sym::sqrt(TRY(to_expr(x))));
    }
    if (auto kind = sym::func_by_name(name)) {
        Value x = TRY(first_arg(args, name));
        return sym_value(sym::apply(*kind, TRY(to_expr(x))));
    }
    return fail(py::unsupported("sympy." + std::string(name)));
}

// Looks for t as a whole subtree, comparing at each node. In the sum x + y + z the term y is
// found, but x + y is not, since no node holds just those two. The loop follows a power's exponent
// or a function's argument in place, so nested functions do not deepen the recursion.
bool expr_has(const Expr& e, const Expr& t) {
    const Expr* cur = &e;
    for (;;) {
        if (sym::expr_eq(*cur, t)) return true;
        switch ((*cur)->kind) {
        case ExprKind::Add:
        case ExprKind::Mul:
            for (const Expr& a : (*cur)->args)
                if (expr_has(a, t)) return true;
            return false;
        case ExprKind::Pow:
            if (expr_has((*cur)->args[0], t)) return true;
            cur = &(*cur)->args[1];
            break;
        case ExprKind::Func: cur = &(*cur)->args[0]; break;
        default: return false;
        }
    }
}

PyResult call_sym_method(const Value& receiver, std::string_view name, py::Args args) {
    const Expr& r = sym::expr_of(receiver);
    if (name == "has") {
        for (const Value& a : args)
            if (a.is(Kind::Sym) && expr_has(r, sym::expr_of(a))) return Value::boolean(true);
        return Value::boolean(false);
    }
    if (name == "subs") return call_subs(r, args);
    if (name == "diff") {
        // The receiver becomes the first argument, so the method and the module function share the
        // parsing of variables and counts.
        std::vector<Value> all{receiver};
        all.insert(all.end(), args.begin(), args.end());
        return call_function("diff", all);
    }
    if (name == "evalf") {
        Value self = receiver;
        return call_function("N", py::Args(&self, 1));
    }
    if (name == "expand") return sym_value(sym::expand(r));
    return fail(py::unsupported("expression method ." + std::string(name)));
}

PyResult call_poly_method(const Value& receiver, std::string_view name, py::Args args) {
    const auto& p = receiver.payload<sym::Poly>();
    // A Poly with symbolic coefficients has an empty coeffs list, which the methods below would
    // read as the zero polynomial. It is therefore turned away here, except for its degree.
    if (p.symbolic_coeffs) {
        if (name == "degree") return Value::integer(static_cast<std::int64_t>(p.symbolic_coeffs->size()) - 1);
        return fail(py::unsupported("method ." + std::string(name) + " of a polynomial with irrational coefficients"));
    }
    if (name == "degree") {
        // The zero polynomial has degree minus infinity, which needs a float; taking the size
        // minus one would give -1.
        if (p.coeffs.empty()) return Value::real(-std::numeric_limits<double>::infinity());
        return Value::integer(static_cast<std::int64_t>(p.coeffs.size()) - 1);
    }
    if (name == "monic") return poly_value(poly_monic(p));
    if (name == "diff") return poly_value(poly_diff(p));
    if (name == "eval") {
        if (args.empty()) return fail(eval_needs_point());
        const Value& x = args[0];
        // A float point is evaluated in doubles. Other numbers stay exact, so {1, 0, 2} at 1/2
        // gives 3/2; a point such as pi is no Num and goes on to the double path.
        if (!x.is(Kind::Float)) {
            auto e = to_fraction(x);
            if (e && (*e)->kind == ExprKind::Num) return sym_value(poly_eval_rational(p.coeffs, (*e)->num));
        }
        double d = TRY(py::to_float(x));
        return Value::real(horner_f64(p.coeffs, d));
    }
    return fail(py::unsupported("polynomial method ." + std::string(name)));
}

// ------------------------------------------------------------ the value layer's hooks

namespace {

bool polys_equal(const sym::Poly& a, const sym::Poly& b) {
    // The lists can be compared entry by entry because both are trimmed, so equal polynomials have
    // equal sizes.
    if (a.generator != b.generator || a.coeffs != b.coeffs) return false;
    if (a.symbolic_coeffs.has_value() != b.symbolic_coeffs.has_value()) return false;
    if (!a.symbolic_coeffs) return true;
    const auto& x = *a.symbolic_coeffs;
    const auto& y = *b.symbolic_coeffs;
    // A value compared with itself reaches the same list twice, and the walk over its expressions
    // can be skipped.
    if (&x == &y) return true;
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (!sym::expr_eq(x[i], y[i])) return false;
    return true;
}

// A Poly equals only a Poly of the same generator and coefficients; a Sym
// equals what has the same exact form.
bool values_equal(const Value& a, const Value& b) {
    if (a.is(Kind::Poly) || b.is(Kind::Poly)) {
        // The kinds must agree before either payload is read as a Poly, since one of the two may
        // be something else.
        if (a.kind() != b.kind()) return false;
        return polys_equal(a.payload<sym::Poly>(), b.payload<sym::Poly>());
    }
    // Both sides are brought to exact form, so the float 0.5 equals a Sym of 1/2. A value without
    // such a form, such as a string, is unequal rather than an error.
    auto x = to_fraction(a);
    auto y = to_fraction(b);
    return x && y && sym::expr_eq(*x, *y);
}

void append_repr(std::string& out, const Value& v) {
    if (v.is(Kind::Sym)) {
        out += sym::to_text(sym::expr_of(v));
        return;
    }
    const auto& p = v.payload<sym::Poly>();
    out += "Poly(";
    out += sym::to_text(sym::poly_to_expr(p));
    out += ", ";
    out += p.generator;
    out += ", domain='QQ')";
}

constexpr py::SymHooks hooks{
    .binary_op = binary_op,
    .equal = values_equal,
    .to_f64 =
        [](const Value& v) {
            // The lookup finds no value for any symbol, so an expression with free symbols cannot
            // be given a number by it.
            return sym::eval_f64(sym::expr_of(v), [](const std::string&) { return std::optional<double>(); });
        },
    .exact_trunc = [](const Value& v) -> std::optional<mpz_class> {
        // Truncation is offered for plain rationals alone. Something like pi gives nullopt, even
        // though it has a numeric value.
        const Expr& e = sym::expr_of(v);
        if (e->kind != ExprKind::Num) return std::nullopt;
        return sym::trunc_rational(e->num).get_num();
    },
    .is_true =
        [](const Value& v) {
            // Only an expression that is exactly zero is false; one with an unknown value, such as
            // a lone symbol, is true.
            if (v.is(Kind::Sym)) return !sym::is_exact_zero(sym::expr_of(v));
            return !v.payload<sym::Poly>().coeffs.empty();
        },
    .negate =
        [](const Value& v) {
            if (v.is(Kind::Sym)) return sym_value(sym::neg(sym::expr_of(v)));
            return poly_value(poly_neg(v.payload<sym::Poly>()));
        },
    .append_repr = append_repr,
    .call_method =
        [](const Value& receiver, std::string_view name, py::Args args) {
            if (receiver.is(Kind::Sym)) return call_sym_method(receiver, name, args);
            return call_poly_method(receiver, name, args);
        },
};

// Registered while the program starts. The vtables of the Sym and Poly
// payloads live in this file, so every program that can hold one links it,
// and with it this line.
[[maybe_unused]] const bool registered = (py::register_sym_hooks(hooks), true);

} // namespace

} // namespace pysym

// The payloads' vtables, and so this file and its registration, go with every
// program that makes a Sym or Poly value.
sym::SymObject::~SymObject() = default;
sym::Poly::~Poly() = default;
