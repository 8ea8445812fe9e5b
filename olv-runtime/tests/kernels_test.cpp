// The double kernels against MPFR (correct rounding) and against the C
// library, on a fixed pseudo-random sample plus the special points.
//
// Why the C library is not matched everywhere: glibc (x86-64) implements the
// same table-driven exp, log, log2 and pow, but on a machine with FMA it runs
// copies of them compiled with a*b+c contracted into fused multiply-adds
// wherever the compiler finds the pattern, while our kernels fuse only where
// the algorithm asks for an exactly rounded a*b+c (the build forbids any
// other contraction, so every machine prints the same digits). glibc's
// expm1 and log1p evaluate the fdlibm polynomial in a split (Estrin) order
// instead of fdlibm's Horner order, and its sinh, cosh and tanh inherit that
// and the contracted exp. Compiled with glibc's contraction and polynomial
// order, these sources agree with glibc bit for bit on tens of millions of
// arguments; as built here they differ only where the exact value lies so
// close to the midpoint between two doubles that the last rounding of either
// evaluation order may fall on either side. The tests check exactly that for
// the kernels whose error is dominated by their last rounding; sinh, cosh and
// tanh amplify the inner exp/expm1 difference, so for them only the rate of
// disagreement is bounded.
//
// The published log10, sinh, cosh and tanh are not within one ulp: log10
// multiplies a rounded log by a rounded 1/ln 10, and sinh, cosh and tanh lose
// up to about one more ulp in their combining formulas (glibc documents the
// same 2 ulp bounds). Their results are kept as the algorithms give them, so
// that every machine prints the same digits, and are tested to two ulps.
#include "olv/runtime/pymath/kernels.hpp"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();
constexpr double min_normal = std::numeric_limits<double>::min();
constexpr double min_sub = std::numeric_limits<double>::denorm_min();
constexpr double max_double = std::numeric_limits<double>::max();
constexpr int samples = 100000;

using MpfrUnary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// The exact value to 200 bits, in MPFR's wide exponent range so that nothing
// over- or underflows before the final rounding to a double.
class Exact {
public:
    Exact() { mpfr_inits2(200, value_, x_, y_, tmp_, nullptr); }
    ~Exact() { mpfr_clears(value_, x_, y_, tmp_, nullptr); }
    Exact(const Exact&) = delete;
    Exact& operator=(const Exact&) = delete;

    void unary(MpfrUnary f, double x) {
        mpfr_set_d(x_, x, MPFR_RNDN);
        f(value_, x_, MPFR_RNDN);
    }
    void pow(double x, double y) {
        mpfr_set_d(x_, x, MPFR_RNDN);
        mpfr_set_d(y_, y, MPFR_RNDN);
        mpfr_pow(value_, x_, y_, MPFR_RNDN);
    }
    // The correctly rounded double, subnormals included.
    double rounded() const { return mpfr_get_d(value_, MPFR_RNDN); }
    // Distance, in units of |a - b|, from the exact value to the midpoint of
    // the neighbouring doubles a and b.
    double from_midpoint(double a, double b) {
        mpfr_set_d(tmp_, a, MPFR_RNDN);
        mpfr_add_d(tmp_, tmp_, b, MPFR_RNDN);
        mpfr_div_2ui(tmp_, tmp_, 1, MPFR_RNDN);
        mpfr_sub(tmp_, value_, tmp_, MPFR_RNDN);
        return std::fabs(mpfr_get_d(tmp_, MPFR_RNDN) / (a - b));
    }

private:
    mpfr_t value_, x_, y_, tmp_;
};

bool same_double(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// a is at most n doubles away from b (zeros must agree in sign).
bool within_ulps(double a, double b, int n) {
    if (same_double(a, b)) return true;
    if (std::isnan(a) || std::isnan(b) || a == 0.0 || b == 0.0) return false;
    double up = b;
    double down = b;
    for (int i = 0; i < n; ++i) {
        up = std::nextafter(up, inf);
        down = std::nextafter(down, -inf);
        if (a == up || a == down) return true;
    }
    return false;
}

bool within_one_ulp(double a, double b) { return within_ulps(a, b, 1); }

std::string hex(double x) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%a", x);
    return buffer;
}

// A deterministic argument source: the raw 64-bit output of mt19937_64 is
// the same on every platform, unlike the standard distributions.
class Sampler {
public:
    explicit Sampler(std::uint64_t seed) : rng_(seed) {}
    std::uint64_t bits() { return rng_(); }
    // Any finite double, all exponents equally likely.
    double any_finite() {
        for (;;) {
            double x = std::bit_cast<double>(rng_());
            if (std::isfinite(x)) return x;
        }
    }
    double positive_finite() { return std::fabs(any_finite()); }
    // Uniform in [lo, hi).
    double uniform(double lo, double hi) {
        double u = static_cast<double>(rng_() >> 11) * 0x1p-53;
        return lo + (hi - lo) * u;
    }
    // 1 + t with |t| < width, t spread over many binades.
    double near(double centre, double width) {
        double magnitude = std::ldexp(uniform(0.5, 1.0), -static_cast<int>(rng_() % 50)) * width;
        return centre + ((rng_() & 1) != 0 ? magnitude : -magnitude);
    }

private:
    std::mt19937_64 rng_;
};

struct UnaryCase {
    const char* name;
    double (*ours)(double);
    double (*libm)(double);
    MpfrUnary mpfr;
    // Arguments in the region where the function is not trivially 0, 1 or
    // infinite.
    double (*interesting)(Sampler&);
    // Largest distance from the correctly rounded value, in doubles.
    int max_ulps;
    // Largest distance from the midpoint (see Exact::from_midpoint) at which
    // a disagreement with the C library is accepted; 0 when the disagreements
    // are inherited from inner kernels and only their rate is bounded.
    double libm_midpoint_tolerance;
};

// Largest share of the sample on which a kernel with inherited differences
// may disagree with the C library.
constexpr double inherited_disagreement_rate = 0.02;

std::vector<double> special_points() {
    return {0.0,
            -0.0,
            min_sub,
            -min_sub,
            3 * min_sub,
            min_normal - min_sub,
            -(min_normal - min_sub),
            min_normal,
            -min_normal,
            0x1p-1000,
            0x1p-60,
            -0x1p-60,
            0x1p-30,
            -0x1p-30,
            1e-300,
            0.5,
            -0.5,
            1.0,
            -1.0,
            std::nextafter(1.0, 0.0),
            std::nextafter(1.0, 2.0),
            std::nextafter(-1.0, 0.0),
            std::nextafter(-1.0, -2.0),
            2.0,
            10.0,
            22.0,
            -22.0,
            0.34657359027997264, // ln2/2
            1.0397207708399179, // 3 ln2/2
            38.816242111356935, // 56 ln2
            -38.816242111356935,
            709.782712893384,
            std::nextafter(709.782712893384, 0.0),
            std::nextafter(709.782712893384, 1000.0),
            710.4758600739439,
            std::nextafter(710.4758600739439, 1000.0),
            -708.3964185322641,
            -709.0895657128241,
            -745.1332191019411,
            -745.1332191019412,
            -746.0,
            1e10,
            -1e10,
            max_double,
            -max_double,
            inf,
            -inf,
            nan_value};
}

std::vector<double> unary_arguments(const UnaryCase& c) {
    std::vector<double> xs = special_points();
    Sampler sampler(0x5eed0001);
    for (int i = 0; i < samples; ++i) {
        switch (i % 4) {
        case 0: xs.push_back(sampler.any_finite()); break;
        case 1:
            xs.push_back(sampler.near(0.0, 1.0)); // tiny to moderate, both signs
            break;
        default: xs.push_back(c.interesting(sampler)); break;
        }
    }
    return xs;
}

double positive_or_near_one(Sampler& s) { return (s.bits() & 1) != 0 ? s.positive_finite() : s.near(1.0, 0.1); }

const UnaryCase unary_cases[] = {
    {"exp", pymath::exp_f64, [](double x) { return std::exp(x); }, mpfr_exp,
     [](Sampler& s) { return s.uniform(-746.0, 710.0); }, 1, 0.02},
    {"log", pymath::log_f64, [](double x) { return std::log(x); }, mpfr_log, positive_or_near_one, 1, 0.03},
    {"log2", pymath::log2_f64, [](double x) { return std::log2(x); }, mpfr_log2, positive_or_near_one, 1, 0.06},
    {"log10", num::log10_f64, [](double x) { return std::log10(x); }, mpfr_log10, positive_or_near_one, 2, 0.03},
    {"log1p", expr::log1p, [](double x) { return std::log1p(x); }, mpfr_log1p,
     [](Sampler& s) { return (s.bits() & 1) != 0 ? s.near(-1.0, 0.5) : s.positive_finite(); }, 1, 0.25},
    {"expm1", pymath::expm1_f64, [](double x) { return std::expm1(x); }, mpfr_expm1,
     [](Sampler& s) { return s.uniform(-40.0, 710.0); }, 1, 0.25},
    {"sinh", pymath::sinh_f64, [](double x) { return std::sinh(x); }, mpfr_sinh,
     [](Sampler& s) { return s.uniform(-711.0, 711.0); }, 2, 0.0},
    {"cosh", pymath::cosh_f64, [](double x) { return std::cosh(x); }, mpfr_cosh,
     [](Sampler& s) { return s.uniform(-711.0, 711.0); }, 2, 0.0},
    {"tanh", pymath::tanh_f64, [](double x) { return std::tanh(x); }, mpfr_tanh,
     [](Sampler& s) { return s.uniform(-20.0, 20.0); }, 2, 0.0},
};

class UnaryKernel : public ::testing::TestWithParam<UnaryCase> {};

TEST_P(UnaryKernel, WithinOneUlpOfCorrectRoundingAndAgreesWithLibm) {
    const UnaryCase& c = GetParam();
    Exact exact;
    int failures = 0;
    int libm_disagreements = 0;
    double worst_midpoint_distance = 0.0;
    for (double x : unary_arguments(c)) {
        double ours = c.ours(x);
        exact.unary(c.mpfr, x);
        double expected = exact.rounded();
        if (!within_ulps(ours, expected, c.max_ulps) && ++failures <= 5)
            ADD_FAILURE() << c.name << "(" << hex(x) << ") = " << hex(ours) << ", correctly rounded " << hex(expected);

        double libm = c.libm(x);
        if (same_double(ours, libm)) continue;
        ++libm_disagreements;
        if (c.libm_midpoint_tolerance == 0.0) {
            if (!within_ulps(libm, expected, c.max_ulps) && ++failures <= 5)
                ADD_FAILURE() << c.name << "(" << hex(x) << "): the C library's " << hex(libm)
                              << " is outside the bound, correctly rounded " << hex(expected);
            continue;
        }
        double distance = within_one_ulp(ours, libm) ? exact.from_midpoint(ours, libm) : inf;
        worst_midpoint_distance = std::max(worst_midpoint_distance, distance);
        if (distance > c.libm_midpoint_tolerance && ++failures <= 5)
            ADD_FAILURE() << c.name << "(" << hex(x) << ") = " << hex(ours) << ", C library " << hex(libm)
                          << ", exact value " << distance << " ulp from their midpoint";
    }
    EXPECT_EQ(failures, 0);
    EXPECT_LE(libm_disagreements, inherited_disagreement_rate * samples);
    std::printf("%s: %d disagreements with the C library, worst %.4f ulp from the midpoint\n", c.name,
                libm_disagreements, worst_midpoint_distance);
}

INSTANTIATE_TEST_SUITE_P(Kernels, UnaryKernel, ::testing::ValuesIn(unary_cases),
                         [](const auto& info) { return std::string(info.param.name); });

bool is_signaling_nan(double x) {
    return std::isnan(x) && (std::bit_cast<std::uint64_t>(x) & 0x0008000000000000ull) == 0;
}

std::vector<std::pair<double, double>> pow_arguments() {
    std::vector<std::pair<double, double>> args;
    const double xs[] = {0.0,
                         -0.0,
                         min_sub,
                         -min_sub,
                         min_normal,
                         0.5,
                         -0.5,
                         1.0,
                         -1.0,
                         2.0,
                         -2.0,
                         10.0,
                         -3.0,
                         max_double,
                         -max_double,
                         inf,
                         -inf,
                         nan_value,
                         std::nextafter(1.0, 2.0),
                         std::nextafter(1.0, 0.0)};
    const double ys[] = {0.0,    -0.0,   0.5,     -0.5,  1.0,    -1.0,   2.0,     3.0, -3.0, 1.5,      1e-70,
                         -1e-70, 0x1p63, -0x1p63, 1e300, -1e300, 1075.0, -1075.0, inf, -inf, nan_value};
    for (double x : xs)
        for (double y : ys) args.emplace_back(x, y);

    Sampler s(0x5eed0002);
    for (int i = 0; i < samples; ++i) {
        double x;
        double y;
        switch (i % 5) {
        case 0: // anything
            x = s.any_finite();
            y = s.any_finite();
            break;
        case 1: { // results spread over the whole range
            x = s.positive_finite();
            double log2x = std::log2(x);
            y = log2x == 0.0 ? s.uniform(-10, 10) : s.uniform(-1074.0, 1024.0) / log2x;
            break;
        }
        case 2: // integer powers, negative bases included
            x = s.uniform(-40.0, 40.0);
            y = std::round(s.uniform(-200.0, 200.0));
            break;
        case 3: // halves and quarter powers of positive bases
            x = s.positive_finite();
            y = std::round(s.uniform(-8.0, 8.0)) / 4.0;
            break;
        default: // bases near 1 with large exponents
            x = s.near(1.0, 0.01);
            y = s.uniform(-1e6, 1e6);
            break;
        }
        args.emplace_back(x, y);
    }
    return args;
}

TEST(Pow, WithinOneUlpOfCorrectRoundingAndAgreesWithLibm) {
    Exact exact;
    int failures = 0;
    int libm_disagreements = 0;
    double worst_midpoint_distance = 0.0;
    for (auto [x, y] : pow_arguments()) {
        double ours = pymath::pow_f64(x, y);
        exact.pow(x, y);
        double expected = exact.rounded();
        if (!within_one_ulp(ours, expected) && ++failures <= 5)
            ADD_FAILURE() << "pow(" << hex(x) << ", " << hex(y) << ") = " << hex(ours) << ", correctly rounded "
                          << hex(expected);
        if (is_signaling_nan(x) || is_signaling_nan(y))
            continue; // glibc lets a signalling NaN through even for x^0 and 1^y
        double libm = std::pow(x, y);
        if (same_double(ours, libm)) continue;
        ++libm_disagreements;
        double distance = within_one_ulp(ours, libm) ? exact.from_midpoint(ours, libm) : inf;
        worst_midpoint_distance = std::max(worst_midpoint_distance, distance);
        if (distance > 0.03 && ++failures <= 5)
            ADD_FAILURE() << "pow(" << hex(x) << ", " << hex(y) << ") = " << hex(ours) << ", C library " << hex(libm)
                          << ", exact value " << distance << " ulp from their midpoint";
    }
    EXPECT_EQ(failures, 0);
    std::printf("pow: %d disagreements with the C library, worst %.4f ulp from the midpoint\n", libm_disagreements,
                worst_midpoint_distance);
}

// IEEE results at the edges, bit for bit (signs of zeros, infinities, NaN).
struct EdgeCase {
    const char* name;
    double (*f)(double);
    double x;
    double expected;
};

const EdgeCase edge_cases[] = {
    {"exp", pymath::exp_f64, -inf, 0.0},
    {"exp", pymath::exp_f64, inf, inf},
    {"exp", pymath::exp_f64, 710.0, inf},
    {"exp", pymath::exp_f64, -1000.0, 0.0},
    {"exp", pymath::exp_f64, -0.0, 1.0},
    {"exp", pymath::exp_f64, 709.0, 8.218407461554972e307},
    {"exp", pymath::exp_f64, -745.0, 5e-324},
    {"log", pymath::log_f64, 0.0, -inf},
    {"log", pymath::log_f64, -0.0, -inf},
    {"log", pymath::log_f64, -1.0, nan_value},
    {"log", pymath::log_f64, inf, inf},
    {"log", pymath::log_f64, 1.0, 0.0},
    {"log", pymath::log_f64, min_sub, -744.4400719213812},
    {"log2", pymath::log2_f64, 0.0, -inf},
    {"log2", pymath::log2_f64, -2.0, nan_value},
    {"log2", pymath::log2_f64, 0x1p-1074, -1074.0},
    {"log2", pymath::log2_f64, 1024.0, 10.0},
    {"log10", num::log10_f64, 0.0, -inf},
    {"log10", num::log10_f64, -0.0, -inf},
    {"log10", num::log10_f64, -1.0, nan_value},
    {"log10", num::log10_f64, 1000.0, 3.0},
    {"log10", num::log10_f64, 1e-300, -300.0},
    {"log10", num::log10_f64, 1e22, 22.0},
    {"log1p", expr::log1p, -1.0, -inf},
    {"log1p", expr::log1p, -2.0, nan_value},
    {"log1p", expr::log1p, -0.0, -0.0},
    {"log1p", expr::log1p, inf, inf},
    {"expm1", pymath::expm1_f64, -0.0, -0.0},
    {"expm1", pymath::expm1_f64, -inf, -1.0},
    {"expm1", pymath::expm1_f64, 1e-10, 1.00000000005e-10},
    {"expm1", pymath::expm1_f64, 710.0, inf},
    {"expm1", pymath::expm1_f64, -50.0, -1.0},
    {"sinh", pymath::sinh_f64, -0.0, -0.0},
    {"sinh", pymath::sinh_f64, -inf, -inf},
    {"sinh", pymath::sinh_f64, 710.4758600739439, 1.7976931348621744e308},
    {"sinh", pymath::sinh_f64, -711.0, -inf},
    {"cosh", pymath::cosh_f64, -0.0, 1.0},
    {"cosh", pymath::cosh_f64, -inf, inf},
    {"cosh", pymath::cosh_f64, 711.0, inf},
    {"tanh", pymath::tanh_f64, -0.0, -0.0},
    {"tanh", pymath::tanh_f64, -inf, -1.0},
    {"tanh", pymath::tanh_f64, 30.0, 1.0},
    {"tanh", pymath::tanh_f64, nan_value, nan_value},
};

TEST(KernelEdges, IeeeResults) {
    for (const EdgeCase& c : edge_cases)
        EXPECT_TRUE(same_double(c.f(c.x), c.expected))
            << c.name << "(" << hex(c.x) << ") = " << hex(c.f(c.x)) << ", expected " << hex(c.expected);
}

struct PowEdge {
    double x, y, expected;
};

TEST(KernelEdges, PowSpecialCases) {
    const PowEdge cases[] = {
        {nan_value, 0.0, 1.0},    {nan_value, -0.0, 1.0},     {1.0, nan_value, 1.0},
        {1.0, inf, 1.0},          {-1.0, inf, 1.0},           {-1.0, -inf, 1.0},
        {0.5, inf, 0.0},          {2.0, -inf, 0.0},           {2.0, inf, inf},
        {0.5, -inf, inf},         {-8.0, 1.0 / 3, nan_value}, {-2.0, 0.5, nan_value},
        {-2.0, 3.0, -8.0},        {-2.0, 2.0, 4.0},           {-0.0, 3.0, -0.0},
        {-0.0, -3.0, -inf},       {0.0, -2.0, inf},           {-0.0, 2.0, 0.0},
        {-inf, 3.0, -inf},        {-inf, -3.0, -0.0},         {-inf, 2.0, inf},
        {2.0, 1024.0, inf},       {2.0, -1075.0, 0.0},        {-2.0, 1025.0, -inf},
        {-2.0, -1075.0, -0.0},    {2.0, -1074.0, min_sub},    {10.0, 22.0, 1e22},
        {4.0, 0.5, 2.0},          {2.0, 0x1p63, inf},         {0.5, 0x1p63, 0.0},
        {max_double, 1e-70, 1.0},
    };
    for (const PowEdge& c : cases)
        EXPECT_TRUE(same_double(pymath::pow_f64(c.x, c.y), c.expected))
            << "pow(" << hex(c.x) << ", " << hex(c.y) << ") = " << hex(pymath::pow_f64(c.x, c.y)) << ", expected "
            << hex(c.expected);
}

} // namespace
