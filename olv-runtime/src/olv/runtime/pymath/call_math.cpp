#include "olv/runtime/pymath/pymath.hpp"

#include "olv/runtime/py/builtins.hpp"
#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/pymath/kernels.hpp"
#include "olv/runtime/pymath/special.hpp"
#include "olv/runtime/sym.hpp"

#include <array>
#include <cmath>
#include <string>

namespace pymath {
namespace {

using py::Kind;
using py::PyResult;
using py::Value;

constexpr double deg_to_rad = 0.017453292519943295;
constexpr double rad_to_deg = 57.29577951308232;
constexpr double log10_of_2 = 0.3010299956639812;

py::PyError domain_error() { return py::value_error("math domain error"); }

// How a function turns its double result (or failure) into a value.
enum class Shape {
    Plain, // Float of f(x), refused where `refused` says so
    Range, // Float of f(x); an infinity or NaN from a finite x is an error
    Integer, // floor, ceil, trunc: an integer value
    Test, // isnan, isinf, isfinite: a Bool
    Failable, // gamma, lgamma: the kernel reports its own failures
};

struct MathFunction {
    MathFn id;
    std::string_view name;
    Shape shape;
    double (*f)(double) = nullptr;
    // Plain only: the arguments outside the domain. NaN passes every check
    // except where the predicate says otherwise.
    bool (*refused)(double) = nullptr;
    bool (*test)(double) = nullptr;
    MathResult (*failable)(double) = nullptr;
};

double sqrt_f(double x) { return std::sqrt(x); }
double sin_f(double x) { return std::sin(x); }
double cos_f(double x) { return std::cos(x); }
double tan_f(double x) { return std::tan(x); }
double asin_f(double x) { return std::asin(x); }
double acos_f(double x) { return std::acos(x); }
double asinh_f(double x) { return std::asinh(x); }
double acosh_f(double x) { return std::acosh(x); }
double atanh_f(double x) { return std::atanh(x); }
double erf_f(double x) { return std::erf(x); }
double erfc_f(double x) { return std::erfc(x); }
double fabs_f(double x) { return std::fabs(x); }
double floor_f(double x) { return std::floor(x); }
double ceil_f(double x) { return std::ceil(x); }
double trunc_f(double x) { return std::trunc(x); }
double radians_f(double x) { return x * deg_to_rad; }
double degrees_f(double x) { return x * rad_to_deg; }

bool negative(double x) { return x < 0.0; }
bool not_positive(double x) { return x <= 0.0; }
bool at_most_minus_one(double x) { return x <= -1.0; }
bool below_one(double x) { return x < 1.0; }
bool infinite(double x) { return std::isinf(x); }
// The one check that NaN fails: asin and acos refuse it.
bool outside_unit_or_nan(double x) { return !(std::fabs(x) <= 1.0); }
bool unit_or_beyond(double x) { return std::fabs(x) >= 1.0; }

bool is_nan(double x) { return std::isnan(x); }
bool is_inf(double x) { return std::isinf(x); }
bool is_finite(double x) { return std::isfinite(x); }

constexpr std::array<MathFunction, 32> functions{{
    {MathFn::sqrt, "sqrt", Shape::Plain, sqrt_f, negative},
    {MathFn::exp, "exp", Shape::Range, exp_f64},
    {MathFn::expm1, "expm1", Shape::Range, expm1_f64},
    {MathFn::log, "log", Shape::Plain, log_f64, not_positive},
    {MathFn::log2, "log2", Shape::Plain, log2_f64, not_positive},
    {MathFn::log10, "log10", Shape::Plain, num::log10_f64, not_positive},
    {MathFn::log1p, "log1p", Shape::Plain, expr::log1p, at_most_minus_one},
    {MathFn::sin, "sin", Shape::Plain, sin_f, infinite},
    {MathFn::cos, "cos", Shape::Plain, cos_f, infinite},
    {MathFn::tan, "tan", Shape::Plain, tan_f, infinite},
    {MathFn::asin, "asin", Shape::Plain, asin_f, outside_unit_or_nan},
    {MathFn::acos, "acos", Shape::Plain, acos_f, outside_unit_or_nan},
    {MathFn::atan, "atan", Shape::Plain, atan_f64},
    {MathFn::asinh, "asinh", Shape::Plain, asinh_f},
    {MathFn::erf, "erf", Shape::Plain, erf_f},
    {MathFn::erfc, "erfc", Shape::Plain, erfc_f},
    {MathFn::acosh, "acosh", Shape::Plain, acosh_f, below_one},
    {MathFn::atanh, "atanh", Shape::Plain, atanh_f, unit_or_beyond},
    {MathFn::sinh, "sinh", Shape::Range, sinh_f64},
    {MathFn::cosh, "cosh", Shape::Range, cosh_f64},
    {MathFn::tanh, "tanh", Shape::Plain, tanh_f64},
    {MathFn::fabs, "fabs", Shape::Plain, fabs_f},
    {MathFn::floor, "floor", Shape::Integer, floor_f},
    {MathFn::ceil, "ceil", Shape::Integer, ceil_f},
    {MathFn::trunc, "trunc", Shape::Integer, trunc_f},
    {MathFn::isnan, "isnan", Shape::Test, nullptr, nullptr, is_nan},
    {MathFn::isinf, "isinf", Shape::Test, nullptr, nullptr, is_inf},
    {MathFn::isfinite, "isfinite", Shape::Test, nullptr, nullptr, is_finite},
    {MathFn::radians, "radians", Shape::Plain, radians_f},
    {MathFn::degrees, "degrees", Shape::Plain, degrees_f},
    {MathFn::gamma, "gamma", Shape::Failable, nullptr, nullptr, nullptr, pymath::gamma},
    {MathFn::lgamma, "lgamma", Shape::Failable, nullptr, nullptr, nullptr, pymath::lgamma},
}};

// Row i is MathFn i, so a direct call indexes the table.
constexpr bool rows_in_enum_order() {
    for (std::size_t i = 0; i < functions.size(); ++i)
        if (functions[i].id != static_cast<MathFn>(i)) return false;
    return true;
}
static_assert(rows_in_enum_order());

const MathFunction* find_function(std::string_view name) {
    for (const MathFunction& fn : functions)
        if (fn.name == name) return &fn;
    return nullptr;
}

bool is_rounding(std::string_view name) { return name == "floor" || name == "ceil" || name == "trunc"; }

// log, log2 or log10 of a positive integer beyond the double range: write
// x = q·2^m with q in [0.5, 1) and take f(q) + m·f(2), so nothing overflows.
PyResult log_of_huge_integer(std::string_view name, const mpz_class& x) {
    if (sgn(x) < 0) return std::unexpected(domain_error());
    auto m = static_cast<long>(mpz_sizeinbase(x.get_mpz_t(), 2));
    mpq_class ratio(x);
    mpz_mul_2exp(ratio.get_den_mpz_t(), ratio.get_den_mpz_t(), static_cast<mp_bitcnt_t>(m));
    ratio.canonicalize();
    double q = py::ratio_to_f64(ratio);
    // Rounding can carry q up to 1.0; keep it in [0.5, 1).
    if (q == 1.0) {
        q = 0.5;
        ++m;
    }
    double e = static_cast<double>(m);
    if (name == "log") return Value::real(log_f64(q) + e * log_f64(2.0));
    if (name == "log2") return Value::real(log2_f64(q) + e);
    return Value::real(num::log10_f64(q) + e * log10_of_2);
}

// floor, ceil and trunc of a fraction, exactly: through a double a large
// numerator would lose its low digits.
Value round_fraction(std::string_view name, const mpq_class& q) {
    mpz_class r;
    if (name == "floor") mpz_fdiv_q(r.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
    else if (name == "ceil") mpz_cdiv_q(r.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
    else r = sym::trunc_rational(q).get_num();
    return py::value_from_bigint(r);
}

// The double of a math function's argument. A Fraction beyond the double
// range is a finite number that has no double, like a BigInt beyond it: an
// Overflow rather than an infinity that the functions would take at its
// word (log of 10^400/3 would be +inf, exp of it would not overflow).
py::Expected<double> real_argument(const Value& x) {
    double d = TRY(py::to_float(x));
    if (x.is(Kind::Fraction) && std::isinf(d)) return std::unexpected(py::overflow_error());
    return d;
}

PyResult apply(const MathFunction& fn, const Value& arg, double x) {
    switch (fn.shape) {
    case Shape::Plain:
        if (fn.refused && fn.refused(x)) return std::unexpected(domain_error());
        return Value::real(fn.f(x));
    case Shape::Range: {
        double r = fn.f(x);
        if (std::isfinite(x)) {
            if (std::isinf(r)) return std::unexpected(py::overflow_error());
            if (std::isnan(r)) return std::unexpected(domain_error());
        }
        return Value::real(r);
    }
    case Shape::Integer:
        if (arg.is(Kind::Int)) return arg;
        if (std::isnan(x)) return std::unexpected(py::value_error("cannot convert float NaN to integer"));
        if (std::isinf(x)) return std::unexpected(py::overflow_error());
        return py::int_from_float(fn.f(x));
    case Shape::Test: return Value::boolean(fn.test(x));
    case Shape::Failable: {
        MathResult r = fn.failable(x);
        if (r) return Value::real(*r);
        if (r.error() == MathFailure::Overflow) return std::unexpected(py::overflow_error());
        return std::unexpected(domain_error());
    }
    }
    return std::unexpected(py::other_error("unreachable math function shape"));
}

} // namespace

PyResult call_math(std::string_view name, const Value& x) {
    const MathFunction* fn = find_function(name);
    if (fn) return call_math(fn->id, x);
    // An unknown name still reports a bad argument first.
    TRY(real_argument(x));
    return std::unexpected(py::unsupported("math." + std::string(name)));
}

PyResult call_math(MathFn id, const Value& x) {
    const MathFunction& fn = functions[static_cast<std::size_t>(id)];
    const std::string_view name = fn.name;
    if (x.is(Kind::BigInt)) {
        if (is_rounding(name)) return x;
        if ((name == "log" || name == "log2" || name == "log10") && std::isinf(py::bigint_to_f64(x.as_bigint())))
            return log_of_huge_integer(name, x.as_bigint());
    }
    if (x.is(Kind::Fraction) && is_rounding(name)) return round_fraction(name, x.as_fraction());
    double d = TRY(real_argument(x));
    return apply(fn, x, d);
}

PyResult hypot(const Value& x, const Value& y) {
    double a = TRY(real_argument(x));
    double b = TRY(real_argument(y));
    return Value::real(hypot_f64(a, b));
}

} // namespace pymath
