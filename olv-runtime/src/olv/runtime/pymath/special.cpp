/*
 * Evaluates the gamma function, its logarithm, sin(pi x) and the two-value norm in plain doubles,
 * using the exp, log and pow kernels. The gamma function settles non-finite input, poles, small
 * integers and extreme magnitudes first and leaves the rest to the Lanczos sum; negative arguments
 * go through the reflection formula, which needs the sine. The logarithm works on the same sum
 * without forming the large power. Nothing here keeps state, and failures come back as a kind for
 * the caller to translate.
 */
#include "olv/runtime/pymath/special.hpp"

#include "olv/runtime/py/builtins.hpp"
#include "olv/runtime/pymath/kernels.hpp"

#include <cmath>
#include <limits>

namespace pymath {
namespace {

constexpr double pi = 3.141592653589793;
constexpr double log_pi = 1.1447298858494002;
constexpr double lanczos_g = 6.024680040776729583740234375;
constexpr double lanczos_g_minus_half = 5.524680040776729583740234375;

// The coefficients of one power of a: entry i of the table belongs to a^i. Denominator entry 0 is
// 0 because the product x(x+1)...(x+11) has no constant term, so the quotient needs a > 0.
struct LanczosTerm {
    double numerator;
    double denominator;
};

// Numerator coefficients and the coefficients of x(x+1)...(x+11).
constexpr LanczosTerm lanczos_terms[13] = {
    {23531376880.41076, 0.0},         {42919803642.6491, 39916800.0},   {35711959237.35567, 120543840.0},
    {17921034426.03721, 150917976.0}, {6039542586.352028, 105258076.0}, {1439720407.3117216, 45995730.0},
    {248874557.86205417, 13339535.0}, {31426415.585400194, 2637558.0},  {2876370.6289353725, 357423.0},
    {186056.26539522348, 32670.0},    {8071.672002365816, 1925.0},      {210.82427775157936, 66.0},
    {2.5066282746310002, 1.0},
};

// (n - 1)! for n = 1..23, all exact in a double.
constexpr double gamma_integral[23] = {
    1.0,
    1.0,
    2.0,
    6.0,
    24.0,
    120.0,
    720.0,
    5040.0,
    40320.0,
    362880.0,
    3628800.0,
    39916800.0,
    479001600.0,
    6227020800.0,
    87178291200.0,
    1307674368000.0,
    20922789888000.0,
    355687428096000.0,
    6402373705728000.0,
    121645100408832000.0,
    2432902008176640000.0,
    51090942171709440000.0,
    1124000727777607680000.0,
};

} // namespace

double lanczos_sum(double a) {
    double num = 0.0;
    double den = 0.0;
    // Horner in a for small a; in 1/a for large a, where a^12 would overflow.
    if (a < 5.0) {
        for (int i = 12; i >= 0; --i) {
            num = num * a + lanczos_terms[i].numerator;
            den = den * a + lanczos_terms[i].denominator;
        }
    } else {
        // Running upward while dividing by a yields both polynomials divided by a^12; the common
        // factor cancels in the quotient.
        for (int i = 0; i <= 12; ++i) {
            num = num / a + lanczos_terms[i].numerator;
            den = den / a + lanczos_terms[i].denominator;
        }
    }
    return num / den;
}

// Reduces |x| modulo 2 and picks the nearest multiple of one half, so the sine or cosine sees an
// angle of at most about pi/4. For x = 2.75, y is 0.75 and n is 2, giving sin(pi * 0.25). x must
// be finite, since a NaN could not be converted to n.
double sinpi(double x) {
    double y = std::fmod(std::fabs(x), 2.0);
    int n = static_cast<int>(std::round(2.0 * y));
    double r;
    switch (n) {
    case 0: r = std::sin(pi * y); break;
    case 1: r = std::cos(pi * (y - 0.5)); break;
    case 2: r = std::sin(pi * (1.0 - y)); break;
    case 3: r = -std::cos(pi * (y - 1.5)); break;
    default: r = std::sin(pi * (y - 2.0)); break;
    }
    return std::copysign(1.0, x) * r;
}

MathResult gamma(double x) {
    if (!std::isfinite(x)) {
        if (std::isnan(x) || x > 0.0) return x;
        return std::unexpected(MathFailure::Domain);
    }
    if (x == 0.0) return std::unexpected(MathFailure::Domain);
    if (x == std::floor(x)) {
        if (x < 0.0) return std::unexpected(MathFailure::Domain);
        // Zero and the negative integers have already failed, so the index starts at 0: gamma(5)
        // reads entry 4, which is 24.
        if (x <= 23.0) return gamma_integral[static_cast<int>(x) - 1];
    }
    double absx = std::fabs(x);
    // This close to zero gamma(x) equals 1/x to double accuracy. The reciprocal itself overflows
    // for subnormals such as 1e-310.
    if (absx < 1e-20) {
        double r = 1.0 / x;
        if (std::isinf(r)) return std::unexpected(MathFailure::Overflow);
        return r;
    }
    if (absx > 200.0) {
        if (x < 0.0) return 0.0 / sinpi(x); // underflows to a signed zero
        return std::unexpected(MathFailure::Overflow);
    }

    double y = absx + lanczos_g_minus_half;
    // z is the rounding error of y, so that the result can be corrected for
    // it; the branch keeps the subtraction exact.
    double z;
    if (absx > lanczos_g_minus_half) {
        double q = y - absx;
        z = q - lanczos_g_minus_half;
    } else {
        double q = y - lanczos_g_minus_half;
        z = q - absx;
    }
    // Turns the error in y into a relative correction: y^(|x| - 0.5) * e^-y changes by the factor
    // -g/y per unit of y. The negative branch computes a reciprocal, so it subtracts the
    // correction that the positive branch adds.
    z = z * lanczos_g / y;
    double r;
    if (x < 0.0) {
        // Reflection: gamma(x) = -pi / (|x| * sinpi(|x|) * gamma(|x|)). Each factor of gamma(|x|)
        // therefore appears inverted here. x is not an integer at this point, so the sine is not
        // zero.
        r = -pi / sinpi(absx) / absx * exp_f64(y) / lanczos_sum(absx);
        r -= z * r;
        if (absx < 140.0) {
            r /= pow_f64(y, absx - 0.5);
        } else {
            // Split the power so that its square root alone cannot overflow.
            double sqrtpow = pow_f64(y, absx / 2.0 - 0.25);
            r /= sqrtpow;
            r /= sqrtpow;
        }
    } else {
        r = lanczos_sum(absx) / exp_f64(y);
        r += z * r;
        if (absx < 140.0) {
            r *= pow_f64(y, absx - 0.5);
        } else {
            // For x = 170 the whole power is about 10^380, although the result, about 10^304,
            // fits. Multiplying by the root twice lets the division by e^y above take effect
            // first.
            double sqrtpow = pow_f64(y, absx / 2.0 - 0.25);
            r *= sqrtpow;
            r *= sqrtpow;
        }
    }
    if (std::isinf(r)) return std::unexpected(MathFailure::Overflow);
    return r;
}

MathResult lgamma(double x) {
    if (!std::isfinite(x)) {
        if (std::isnan(x)) return x;
        return std::numeric_limits<double>::infinity();
    }
    if (x == std::floor(x) && x <= 2.0) {
        if (x <= 0.0) return std::unexpected(MathFailure::Domain);
        return 0.0; // lgamma(1) = lgamma(2) = 0 exactly
    }
    double absx = std::fabs(x);
    if (absx < 1e-20) return -log_f64(absx);

    double r = log_f64(lanczos_sum(absx)) - lanczos_g;
    // The exponent -y is split into -g, subtracted above, and the -1 inside this factor. Only
    // logarithms are combined, so arguments whose gamma would overflow still work.
    r += (absx - 0.5) * (log_f64(absx + lanczos_g - 0.5) - 1);
    if (x < 0.0) // reflection formula
        r = log_pi - log_f64(std::fabs(sinpi(absx))) - log_f64(absx) - r;
    if (std::isinf(r)) return std::unexpected(MathFailure::Overflow);
    return r;
}

double hypot_f64(double x, double y) {
    const double magnitudes[] = {std::fabs(x), std::fabs(y)};
    // fmax ignores a single NaN, so the maximum alone would hide it; the flag passes it on
    // separately.
    return py::vector_norm(magnitudes, std::fmax(magnitudes[0], magnitudes[1]),
                           std::isnan(magnitudes[0]) || std::isnan(magnitudes[1]));
}

} // namespace pymath
