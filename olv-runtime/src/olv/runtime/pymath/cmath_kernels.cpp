/*
 * Computes complex elementary functions from real ones, switching formulas where a plain one would
 * overflow, underflow or cancel. The inverse hyperbolic and trigonometric kernels mostly build on
 * c_sqrt, and the signs of zero parts are carried through to pick the side of a branch cut.
 * Failures come back as Overflow or Domain. run_kernel passes in finite arguments only, while
 * c_phase and c_polar can also receive infinities and NaN.
 */
#include "olv/runtime/pymath/cmath_kernels.hpp"

#include "olv/runtime/pymath/kernels.hpp"

#include <cmath>

namespace pymath {
namespace {

constexpr double large = 4.4942328371557893e307; // DBL_MAX / 4
constexpr double sqrt_large = 6.703903964971298e153; // its square root
constexpr double log_large = 708.3964185322641; // its logarithm
constexpr double min_normal = 2.2250738585072014e-308;
constexpr double sqrt_min = 1.4916681462400413e-154;
constexpr double ln2 = 0.6931471805599453;
constexpr double two_ln2 = 1.3862943611198906;
constexpr double ln2_times_53 = 36.7368005696771;
constexpr double ln10 = 2.302585092994046;
constexpr double e = 2.718281828459045;
constexpr double half_pi = 1.5707963267948966;

bool has_infinite_part(Complex z) { return std::isinf(z.real()) || std::isinf(z.imag()); }

// One infinite part is enough for Overflow, even when the other is NaN from 0 times infinity; a
// NaN alone passes.
ComplexResult checked(Complex z) {
    if (has_infinite_part(z)) return std::unexpected(MathFailure::Overflow);
    return z;
}

// log|z| for |a| or |b| beyond DBL_MAX/4: halve first, add ln 2 back twice.
double log_of_large_modulus(double a, double b) { return log_f64(std::hypot(a / 2.0, b / 2.0)) + two_ln2; }

} // namespace

ComplexResult c_exp(Complex z) {
    double a = z.real();
    double b = z.imag();
    // exp(a) can overflow where its product with cos or sin still fits, so a factor e is held back
    // until last: for a = 710 and b = pi/4, e^709 is about 8.2e307, and 0.707 of that times e is
    // about 1.58e308.
    if (a > log_large) {
        double l = exp_f64(a - 1.0);
        return checked({l * std::cos(b) * e, l * std::sin(b) * e});
    }
    double l = exp_f64(a);
    return checked({l * std::cos(b), l * std::sin(b)});
}

ComplexResult c_log(Complex z) {
    double a = z.real();
    double b = z.imag();
    double ax = std::fabs(a);
    double ay = std::fabs(b);
    double re;
    if (ax > large || ay > large) {
        re = log_f64(std::hypot(ax / 2.0, ay / 2.0)) + ln2;
    } else if (ax < min_normal && ay < min_normal) {
        if (ax == 0.0 && ay == 0.0) return std::unexpected(MathFailure::Domain);
        // hypot would be subnormal: scale up by 2^53 first.
        re = log_f64(std::hypot(std::ldexp(ax, 53), std::ldexp(ay, 53))) - ln2_times_53;
    } else {
        double h = std::hypot(ax, ay);
        if (0.71 <= h && h <= 1.73) {
            // Near the unit circle log(h) cancels; (M-1)(M+1) + m^2 does not.
            double am = ax > ay ? ax : ay;
            double an = ax > ay ? ay : ax;
            // The log1p argument equals |z|^2 - 1, hence the halving: 0.6+0.8i gives (-0.2)(1.8) +
            // 0.36 = 0, so re is 0 up to rounding.
            re = expr::log1p((am - 1) * (am + 1) + an * an) / 2.0;
        } else {
            re = log_f64(h);
        }
    }
    return Complex{re, std::atan2(b, a)};
}

ComplexResult c_log10(Complex z) {
    ComplexResult r = c_log(z);
    if (!r) return r;
    return Complex{r->real() / ln10, r->imag() / ln10};
}

Complex c_sqrt(Complex z) {
    double a = z.real();
    double b = z.imag();
    // Here s would be 0 and the division below 0/0; returning b keeps the sign of its zero.
    if (a == 0.0 && b == 0.0) return {0.0, b};
    double ax = std::fabs(a);
    double ay = std::fabs(b);
    double s;
    if (ax < min_normal && ay < min_normal) {
        // hypot would be subnormal: scale by 2^53 and back by 2^-27 twice.
        ax = std::ldexp(ax, 53);
        s = std::ldexp(std::sqrt(ax + std::hypot(ax, std::ldexp(ay, 53))), -27);
    } else {
        ax /= 8.0;
        // s is sqrt((|a| + |z|) / 2), and the eighths keep the sum from overflowing: 3+4i gives
        // 0.375 + 0.625 = 1, s = 2 and d = 1, so 2+1i, while -3+4i swaps them to 1+2i.
        s = 2.0 * std::sqrt(ax + std::hypot(ax, ay / 8.0));
    }
    double d = ay / (2.0 * s);
    if (a >= 0.0) return {s, std::copysign(d, b)};
    return {d, std::copysign(s, b)};
}

ComplexResult c_sinh(Complex z) {
    double a = z.real();
    double b = z.imag();
    // Past this bound the e^-|a| term is negligible, so moving a one step toward zero and
    // multiplying by e last matches the plain formula without overflowing early.
    if (std::fabs(a) > log_large) {
        double a1 = a - std::copysign(1.0, a);
        return checked({std::cos(b) * sinh_f64(a1) * e, std::sin(b) * cosh_f64(a1) * e});
    }
    return checked({std::cos(b) * sinh_f64(a), std::sin(b) * cosh_f64(a)});
}

ComplexResult c_cosh(Complex z) {
    double a = z.real();
    double b = z.imag();
    if (std::fabs(a) > log_large) {
        double a1 = a - std::copysign(1.0, a);
        return checked({std::cos(b) * cosh_f64(a1) * e, std::sin(b) * sinh_f64(a1) * e});
    }
    return checked({std::cos(b) * cosh_f64(a), std::sin(b) * sinh_f64(a)});
}

Complex c_tanh(Complex z) {
    double a = z.real();
    double b = z.imag();
    if (std::fabs(a) > log_large)
        return {std::copysign(1.0, a), 4.0 * std::sin(b) * std::cos(b) * exp_f64(-2.0 * std::fabs(a))};
    double tx = tanh_f64(a);
    double ty = std::tan(b);
    // Taking sech from cosh keeps small imaginary parts: at a = 20, tx rounds to 1 and 1 - tx * tx
    // would be 0, while cx * cx is about 1.7e-17.
    double cx = 1.0 / cosh_f64(a);
    double txty = tx * ty;
    double denom = 1.0 + txty * txty;
    return {tx * (1.0 + ty * ty) / denom, ((ty / denom) * cx) * cx};
}

Complex c_asinh(Complex z) {
    double a = z.real();
    double b = z.imag();
    if (std::fabs(a) > large || std::fabs(b) > large)
        return {std::copysign(log_of_large_modulus(a, b), a), std::atan2(b, std::fabs(a))};
    // The imaginary parts of s1 and s2 have opposite signs, so the two products in the asinh
    // argument add up instead of cancelling.
    Complex s1 = c_sqrt({1.0 + b, -a});
    Complex s2 = c_sqrt({1.0 - b, a});
    return {std::asinh(s1.real() * s2.imag() - s2.real() * s1.imag()),
            std::atan2(b, s1.real() * s2.real() - s1.imag() * s2.imag())};
}

Complex c_acosh(Complex z) {
    double a = z.real();
    double b = z.imag();
    if (std::fabs(a) > large || std::fabs(b) > large) return {log_of_large_modulus(a, b), std::atan2(b, a)};
    Complex s1 = c_sqrt({a - 1.0, b});
    Complex s2 = c_sqrt({a + 1.0, b});
    return {std::asinh(s1.real() * s2.real() + s1.imag() * s2.imag()), 2.0 * std::atan2(s1.imag(), s2.real())};
}

Complex c_acos(Complex z) {
    double a = z.real();
    double b = z.imag();
    if (std::fabs(a) > large || std::fabs(b) > large) {
        // The sign of b's zero decides the side of the branch cut.
        return {std::atan2(std::fabs(b), a), -std::copysign(log_of_large_modulus(a, b), b)};
    }
    // Negating b carries a zero's sign into the root: 2+0i gives s1 = (0, -1) and an imaginary
    // part near -1.317, 2-0i gives +1.317.
    Complex s1 = c_sqrt({1.0 - a, -b});
    Complex s2 = c_sqrt({1.0 + a, b});
    return {2.0 * std::atan2(s1.real(), s2.real()), std::asinh(s2.real() * s1.imag() - s2.imag() * s1.real())};
}

ComplexResult c_atanh(Complex z) {
    double a = z.real();
    double b = z.imag();
    if (a < 0.0) {
        // atanh is odd; work in the right half-plane.
        ComplexResult r = c_atanh({-a, -b});
        if (!r) return r;
        return Complex{-r->real(), -r->imag()};
    }
    double ay = std::fabs(b);
    if (a > sqrt_large || ay > sqrt_large) {
        double h = std::hypot(a / 2.0, b / 2.0); // cannot overflow
        // The real part is a / |z|^2; dividing by h twice avoids h * h, which would overflow for a
        // = 1e200.
        return Complex{a / 4.0 / h / h, std::copysign(half_pi, b)};
    }
    // ay * ay would drop below the normal range here. At ay = 0 lies the pole, which -1 also
    // reaches through the reflection above.
    if (a == 1.0 && ay < sqrt_min) {
        if (ay == 0.0) return std::unexpected(MathFailure::Domain);
        return Complex{-log_f64(std::sqrt(ay) / std::sqrt(std::hypot(ay, 2.0))),
                       std::copysign(std::atan2(2.0, -ay) / 2, b)};
    }
    return Complex{expr::log1p(4.0 * a / ((1 - a) * (1 - a) + ay * ay)) / 4.0,
                   -std::atan2(-2.0 * b, (1 - a) * (1 + a) - ay * ay) / 2.0};
}

double c_phase(Complex z) { return std::atan2(z.imag(), z.real()); }

std::expected<std::pair<double, double>, MathFailure> c_polar(Complex z) {
    double modulus = hypot_f64(z.real(), z.imag());
    // An infinite modulus is an overflow only when both parts are finite; for an infinite argument
    // it is the result.
    if (std::isinf(modulus) && std::isfinite(z.real()) && std::isfinite(z.imag()))
        return std::unexpected(MathFailure::Overflow);
    return std::pair{modulus, c_phase(z)};
}

} // namespace pymath
