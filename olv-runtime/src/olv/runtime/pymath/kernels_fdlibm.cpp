// expm1, log1p, sinh, cosh, tanh and log10 in the classic word-oriented
// form: the argument's high 32 bits pick the branch, and each branch keeps
// the evaluation order on which its error bound rests.
#include "olv/runtime/pymath/kernels.hpp"

#include <bit>
#include <cmath>
#include <cstdint>

namespace {

using std::int32_t;
using std::uint32_t;
using std::uint64_t;

int32_t high_word(double x) { return static_cast<int32_t>(std::bit_cast<uint64_t>(x) >> 32); }
uint32_t low_word(double x) { return static_cast<uint32_t>(std::bit_cast<uint64_t>(x)); }
double with_high_word(double x, int32_t high) {
    uint64_t bits =
        (std::bit_cast<uint64_t>(x) & 0xffffffffull) | (static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32);
    return std::bit_cast<double>(bits);
}
double from_words(int32_t high, uint32_t low) {
    return std::bit_cast<double>((static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32) | low);
}
// Adds k to the binary exponent of a normal y whose result stays normal.
double add_to_exponent(double y, int k) {
    return with_high_word(y, high_word(y) + static_cast<int32_t>(static_cast<uint32_t>(k) << 20));
}

constexpr double ln2_hi = 6.93147180369123816490e-01; // 0x3fe62e42 fee00000
constexpr double ln2_lo = 1.90821492927058770002e-10; // 0x3dea39ef 35793c76
constexpr double inv_ln2 = 1.44269504088896338700e+00; // 0x3ff71547 652b82fe
constexpr double two54 = 1.80143985094819840000e+16; // 0x43500000 00000000

// expm1: scaled coefficients of the rational approximation on [0, ln2/2].
constexpr double expm1_o_threshold = 7.09782712893383973096e+02; // 0x40862E42 FEFA39EF
constexpr double expm1_q1 = -3.33333333333331316428e-02; // BFA11111 111110F4
constexpr double expm1_q2 = 1.58730158725481460165e-03; // 3F5A01A0 19FE5585
constexpr double expm1_q3 = -7.93650757867487942473e-05; // BF14CE19 9EAADBB7
constexpr double expm1_q4 = 4.00821782732936239552e-06; // 3ED0CFCA 86E65239
constexpr double expm1_q5 = -2.01099218183624371326e-07; // BE8AFDB7 6E09C32D

// log1p: coefficients of R(z) ~ (log((1+s)/(1-s)) - 2s)/s on [0, 0.1716].
constexpr double lp1 = 6.666666666666735130e-01; // 3FE55555 55555593
constexpr double lp2 = 3.999999999940941908e-01; // 3FD99999 9997FA04
constexpr double lp3 = 2.857142874366239149e-01; // 3FD24924 94229359
constexpr double lp4 = 2.222219843214978396e-01; // 3FCC71C5 1D8E78AF
constexpr double lp5 = 1.818357216161805012e-01; // 3FC74664 96CB03DE
constexpr double lp6 = 1.531383769920937332e-01; // 3FC39A09 D078C69F
constexpr double lp7 = 1.479819860511658591e-01; // 3FC2F112 DF3E5244

constexpr double ivln10 = 4.34294481903251816668e-01; // 0x3FDBCB7B 1526E50E
constexpr double log10_2hi = 3.01029995663611771306e-01; // 0x3FD34413 509F6000
constexpr double log10_2lo = 3.69423907715893078616e-13; // 0x3D59FEF3 11F12B36

// Results whose IEEE flags matter: kept out of constant folding.
double huge_squared() {
    volatile double huge = 1.0e300;
    return huge * huge;
}

} // namespace

namespace pymath {

double expm1_f64(double x) {
    int32_t hx_signed = high_word(x);
    bool negative = hx_signed < 0;
    uint32_t hx = static_cast<uint32_t>(hx_signed) & 0x7fffffff;

    // Huge and non-finite arguments.
    if (hx >= 0x4043687A) { // |x| >= 56 ln2
        if (hx >= 0x40862E42) { // |x| >= 709.78...
            if (hx >= 0x7ff00000) {
                if (((hx & 0xfffff) | low_word(x)) != 0) return x + x; // NaN
                return negative ? -1.0 : x;
            }
            if (x > expm1_o_threshold) return huge_squared();
        }
        if (negative) return 1.0e-300 - 1.0; // x < -56 ln2: -1 with inexact
    }

    // Argument reduction: x = k ln2 + (hi - lo), c the rounding error.
    double hi, lo, c = 0.0;
    int k;
    if (hx > 0x3fd62e42) { // |x| > ln2/2
        if (hx < 0x3FF0A2B2) { // and |x| < 3 ln2/2
            if (!negative) {
                hi = x - ln2_hi;
                lo = ln2_lo;
                k = 1;
            } else {
                hi = x + ln2_hi;
                lo = -ln2_lo;
                k = -1;
            }
        } else {
            k = static_cast<int>(inv_ln2 * x + (negative ? -0.5 : 0.5));
            double t = k;
            hi = x - t * ln2_hi; // exact
            lo = t * ln2_lo;
        }
        x = hi - lo;
        c = (hi - x) - lo;
    } else if (hx < 0x3c900000) { // |x| < 2^-54: x itself
        return x;
    } else {
        k = 0;
    }

    // x in the primary range.
    double hfx = 0.5 * x;
    double hxs = x * hfx;
    double r1 = 1.0 + hxs * (expm1_q1 + hxs * (expm1_q2 + hxs * (expm1_q3 + hxs * (expm1_q4 + hxs * expm1_q5))));
    double t = 3.0 - r1 * hfx;
    double e = hxs * ((r1 - t) / (6.0 - x * t));
    if (k == 0) return x - (x * e - hxs); // c is 0
    e = (x * (e - c) - c);
    e -= hxs;
    if (k == -1) return 0.5 * (x - e) - 0.5;
    if (k == 1) {
        if (x < -0.25) return -2.0 * (e - (x + 0.5));
        return 1.0 + 2.0 * (x - e);
    }
    if (k <= -2 || k > 56) { // exp(x) - 1 is exp(x) to working precision
        double y = 1.0 - (e - x);
        y = add_to_exponent(y, k);
        return y - 1.0;
    }
    double y;
    if (k < 20) {
        double t_k = from_words(0x3ff00000 - (0x200000 >> k), 0); // 1 - 2^-k
        y = t_k - (e - x);
        y = add_to_exponent(y, k);
    } else {
        double t_k = from_words((0x3ff - k) << 20, 0); // 2^-k
        y = x - (e + t_k);
        y += 1.0;
        y = add_to_exponent(y, k);
    }
    return y;
}

double sinh_f64(double x) {
    int32_t jx = high_word(x);
    int32_t ix = jx & 0x7fffffff;
    if (ix >= 0x7ff00000) return x + x; // infinity or NaN

    double h = jx < 0 ? -0.5 : 0.5;
    // |x| < 22: sign(x) * 0.5 * (E + E/(E+1)), E = expm1(|x|).
    if (ix < 0x40360000) {
        if (ix < 0x3e300000) // |x| < 2^-28: sinh(x) = x
            return x;
        double t = expm1_f64(std::fabs(x));
        if (ix < 0x3ff00000) return h * (2.0 * t - t * t / (t + 1.0));
        return h * (t + t / (t + 1.0));
    }
    // |x| in [22, log(DBL_MAX)]: 0.5 exp(|x|).
    if (ix < 0x40862E42) return h * exp_f64(std::fabs(x));
    // Up to the overflow threshold: exp(|x|/2) squared, halved on the way.
    uint32_t lx = low_word(x);
    if (ix < 0x408633CE || (ix == 0x408633ce && lx <= 0x8fb9f87du)) {
        double w = exp_f64(0.5 * std::fabs(x));
        double t = h * w;
        return t * w;
    }
    volatile double shuge = 1.0e307;
    return x * shuge; // overflow
}

double cosh_f64(double x) {
    int32_t ix = high_word(x) & 0x7fffffff;
    if (ix >= 0x7ff00000) return x * x; // infinity or NaN

    // |x| < ln2/2: 1 + expm1(|x|)^2 / (2 exp(|x|)).
    if (ix < 0x3fd62e43) {
        double t = expm1_f64(std::fabs(x));
        double w = 1.0 + t;
        if (ix < 0x3c800000) return w; // cosh(tiny) = 1
        return 1.0 + (t * t) / (w + w);
    }
    // |x| in [ln2/2, 22]: (exp(|x|) + 1/exp(|x|)) / 2.
    if (ix < 0x40360000) {
        double t = exp_f64(std::fabs(x));
        return 0.5 * t + 0.5 / t;
    }
    // |x| in [22, log(DBL_MAX)]: exp(|x|) / 2.
    if (ix < 0x40862E42) return 0.5 * exp_f64(std::fabs(x));
    uint32_t lx = low_word(x);
    if (ix < 0x408633CE || (ix == 0x408633ce && lx <= 0x8fb9f87du)) {
        double w = exp_f64(0.5 * std::fabs(x));
        double t = 0.5 * w;
        return t * w;
    }
    return huge_squared(); // overflow
}

double atan_f64(double x) { return std::atan(x); }

double tanh_f64(double x) {
    int32_t jx = high_word(x);
    int32_t ix = jx & 0x7fffffff;
    if (ix >= 0x7ff00000) {
        if (jx >= 0) return 1.0 / x + 1.0; // tanh(+inf) = 1, NaN stays NaN
        return 1.0 / x - 1.0; // tanh(-inf) = -1
    }

    double z;
    if (ix < 0x40360000) { // |x| < 22
        if ((ix | static_cast<int32_t>(low_word(x))) == 0) return x; // +-0
        if (ix < 0x3c800000) // |x| < 2^-55
            return x * (1.0 + x);
        if (ix >= 0x3ff00000) { // |x| >= 1
            double t = expm1_f64(2.0 * std::fabs(x));
            z = 1.0 - 2.0 / (t + 2.0);
        } else {
            double t = expm1_f64(-2.0 * std::fabs(x));
            z = -t / (t + 2.0);
        }
    } else {
        z = 1.0 - 1.0e-300; // |x| >= 22: +-1 with inexact
    }
    return jx >= 0 ? z : -z;
}

} // namespace pymath

namespace num {

double log10_f64(double x) {
    int32_t hx = high_word(x);
    uint32_t lx = low_word(x);
    int32_t k = 0;
    if (hx < 0x00100000) { // x < 2^-1022
        if (((hx & 0x7fffffff) | static_cast<int32_t>(lx)) == 0) {
            volatile double zero = 0.0;
            return -two54 / zero; // log10(+-0) = -inf
        }
        if (hx < 0) {
            volatile double d = x - x;
            return d / d; // log10 of a negative number is NaN
        }
        k -= 54;
        x *= two54; // subnormal: scale up
        hx = high_word(x);
    }
    if (hx >= 0x7ff00000) return x + x;
    k += (hx >> 20) - 1023;
    // For k < 0 take m in [1/2, 1) and k + 1, so k*log10(2) and log10(m)
    // have the same sign and do not cancel.
    int32_t i = static_cast<int32_t>((static_cast<uint32_t>(k) & 0x80000000u) >> 31);
    hx = (hx & 0x000fffff) | ((0x3ff - i) << 20);
    double y = k + i;
    x = with_high_word(x, hx);
    double z = y * log10_2lo + ivln10 * pymath::log_f64(x);
    return z + y * log10_2hi;
}

} // namespace num

namespace expr {

double log1p(double x) {
    int32_t hx = high_word(x);
    int32_t ax = hx & 0x7fffffff;

    int32_t k = 1;
    int32_t hu = 0;
    double f = 0.0;
    double c = 0.0;
    if (hx < 0x3FDA827A) { // 1 + x < sqrt(2)+
        if (ax >= 0x3ff00000) { // x <= -1
            if (x == -1.0) {
                volatile double zero = 0.0;
                return -two54 / zero; // log1p(-1) = -inf
            }
            volatile double d = x - x;
            return d / d; // log1p(x < -1) is NaN
        }
        if (ax < 0x3e200000) { // |x| < 2^-29
            if (ax < 0x3c900000) // |x| < 2^-54
                return x;
            return x - x * x * 0.5;
        }
        if (hx > 0 || hx <= static_cast<int32_t>(0xbfd2bec4u)) {
            // sqrt(2)/2- <= 1 + x < sqrt(2)+: no reduction needed.
            k = 0;
            f = x;
            hu = 1;
        }
    }
    if (hx >= 0x7ff00000) return x + x;
    if (k != 0) {
        double u;
        if (hx < 0x43400000) {
            u = 1.0 + x;
            hu = high_word(u);
            k = (hu >> 20) - 1023;
            c = (k > 0) ? 1.0 - (u - x) : x - (u - 1.0); // correction term
            c /= u;
        } else {
            u = x;
            hu = high_word(u);
            k = (hu >> 20) - 1023;
            c = 0;
        }
        hu &= 0x000fffff;
        // The bound here is stricter than the one above, so the k == 0 case
        // is never reached once the correction term is in use.
        if (hu < 0x6a09e) { // u ~< sqrt(2)
            u = with_high_word(u, hu | 0x3ff00000);
        } else {
            k += 1;
            u = with_high_word(u, hu | 0x3fe00000); // u/2
            hu = (0x00100000 - hu) >> 2;
        }
        f = u - 1.0;
    }
    double hfsq = 0.5 * f * f;
    if (hu == 0) { // |f| < 2^-20
        if (f == 0.0) {
            if (k == 0) return 0.0;
            c += k * ln2_lo;
            return k * ln2_hi + c;
        }
        double R = hfsq * (1.0 - 0.66666666666666666 * f);
        if (k == 0) return f - R;
        return k * ln2_hi - ((R - (k * ln2_lo + c)) - f);
    }
    double s = f / (2.0 + f);
    double z = s * s;
    double R = z * (lp1 + z * (lp2 + z * (lp3 + z * (lp4 + z * (lp5 + z * (lp6 + z * lp7))))));
    if (k == 0) return f - (hfsq - s * (hfsq + R));
    return k * ln2_hi - ((hfsq - (s * (hfsq + R) + (k * ln2_lo + c))) - f);
}

} // namespace expr
