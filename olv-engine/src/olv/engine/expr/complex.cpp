// Complex functions, hypot and Lambert W for expression trees.
//
// The complex functions take the real shortcut whenever an imaginary part is
// exactly zero, so that real formulas evaluate with the real library
// functions and infinities never meet a zero imaginary part. On the real
// axis beyond the branch points, asin and acos give the value that symbolic
// and multi-precision libraries give (asin 2 = pi/2 - 1.3170i): the sign of a
// zero imaginary part is not consulted there.
#include "olv/engine/expr.hpp"

#include "olv/runtime/pymath/kernels.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace expr {

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();
constexpr double half_pi = 1.5707963267948966;

// x*x as hi + lo exactly, by Dekker's splitting (no fused multiply-add).
void square_split(double x, double& hi, double& lo) {
    constexpr double split = 0x1p27 + 1;
    const double xc = x * split;
    const double xh = x - xc + xc;
    const double xl = x - xh;
    hi = x * x;
    lo = xh * xh - hi + 2 * xh * xl + xl * xl;
}

} // namespace

double hypot(double a, double b) {
    std::uint64_t ia = std::bit_cast<std::uint64_t>(a) & (~std::uint64_t{0} >> 1);
    std::uint64_t ib = std::bit_cast<std::uint64_t>(b) & (~std::uint64_t{0} >> 1);
    if (ia < ib) std::swap(ia, ib);
    // Now |x| >= |y| as bit patterns (NaNs sort above infinity).
    const int ex = static_cast<int>(ia >> 52);
    const int ey = static_cast<int>(ib >> 52);
    double x = std::bit_cast<double>(ia);
    double y = std::bit_cast<double>(ib);
    if (ey == 0x7ff) return y; // both are inf or NaN; hypot(inf, nan) is inf
    if (ex == 0x7ff || ib == 0) return x;
    if (ex - ey > 64) return x + y; // y*y is far below half an ulp of x*x
    double scale = 1;
    if (ex > 0x3ff + 510) {
        scale = 0x1p700;
        x *= 0x1p-700;
        y *= 0x1p-700;
    } else if (ey < 0x3ff - 450) {
        scale = 0x1p-700;
        x *= 0x1p700;
        y *= 0x1p700;
    }
    double hx, lx, hy, ly;
    square_split(x, hx, lx);
    square_split(y, hy, ly);
    return scale * std::sqrt(ly + lx + hy + hx);
}

ComplexValue cexp(double a, double b) {
    const double e = pymath::exp_f64(a);
    if (b == 0) return {e, 0.0};
    return {e * std::cos(b), e * std::sin(b)};
}

ComplexValue clog(double a, double b) {
    if (a > 0 && b == 0) return {pymath::log_f64(a), 0.0};
    return {pymath::log_f64(hypot(a, b)), std::atan2(b, a)};
}

ComplexValue csin(double a, double b) {
    if (b == 0) return {std::sin(a), 0.0};
    return {std::sin(a) * pymath::cosh_f64(b), std::cos(a) * pymath::sinh_f64(b)};
}

ComplexValue ccos(double a, double b) {
    if (b == 0) return {std::cos(a), 0.0};
    return {std::cos(a) * pymath::cosh_f64(b), -std::sin(a) * pymath::sinh_f64(b)};
}

namespace {

// ln(iz + sqrt(1 - z^2)), shared by asin and acos. A zero imaginary part of
// 1 - z^2 is taken as +0 whatever its sign, so real arguments beyond +-1 land
// on one fixed side of the branch cut.
ComplexValue asin_log(double a, double b) {
    const double two_ab = 2 * a * b;
    const double w_re = 1 - (a * a - b * b);
    const double w_im = two_ab == 0 ? 0.0 : -two_ab;
    const ComplexValue s = cpow(w_re, w_im, 0.5, 0.0);
    return clog(s.re - b, s.im + a);
}

} // namespace

ComplexValue casin(double a, double b) {
    if (b == 0 && std::fabs(a) <= 1) return {std::asin(a), 0.0};
    const ComplexValue l = asin_log(a, b);
    return {l.im, -l.re};
}

ComplexValue cacos(double a, double b) {
    if (b == 0 && std::fabs(a) <= 1) return {std::acos(a), 0.0};
    const ComplexValue l = asin_log(a, b);
    return {half_pi - l.im, l.re};
}

ComplexValue cpow(double a, double b, double c, double d) {
    if (b == 0 && d == 0) {
        if (a > 0 || c == std::trunc(c)) return {pymath::pow_f64(a, c), 0.0};
        if (a == 0) return {c > 0 ? 0.0 : inf, 0.0};
        // A negative (or NaN) base with a fractional exponent: principal value.
    } else if (b == 0 && a == 0) {
        return {c > 0 ? 0.0 : nan_value, 0.0};
    }
    const ComplexValue lg = clog(a, b);
    const double l = lg.re;
    const double t = lg.im;
    if (d == 0 && t == 0) return {pymath::exp_f64(c * l), 0.0};
    const double m = pymath::exp_f64(c * l - d * t);
    const double theta = l * d + c * t;
    if (theta == 0) return {m, 0.0};
    return {m * std::cos(theta), m * std::sin(theta)};
}

// ---------------------------------------------------------------------------
// Lambert W

namespace {

// W near the branch point x = -1/e in powers of t = +-sqrt(2(1 + e x)).
double branch_point_series(double t) {
    const double t2 = t * t;
    return -1.0 + t - t2 / 3.0 + 0.1527777777777778 * (t2 * t) - 0.07962962962962963 * (t2 * t2);
}

// W(x) where w e^w leaves the normal double range (x near the largest
// double on branch 0, or a tiny negative x on branch -1, where e^w is
// subnormal and w e^w keeps only a few digits): Newton's method on
// w + ln|w| = ln|x|, in which nothing overflows or underflows.
double lambert_w_log_form(double x) {
    const double lx = pymath::log_f64(std::fabs(x));
    double w = lx - pymath::log_f64(std::fabs(lx));
    for (int step = 0; step < 64; ++step) {
        const double delta = (w + pymath::log_f64(std::fabs(w)) - lx) / (1 + 1 / w);
        w -= delta;
        if (std::fabs(delta) <= (std::fabs(w) + 1) * 0x1p-50) break;
    }
    return w;
}

} // namespace

std::expected<double, std::string> lambert_w(double x, bool lower_branch) {
    if (std::isnan(x)) return std::unexpected(std::string("LambertW of NaN"));
    // 1 + e x with e carried to about 32 digits: near -1/e this difference is
    // all that is left, and its square root sets the starting value.
    const double q = 1.4456468917292502e-16 * x + (2.718281828459045 * x + 1);
    if (q < 0) {
        if (q >= -0x1p-49) return -1.0;
        return std::unexpected(std::string("LambertW below -1/e has no real value"));
    }
    if (lower_branch && x >= 0)
        return std::unexpected(std::string("the lower branch of LambertW is real only for -1/e <= x < 0"));
    if (x == 0) return 0.0;
    if (x == inf) return inf;

    // On branch -1 a tiny |x| makes e^w subnormal, and Halley's residual
    // w e^w - x keeps too few digits to steer by (W(-5e-324) would come out
    // wrong in the eighth digit).
    if (lower_branch && x > -1e-304) return lambert_w_log_form(x);

    const double p = std::sqrt(2 * q);
    double w;
    if (lower_branch) {
        if (p < 0.001) return branch_point_series(-p);
        if (p < 0.5) {
            w = branch_point_series(-p);
        } else {
            const double l1 = pymath::log_f64(-x);
            const double l2 = pymath::log_f64(-l1);
            w = l2 / l1 + (l1 - l2);
        }
    } else {
        if (p < 0.001) return branch_point_series(p);
        if (p < 0.5) {
            w = branch_point_series(p);
        } else if (x < 3) {
            w = pymath::log_f64(1 + x);
        } else {
            const double l1 = pymath::log_f64(x);
            const double l2 = pymath::log_f64(l1);
            w = l2 / l1 + (l1 - l2);
        }
    }

    // Halley's iteration on w e^w - x.
    for (int step = 0; step < 64; ++step) {
        const double ew = pymath::exp_f64(w);
        const double f = w * ew - x;
        const double denom = ew * (w + 1) - (w + 2) * f / (2 * (w + 1));
        if (denom == 0 || !std::isfinite(denom)) break;
        const double delta = f / denom;
        w -= delta;
        if (std::fabs(delta) <= (std::fabs(w) + 1) * 0x1p-50) return w;
    }
    if (std::isfinite(w) && std::fabs(pymath::exp_f64(w) * w - x) <= std::max(std::fabs(x), 1e-300) * 1e-13) return w;
    // Within a factor of about 1.002 of the largest double, e^w (w + 1)
    // overflows and Halley's step cannot be formed; W is still well defined
    // there, so solve w + ln w = ln x instead, where nothing overflows.
    if (!lower_branch && x > 1e300) return lambert_w_log_form(x);
    return std::unexpected(std::string("LambertW did not converge"));
}

} // namespace expr
