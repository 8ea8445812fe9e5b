// The mpmath functions by name, with their one positional argument. Nineteen
// elementary functions have a multi-precision road above 53 bits; everything
// else answers in double precision or with a fixed error.
#include "olv/runtime/pympf.hpp"

#include "olv/runtime/py/builtins.hpp"
#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/pymath/kernels.hpp"
#include "olv/runtime/pymath/pymath.hpp"
#include "olv/runtime/pymath/special.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pympf {

namespace {

using py::Kind;
using py::PyResult;
using py::Value;

PyResult missing_argument(std::string_view name) {
    return std::unexpected(py::type_error(std::string(name) + "() missing an argument"));
}

// ---- the multi-precision road ----

constexpr std::string_view mp_names[] = {
    "ln",   "log",  "exp",  "sqrt", "sin",  "cos",  "tan",  "sec",   "csc",   "cot",
    "asin", "acos", "atan", "sinh", "cosh", "tanh", "fabs", "expm1", "log1p",
};

// Admission test for mp_road and part of the one for double_road. Both end in a branch that
// assumes which names are left, so a name added to the table needs its own branch in each of them.
bool has_mp_road(std::string_view name) {
    return std::find(std::begin(mp_names), std::end(mp_names), name) != std::end(mp_names);
}

using MpfrUnary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// Reads x at its own precision and rounds once, to p bits.
MpfRef library(MpfrUnary f, const Mpf& x, std::uint64_t p) {
    MpfRef r = new_mpf(p);
    f(r->v, x.v, MPFR_RNDN);
    return r;
}

// The value of log at 0 and of log1p at -1, where the multi-precision road answers with an
// infinity instead of an error.
MpfRef minus_infinity(std::uint64_t p) {
    MpfRef r = new_mpf(p);
    mpfr_set_inf(r->v, -1);
    return r;
}

// MPFR would answer a zero divisor with an infinity or NaN; the test turns it into Python's
// ZeroDivisionError instead.
py::Expected<MpfRef> divide(const Mpf& a, const Mpf& b, std::uint64_t p) {
    if (mpfr_zero_p(b.v)) return std::unexpected(py::zero_division());
    MpfRef r = new_mpf(p);
    mpfr_div(r->v, a.v, b.v, MPFR_RNDN);
    return r;
}

// expm1 and log1p near zero: enough extra bits that the cancellation against
// 1 leaves p good bits.
py::Expected<MpfRef> expm1_log1p(std::string_view name, const MpfRef& x, std::uint64_t p, MpConstants& constants) {
    if (mpfr_zero_p(x->v)) return x;
    double d = mpf_to_f64(*x);
    if (d == 0.0 && mpfr_number_p(x->v)) {
        // Below the double range 16 extra bits cannot hold 1 + x apart from 1
        // (the answer would be 0); the library's own expm1 and log1p are
        // correctly rounded there.
        return library(name == "expm1" ? mpfr_expm1 : mpfr_log1p, *x, p);
    }
    // The lost leading bits number about -log2|x|. For x = 0.001 that is 9.97, rounded up to 10,
    // so extra is 26 and p = 100 gives q = 190. Arguments of magnitude 1 or more, infinities and
    // NaN keep the 16.
    std::uint64_t extra = 16;
    if (d != 0.0 && std::fabs(d) < 1.0)
        extra = 16 + static_cast<std::uint64_t>(std::ceil(-pymath::log2_f64(std::fabs(d))));
    std::uint64_t q = p + extra + 64;
    MpfRef one = new_mpf(q);
    mpfr_set_ui(one->v, 1, MPFR_RNDN);
    MpfRef r = new_mpf(q);
    if (name == "expm1") {
        MpfRef e = exp_mp(*x, q, constants);
        mpfr_sub(r->v, e->v, one->v, MPFR_RNDN);
    } else {
        MpfRef s = new_mpf(q);
        mpfr_add(s->v, x->v, one->v, MPFR_RNDN);
        // x = -1 exactly. Below -1 the logarithm is complex, which this road refuses; a NaN sum is
        // kept away from the sign test and passes through the logarithm as NaN.
        if (mpfr_zero_p(s->v)) return minus_infinity(p);
        if (!mpfr_nan_p(s->v) && mpfr_sgn(s->v) < 0) return std::unexpected(py::unsupported("mpc"));
        mpfr_log(r->v, s->v, MPFR_RNDN);
    }
    // The work above ran at q bits; this is the rounding to the p bits the caller asked for.
    MpfRef rounded = new_mpf(p);
    mpfr_set(rounded->v, r->v, MPFR_RNDN);
    return rounded;
}

// Computes one function of mp_names at p bits. The constants are the caller's borrow, handed down
// by reference: borrowing again in here would fail, because the thread's object can be held only
// once.
py::Expected<MpfRef> mp_road(std::string_view name, const MpfRef& xr, std::uint64_t p, MpConstants& constants) {
    const Mpf& x = *xr;
    bool nan = mpfr_nan_p(x.v) != 0;
    // A NaN may carry a sign bit, so it is excluded here and does not count as negative.
    bool negative = !nan && mpfr_signbit(x.v) != 0;
    if (name == "log" || name == "ln") {
        // Zero has to be tested before the sign: a negative zero also has its sign bit set and
        // would otherwise end in the error below.
        if (mpfr_zero_p(x.v)) return minus_infinity(p);
        if (negative) return std::unexpected(py::unsupported("mpc"));
        return library(mpfr_log, x, p);
    }
    if (name == "exp") return exp_mp(x, p, constants);
    if (name == "sqrt") {
        if (negative) return std::unexpected(py::unsupported("mpc"));
        return library(mpfr_sqrt, x, p);
    }
    if (name == "sin") return sin_mp(x, p, constants);
    if (name == "cos") return cos_mp(x, p, constants);
    if (name == "tan") return library(mpfr_tan, x, p);
    // Built from the sine and cosine, each already rounded to p bits, followed by one rounded
    // division. The 1 is exact at 64 bits. A zero divisor, as in csc(0), is reported by divide.
    if (name == "sec" || name == "csc" || name == "cot") {
        MpfRef s = sin_mp(x, p, constants);
        MpfRef c = cos_mp(x, p, constants);
        MpfRef one = new_mpf(64);
        mpfr_set_ui(one->v, 1, MPFR_RNDN);
        if (name == "sec") return divide(*one, *c, p);
        if (name == "csc") return divide(*one, *s, p);
        return divide(*c, *s, p);
    }
    if (name == "asin" || name == "acos") {
        if (std::fabs(mpf_to_f64(x)) > 1.0) return std::unexpected(py::unsupported("mpc"));
        return library(name == "asin" ? mpfr_asin : mpfr_acos, x, p);
    }
    if (name == "atan") return library(mpfr_atan, x, p);
    if (name == "sinh") return library(mpfr_sinh, x, p);
    if (name == "cosh") return library(mpfr_cosh, x, p);
    if (name == "tanh") return library(mpfr_tanh, x, p);
    if (name == "fabs") {
        // The result takes the precision of x, so the absolute value is exact; rounding to the
        // working precision is left to mpf_value in call_mpmath.
        MpfRef r = new_mpf(static_cast<std::uint64_t>(mpfr_get_prec(x.v)));
        mpfr_abs(r->v, x.v, MPFR_RNDN);
        return r;
    }
    // has_mp_road admitted the name, so only expm1 and log1p can arrive here.
    return expm1_log1p(name, xr, p, constants);
}

// ---- the double road ----

PyResult math(std::string_view name, double x) { return pymath::call_math(name, Value::real(x)); }

// Answers in double precision. Complex arguments go to the cmath functions, and so do real
// arguments outside the real domain of asin, acos, log and sqrt, which yields a Complex where the
// math function would raise a domain error. The multi-precision road refuses such arguments
// instead.
PyResult double_road(std::string_view name, const Value& arg) {
    bool complex = arg.is(Kind::Complex);
    if (name == "exp" || name == "sin" || name == "cos" || name == "tan" || name == "atan" || name == "sinh" ||
        name == "cosh" || name == "tanh" || name == "log10" || name == "expm1" || name == "log1p") {
        if (complex) return pymath::call_cmath(name, arg);
        return math(name, TRY(py::to_float(arg)));
    }
    if (name == "asin" || name == "acos") {
        if (complex) return pymath::call_cmath(name, arg);
        double x = TRY(py::to_float(arg));
        // asin(2.0), for instance, has no real value and comes back as a Complex.
        if (std::fabs(x) > 1.0) return pymath::call_cmath(name, Value::real(x));
        return math(name, x);
    }
    if (name == "fabs") {
        if (complex) return pymath::call_cmath(name, arg);
        return Value::real(std::fabs(TRY(py::to_float(arg))));
    }
    if (name == "ceil" || name == "floor") {
        if (complex) return pymath::call_cmath(name, arg);
        double x = TRY(py::to_float(arg));
        // The result stays a Float, unlike that of math.floor and math.ceil: floor(2.7) is 2.0,
        // not 2.
        return Value::real(name == "ceil" ? std::ceil(x) : std::floor(x));
    }
    if (name == "log" || name == "ln") {
        // The name is spelled out because ln is only an alias here; the math and cmath dispatchers
        // know the function as log.
        if (complex) return pymath::call_cmath("log", arg);
        double x = TRY(py::to_float(arg));
        if (x < 0) return pymath::call_cmath("log", Value::real(x));
        // math.log would raise an error for zero; this road returns minus infinity, for -0.0 as
        // well.
        if (x == 0) return Value::real(-HUGE_VAL);
        return math("log", x);
    }
    if (name == "sqrt") {
        if (complex) return pymath::call_cmath(name, arg);
        double x = TRY(py::to_float(arg));
        if (x < 0) return pymath::call_cmath(name, Value::real(x));
        return math(name, x);
    }
    // sec, csc, cot
    double x = TRY(py::to_float(arg));
    // Both values are computed whichever function was asked for, and an error from either ends the
    // call. The quotient is then 1/c for sec, 1/s for csc and c/s for cot, so csc(0.0) raises
    // ZeroDivisionError.
    double s = TRY(math("sin", x)).as_float();
    double c = TRY(math("cos", x)).as_float();
    double numerator = name == "cot" ? c : 1.0;
    double denominator = name == "sec" ? c : s;
    if (denominator == 0.0) return std::unexpected(py::zero_division());
    return Value::real(numerator / denominator);
}

// log10, ceil and floor are missing from mp_names, so they are answered in double precision even
// when the working precision is higher.
bool is_double_road_name(std::string_view name) {
    return has_mp_road(name) || name == "log10" || name == "ceil" || name == "floor";
}

// ---- polyroots ----

PyResult polyroots(const Value& arg, std::span<const Keyword> keywords) {
    const Value* maxsteps_kw = kwarg_lookup(keywords, "maxsteps");
    const Value* error_kw = kwarg_lookup(keywords, "error");
    // A keyword outside the known three sends the call to the double-precision solver below, even
    // above 53 bits.
    if (above_double_precision() && polyroots_keywords_known(keywords)) {
        std::int64_t maxsteps = maxsteps_kw ? TRY(py::to_i64(*maxsteps_kw)) : 50;
        // Clamped before the cast to unsigned further down, where -1 would turn into an enormous
        // step count.
        maxsteps = std::max<std::int64_t>(maxsteps, 0);
        std::uint64_t extraprec = 10;
        if (const Value* kw = kwarg_lookup(keywords, "extraprec")) {
            // With the NaN as its first argument std::max returns the NaN, so the test below still
            // sees it. Negative values become 0, fractions are cut off (12.9 gives 12), and values
            // from 2^64 up saturate, because converting them to an integer would be undefined.
            double e = std::max(TRY(py::to_float(*kw)), 0.0);
            if (std::isnan(e)) extraprec = 0;
            else if (e >= 18446744073709551616.0) extraprec = std::numeric_limits<std::uint64_t>::max();
            else extraprec = static_cast<std::uint64_t>(e);
        }
        bool error = error_kw && py::truthy(*error_kw);
        std::vector<Value> coefficients = TRY(py::iter_values(arg));
        // An empty result means the multi-precision solver declined the call, not that it failed;
        // the double-precision solver then takes over.
        if (auto r = polyroots_mp(coefficients, static_cast<std::uint64_t>(maxsteps), extraprec, error)) return *r;
        coefficients = TRY(py::iter_values(arg));
        return polyroots_f64(coefficients, maxsteps, error);
    }
    // Here arg is iterated before maxsteps is converted, so a bad arg is reported first; the
    // branch above converts the keywords first. extraprec is not read on this path.
    std::vector<Value> coefficients = TRY(py::iter_values(arg));
    std::int64_t maxsteps = maxsteps_kw ? TRY(py::to_i64(*maxsteps_kw)) : 50;
    bool error = error_kw && py::truthy(*error_kw);
    return polyroots_f64(coefficients, maxsteps, error);
}

} // namespace

// The pointer refers into the caller's keyword storage and is valid only as long as that storage
// is.
const Value* kwarg_lookup(std::span<const Keyword> keywords, std::string_view name) {
    for (const Keyword& k : keywords)
        if (k.first == name) return &k.second;
    return nullptr;
}

// True for an empty list, so a call without keywords can take the multi-precision solver.
bool polyroots_keywords_known(std::span<const Keyword> keywords) {
    return std::all_of(keywords.begin(), keywords.end(), [](const Keyword& k) {
        return k.first == "error" || k.first == "extraprec" || k.first == "maxsteps";
    });
}

// Tries the multi-precision road first, then the double road, then the remaining names one by one.
// Errors from any step are passed on through TRY.
PyResult call_mpmath(std::string_view name, const Value& arg, std::span<const Keyword> keywords) {
    std::uint64_t p = precision_bits();
    if (p > 53 && has_mp_road(name)) {
        // An argument that to_mpf does not take, such as a Complex, falls through to the double
        // road even above 53 bits.
        if (auto x = to_mpf(arg)) {
            // The borrow lives until the end of this block, so it covers the whole computation and
            // is released on the error path too.
            auto borrow = TRY(borrow_constants());
            MpfRef r = TRY(mp_road(name, *x, p, borrow.get()));
            return mpf_value(std::move(r));
        }
    }
    if (is_double_road_name(name)) return double_road(name, arg);

    if (name == "erf" || name == "erfc") return math(name, TRY(py::to_float(arg)));
    if (name == "gamma" || name == "factorial") {
        double x = TRY(py::to_float(arg));
        // factorial(n) is gamma(n + 1): factorial(5) calls gamma(6.0), which reads 120 from the
        // exact table. Poles and overflow both become a ValueError whose text is the function's
        // name, so factorial(-1) fails through gamma(0).
        auto g = pymath::gamma(name == "gamma" ? x : x + 1.0);
        if (!g) return std::unexpected(py::value_error(std::string(name)));
        return Value::real(*g);
    }
    if (name == "zeta") return Value::real(TRY(zeta_f64(TRY(py::to_float(arg)))));
    if (name == "e1") return e1(arg);
    if (name == "gammainc") {
        const Value* kw = kwarg_lookup(keywords, "regularized");
        bool regularized = kw && py::truthy(*kw);
        return Value::real(TRY(gammainc_at_zero(TRY(py::to_float(arg)), regularized)));
    }
    if (name == "fsum") {
        std::vector<Value> items = TRY(py::iter_values(arg));
        // fsum_mp gives nothing at 53 bits or less, and the ordinary double sum answers.
        if (auto r = fsum_mp(items)) return *r;
        return py::fsum(arg);
    }
    if (name == "mpf") {
        if (p > 53) return mpf_from_value(arg);
        if (arg.is(Kind::Str)) return py::builtin_float(arg);
        return Value::real(TRY(py::to_float(arg)));
    }
    if (name == "mpc") return make_complex(arg);
    if (name == "re") return py::attr_real(arg);
    if (name == "im") return py::attr_imag(arg);
    if (name == "polyroots") return polyroots(arg, keywords);
    if (name == "chebyt" || name == "legendre") {
        double x = TRY(py::to_float(arg));
        // The argument is the degree, and the point to evaluate at cannot be passed, so a whole
        // degree from 0 to 5000 reports the missing argument. Others, such as 2.5 or NaN, are
        // refused as unsupported.
        if (x >= 0 && x <= 5000 && x == std::trunc(x)) return missing_argument(name);
        return std::unexpected(py::unsupported("mpmath.orthogonal polynomial of this degree"));
    }
    if (name == "beta" || name == "power" || name == "besselj" || name == "linspace") {
        // Converted only for its error: an argument that is not a number is reported before the
        // missing second one.
        TRY(py::to_float(arg));
        return missing_argument(name);
    }
    if (name == "quad" || name == "atan2" || name == "polyval" || name == "findroot") return missing_argument(name);
    if (name == "diff") return std::unexpected(py::type_error("diff() needs a point"));
    if (name == "taylor") return std::unexpected(py::type_error("taylor() needs a point"));
    return std::unexpected(py::unsupported("mpmath." + std::string(name)));
}

} // namespace pympf
