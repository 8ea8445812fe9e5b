// The special functions that the mpmath dispatcher computes itself: the
// exponential integral E1, zeta of a real argument, the upper incomplete gamma
// function at 0 and the multi-precision sum.
#include "olv/runtime/pympf.hpp"

#include "olv/runtime/pymath/kernels.hpp"
#include "olv/runtime/pymath/special.hpp"

#include <algorithm>
#include <cmath>

namespace pympf {

namespace {

using py::PyResult;
using py::Value;

// A hundred decimal places fix the constant to about 332 bits; e1 accepts a working precision of
// at most 300.
constexpr const char* euler_gamma_digits =
    "0.5772156649015328606065120900824024310421593359399235988057672348848677267776646709369470632917467495";

// Bounds the loops of both methods, and keeps j * j in e1_fraction at or below 10^10, well inside
// a 64-bit long.
constexpr int e1_max_terms = 100000;

// The sign of kind picks the value: 0 gives NaN, positive gives +infinity, negative gives +0.
MpfRef special_value(int kind) {
    MpfRef r = new_mpf(64);
    if (kind == 0) mpfr_set_nan(r->v);
    if (kind > 0) mpfr_set_inf(r->v, 1);
    if (kind < 0) mpfr_set_zero(r->v, 1);
    return r;
}

// E1 by its power series, x below 20: -gamma - ln x - sum (-x)^j / (j j!).
py::Expected<MpfRef> e1_series(const Mpf& x, double xd, std::uint64_t w, const Mpf& gamma) {
    // term carries (-x)^j / j! from one round to the next, and u is that divided by j once more.
    // For x = 1 the terms are -1, 1/4, -1/18 and so on, S tends to -0.7966, and -0.5772 - 0 +
    // 0.7966 gives 0.2194.
    MpfRef term = new_mpf(w), S = new_mpf(w), u = new_mpf(w), neg_x = new_mpf(w);
    mpfr_set_ui(term->v, 1, MPFR_RNDN);
    mpfr_set_zero(S->v, 1);
    mpfr_neg(neg_x->v, x.v, MPFR_RNDN);
    bool converged = false;
    for (int j = 1; j <= e1_max_terms; ++j) {
        mpfr_mul(term->v, term->v, neg_x->v, MPFR_RNDN);
        mpfr_div_ui(term->v, term->v, static_cast<unsigned long>(j), MPFR_RNDN);
        mpfr_div_ui(u->v, term->v, static_cast<unsigned long>(j), MPFR_RNDN);
        mpfr_add(S->v, S->v, u->v, MPFR_RNDN);
        // Terms can still grow while j is below x, so a small one proves nothing until j has
        // passed x. After that the loop stops at a term under 2^-(w+4) of the sum.
        if (static_cast<double>(j) > xd) {
            double bound = std::ldexp(std::fabs(mpf_to_f64(*S)), -static_cast<int>(w) - 4);
            if (mpfr_zero_p(u->v) || std::fabs(mpf_to_f64(*u)) <= bound) {
                converged = true;
                break;
            }
        }
    }
    if (!converged) return std::unexpected(py::unsupported("mpmath.e1 series did not converge"));
    MpfRef r = new_mpf(w), log_x = new_mpf(w);
    mpfr_neg(r->v, gamma.v, MPFR_RNDN);
    mpfr_log(log_x->v, x.v, MPFR_RNDN);
    mpfr_sub(r->v, r->v, log_x->v, MPFR_RNDN);
    mpfr_sub(r->v, r->v, S->v, MPFR_RNDN);
    return r;
}

// E1 by its continued fraction (modified Lentz), x of 20 and more.
py::Expected<MpfRef> e1_fraction(const Mpf& x, std::uint64_t v, MpConstants& constants) {
    // Evaluates e^-x / (x+1 - 1/(x+3 - 4/(x+5 - ...))): bb is the current denominator, a the
    // numerator -j^2, and f the running value, multiplied by C * D in each round.
    MpfRef bb = new_mpf(v), C = new_mpf(v), D = new_mpf(v), f = new_mpf(v);
    MpfRef a = new_mpf(64), t = new_mpf(v), delta = new_mpf(v);
    mpfr_add_ui(bb->v, x.v, 1, MPFR_RNDN);
    // Stands in for an infinite start value, so that a / C is negligible in the first round and C
    // becomes practically bb.
    mpfr_set_d(C->v, 1e300, MPFR_RNDN);
    mpfr_ui_div(D->v, 1, bb->v, MPFR_RNDN);
    mpfr_set(f->v, D->v, MPFR_RNDN);
    double tolerance = std::ldexp(1.0, -static_cast<int>(v));
    bool converged = false;
    for (long j = 1; j < e1_max_terms; ++j) {
        mpfr_set_si(a->v, -j * j, MPFR_RNDN);
        mpfr_add_ui(bb->v, bb->v, 2, MPFR_RNDN);
        mpfr_mul(t->v, a->v, D->v, MPFR_RNDN);
        mpfr_add(t->v, t->v, bb->v, MPFR_RNDN);
        mpfr_ui_div(D->v, 1, t->v, MPFR_RNDN);
        mpfr_div(t->v, a->v, C->v, MPFR_RNDN);
        mpfr_add(C->v, bb->v, t->v, MPFR_RNDN);
        mpfr_mul(delta->v, C->v, D->v, MPFR_RNDN);
        mpfr_mul(f->v, f->v, delta->v, MPFR_RNDN);
        mpfr_sub_ui(t->v, delta->v, 1, MPFR_RNDN);
        // A v-bit number other than 1 differs from 1 by at least 2^-v, so this strict test passes
        // only once delta has rounded to exactly 1.
        if (std::fabs(mpf_to_f64(*t)) < tolerance) {
            converged = true;
            break;
        }
    }
    if (!converged) return std::unexpected(py::unsupported("mpmath.e1 continued fraction did not converge"));
    // Taking x's own precision keeps the negation exact; a narrower copy would put a rounding
    // error into the exponent.
    MpfRef neg_x = new_mpf(static_cast<std::uint64_t>(mpfr_get_prec(x.v)));
    mpfr_neg(neg_x->v, x.v, MPFR_RNDN);
    MpfRef decay = exp_mp(*neg_x, v, constants);
    mpfr_mul(f->v, f->v, decay->v, MPFR_RNDN);
    return f;
}

} // namespace

PyResult e1(const Value& arg) {
    auto converted = to_mpf(arg);
    if (!converted) return std::unexpected(py::type_error("e1 of a non-number"));
    const Mpf& x = **converted;
    if (mpfr_nan_p(x.v)) return mpf_value(special_value(0));
    if (mpfr_zero_p(x.v)) return mpf_value(special_value(1));
    // The order of the tests matters: NaN may carry a sign bit and -0 does, so both are answered
    // before this line. Negative infinity ends here.
    if (mpfr_signbit(x.v)) return std::unexpected(py::unsupported("mpmath.e1 of a negative argument (complex)"));
    if (mpfr_inf_p(x.v)) return mpf_value(special_value(-1));

    std::uint64_t p = precision_bits();
    if (p > 300) return std::unexpected(py::unsupported("mpmath.e1 above 300 bits"));
    std::uint64_t b = std::max<std::uint64_t>(p, 64);
    double xd = mpf_to_f64(x);
    // The series adds terms of size up to about e^x to reach a result near e^-x, which cancels
    // about 2.9 bits per unit of x; 3 per unit covers that, and 64 more are guard bits. With p =
    // 100 and x = 10, w is 100 + 30 + 64 = 194.
    std::uint64_t w = b + static_cast<std::uint64_t>(std::floor(3 * std::min(xd, 20.0))) + 64;
    // parse_mpf takes a borrow of the constants for itself and asserts that it got it, so gamma is
    // read before e1 takes its own borrow on the next line.
    MpfRef gamma = parse_mpf(euler_gamma_digits, w);
    auto borrow = TRY(borrow_constants());

    MpfRef value = xd < 20 ? TRY(e1_series(x, xd, w, *gamma)) : TRY(e1_fraction(x, b + 32, borrow.get()));
    MpfRef rounded = new_mpf(b);
    mpfr_set(rounded->v, value->v, MPFR_RNDN);
    return mpf_value(std::move(rounded));
}

py::Expected<double> zeta_f64(double s) {
    if (s == 1.0) return std::unexpected(py::value_error("zeta(1) is a pole"));
    if (s < 1.0) return std::unexpected(py::unsupported("mpmath.zeta for s <= 1"));
    using pymath::pow_f64;
    // Past 60, 2^-s is less than half the spacing of doubles next to 1.0, so the sum rounds to
    // 1.0.
    if (s > 60) return 1.0 + pow_f64(2.0, -s) + pow_f64(3.0, -s);

    // Euler-Maclaurin with N = 12 and Bernoulli terms up to B20.
    constexpr double coefficients[] = {
        -0.001388888888888889,   3.3068783068783064e-05, -8.267195767195768e-07,
        2.08767569878681e-08,    -5.284190138687493e-10, 1.338253653068468e-11,
        -3.3896802963225827e-13, 8.586062056277845e-15,  -2.174868698558062e-16,
    };
    double S = 0.0;
    // Runs from the smallest term to the largest, so that small terms are not lost against a large
    // partial sum.
    for (int n = 11; n >= 1; --n) S += pow_f64(static_cast<double>(n), -s);
    double power = pow_f64(12.0, -s - 1.0);
    // Adds half the term at 12, the integral from 12 on and the first correction. For s = 2 that
    // is 1.5580322 + 0.0034722 + 0.0833333 + 0.0000965 = 1.6449342, which the loop below refines.
    double t = ((pow_f64(12.0, -s) / 2.0 + pow_f64(12.0, 1.0 - s) / (s - 1.0)) + S) + 0.08333333333333333 * s * power;
    double rising = s;
    for (int k = 2; k <= 10; ++k) {
        // Extends the product s(s+1)...(s+2k-2) by two factors: k = 2 gives s(s+1)(s+2). Dividing
        // power by 144 lowers the exponent of 12 by two to match.
        rising = rising * (s + (2 * k - 3)) * (s + (2 * k - 2));
        power /= 144.0;
        t = coefficients[k - 2] * rising * power + t;
    }
    return t;
}

py::Expected<double> gammainc_at_zero(double s, bool regularized) {
    // Written as a negation so that a NaN order is refused too.
    if (!(s > 0)) return std::unexpected(py::unsupported("mpmath.gammainc of an order <= 0"));
    // The regularized form is gamma(s) divided by itself, so it is 1 even where gamma(s) would
    // overflow.
    if (regularized) return 1.0;
    auto g = pymath::gamma(s);
    if (!g) return std::unexpected(py::overflow_error());
    return *g;
}

// An empty optional means that the precision is 53 bits or less and the caller has to add the
// items itself. No items at a higher precision give 0.
std::optional<PyResult> fsum_mp(std::span<const Value> items) {
    std::uint64_t p = precision_bits();
    if (p <= 53) return std::nullopt;
    // The 64 guard bits absorb rounding but do not make the sum exact. At p = 100 the accumulator
    // has 164 bits, so 2^200 + 1 - 2^200 comes out as 0.
    MpfRef sum = new_mpf(p + 64);
    mpfr_set_zero(sum->v, 1);
    for (const Value& item : items) {
        auto x = to_mpf(item);
        if (!x) return PyResult(std::unexpected(py::type_error("fsum of a non-number")));
        mpfr_add(sum->v, sum->v, (*x)->v, MPFR_RNDN);
    }
    MpfRef rounded = new_mpf(p);
    mpfr_set(rounded->v, sum->v, MPFR_RNDN);
    return PyResult(mpf_value(std::move(rounded)));
}

} // namespace pympf
