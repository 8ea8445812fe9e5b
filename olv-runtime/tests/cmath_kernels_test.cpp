// The complex kernels against CPython's cmath (committed table) on finite
// arguments: the same values and the same failure kinds.
#include "olv/runtime/pymath/cmath_kernels.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>

namespace {

using pymath::Complex;
using pymath::MathFailure;

std::int64_t ulps_apart(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) ? 0 : INT64_MAX;
    if (a == b) return std::signbit(a) == std::signbit(b) ? 0 : 1;
    auto ordered = [](double x) {
        std::int64_t bits = std::bit_cast<std::int64_t>(x);
        return bits < 0 ? INT64_MIN - bits : bits;
    };
    std::int64_t d = ordered(a) - ordered(b);
    return d < 0 ? -d : d;
}

// A kernel's outcome as two doubles or a failure kind.
struct Outcome {
    bool ok = true;
    MathFailure failure = MathFailure::Domain;
    double first = 0.0;
    double second = 0.0;
};

Outcome from(const pymath::ComplexResult& r) {
    if (!r) return {false, r.error()};
    return {true, MathFailure::Domain, r->real(), r->imag()};
}
Outcome from(Complex z) { return {true, MathFailure::Domain, z.real(), z.imag()}; }

Outcome run(const std::string& name, Complex z) {
    if (name == "exp") return from(pymath::c_exp(z));
    if (name == "log") return from(pymath::c_log(z));
    if (name == "log10") return from(pymath::c_log10(z));
    if (name == "sqrt") return from(pymath::c_sqrt(z));
    if (name == "sinh") return from(pymath::c_sinh(z));
    if (name == "cosh") return from(pymath::c_cosh(z));
    if (name == "tanh") return from(pymath::c_tanh(z));
    if (name == "asinh") return from(pymath::c_asinh(z));
    if (name == "acosh") return from(pymath::c_acosh(z));
    if (name == "acos") return from(pymath::c_acos(z));
    if (name == "atanh") return from(pymath::c_atanh(z));
    auto polar = pymath::c_polar(z);
    if (!polar) return {false, polar.error()};
    return {true, MathFailure::Domain, polar->first, polar->second};
}

std::string text(const Outcome& o) {
    if (!o.ok) return o.failure == MathFailure::Domain ? "domain" : "overflow";
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%a %a", o.first, o.second);
    return buffer;
}

// Each part within this many doubles of CPython's, or (for a part that is
// small beside the other one, where a cancellation inside the kernel decides
// its last bits) within a few ulps of the larger part.
constexpr std::int64_t part_tolerance_ulps = 4;

bool part_close(double got, double want, double other) {
    if (ulps_apart(got, want) <= part_tolerance_ulps) return true;
    double scale = std::max(std::fabs(want), std::fabs(other));
    return std::isfinite(scale) && std::fabs(got - want) <= part_tolerance_ulps * 0x1p-52 * scale;
}

// CPython runs the same formulas over the C library's exp, log, log1p, sinh,
// cosh and tanh; this system uses its own kernels for those, which differ
// from the C library's in the last bit on a small share of arguments (see
// kernels_test.cpp). Everything else (sqrt, hypot, atan2, sin, cos, tan,
// asinh) is the C library's on both sides, so most cases agree bit for bit.
// polar differs in a few last bits by design: CPython's cmath.polar takes the
// C library's hypot, while this system uses the compensated norm that
// math.hypot and abs of a complex number use.
TEST(CmathKernels, MatchCPythonOnFiniteArguments) {
    std::ifstream in(std::string(OLV_TEST_DATA) + "/cmath_cases.txt");
    ASSERT_TRUE(in) << "missing cmath_cases.txt";
    std::string line;
    int cases = 0;
    int exact = 0;
    int failures = 0;
    std::map<std::string, int> inexact_by_name;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name, re, im, first, second;
        fields >> name >> re >> im >> first >> second;
        Complex z{std::strtod(re.c_str(), nullptr), std::strtod(im.c_str(), nullptr)};
        Outcome got = run(name, z);
        ++cases;
        bool close;
        bool bitwise;
        if (first == "domain" || first == "overflow") {
            bitwise = close = text(got) == first;
        } else {
            double want1 = std::strtod(first.c_str(), nullptr);
            double want2 = std::strtod(second.c_str(), nullptr);
            bitwise = got.ok && ulps_apart(got.first, want1) == 0 && ulps_apart(got.second, want2) == 0;
            close = got.ok && part_close(got.first, want1, want2) && part_close(got.second, want2, want1);
        }
        if (bitwise) {
            ++exact;
            continue;
        }
        ++inexact_by_name[name];
        if (!close && ++failures <= 10)
            ADD_FAILURE() << name << "(" << re << ", " << im << ") = " << text(got) << ", CPython " << first << " "
                          << second;
    }
    EXPECT_GT(cases, 10000);
    EXPECT_EQ(failures, 0);
    EXPECT_GE(exact, cases * 99 / 100);
    std::printf("cmath kernels: %d of %d cases bit for bit as CPython\n", exact, cases);
    for (const auto& [name, count] : inexact_by_name)
        std::printf("  %s: %d within tolerance only\n", name.c_str(), count);
}

struct Edge {
    const char* what;
    Outcome got;
    const char* expected;
};

TEST(CmathKernels, EdgeCases) {
    const double pi = 3.141592653589793;
    char pi_text[64];
    std::snprintf(pi_text, sizeof pi_text, "0x0p+0 %a", pi);
    const Edge cases[] = {
        {"sqrt(-1)", from(pymath::c_sqrt({-1.0, 0.0})), "0x0p+0 0x1p+0"},
        {"sqrt(-1-0i)", from(pymath::c_sqrt({-1.0, -0.0})), "0x0p+0 -0x1p+0"},
        {"sqrt(0)", from(pymath::c_sqrt({0.0, 0.0})), "0x0p+0 0x0p+0"},
        {"sqrt(-0-0i)", from(pymath::c_sqrt({-0.0, -0.0})), "0x0p+0 -0x0p+0"},
        {"sqrt(4)", from(pymath::c_sqrt({4.0, 0.0})), "0x1p+1 0x0p+0"},
        {"exp(0)", from(pymath::c_exp({0.0, 0.0})), "0x1p+0 0x0p+0"},
        {"exp(710)", from(pymath::c_exp({710.0, 0.0})), "overflow"},
        {"log(0)", from(pymath::c_log({0.0, 0.0})), "domain"},
        {"log(-0-0i)", from(pymath::c_log({-0.0, -0.0})), "domain"},
        {"log(-1)", from(pymath::c_log({-1.0, 0.0})), pi_text},
        {"log10(100)", from(pymath::c_log10({100.0, 0.0})), "0x1p+1 0x0p+0"},
        {"log10(0)", from(pymath::c_log10({0.0, 0.0})), "domain"},
        {"atanh(1)", from(pymath::c_atanh({1.0, 0.0})), "domain"},
        {"atanh(-1)", from(pymath::c_atanh({-1.0, 0.0})), "domain"},
        {"atanh(1-0i)", from(pymath::c_atanh({1.0, -0.0})), "domain"},
        {"sinh(711)", from(pymath::c_sinh({711.0, 0.0})), "overflow"},
        {"cosh(-711+1i)", from(pymath::c_cosh({-711.0, 1.0})), "overflow"},
    };
    for (const Edge& c : cases) EXPECT_EQ(text(c.got), c.expected) << c.what;

    // cmath.exp(709 + 0i) does not overflow; cmath.log of a subnormal
    // stays finite.
    EXPECT_TRUE(pymath::c_exp({709.0, 0.0}).has_value());
    auto tiny_log = pymath::c_log({1e-320, 0.0});
    ASSERT_TRUE(tiny_log.has_value());
    EXPECT_NEAR(tiny_log->real(), -736.827240890974, 1e-12);

    // acos(2) and acos(2 - 0i) lie on the two sides of the branch cut.
    Complex above = pymath::c_acos({2.0, 0.0});
    Complex below = pymath::c_acos({2.0, -0.0});
    EXPECT_EQ(above.imag(), -1.3169578969248166);
    EXPECT_EQ(below.imag(), 1.3169578969248166);

    auto atanh2 = pymath::c_atanh({2.0, 0.0});
    auto atanh_minus2 = pymath::c_atanh({-2.0, 0.0});
    ASSERT_TRUE(atanh2 && atanh_minus2);
    EXPECT_NEAR(atanh2->real(), 0.5493061443340549, 1e-15);
    EXPECT_NEAR(atanh_minus2->real(), -0.5493061443340549, 1e-15);
    EXPECT_NEAR(atanh2->imag(), 1.5707963267948966, 1e-15);
}

TEST(CmathKernels, PolarAndPhase) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan_value = std::numeric_limits<double>::quiet_NaN();
    auto minus_one = pymath::c_polar({-1.0, 0.0});
    ASSERT_TRUE(minus_one);
    EXPECT_EQ(minus_one->first, 1.0);
    EXPECT_EQ(minus_one->second, 3.141592653589793);

    auto inf_nan = pymath::c_polar({inf, nan_value});
    ASSERT_TRUE(inf_nan);
    EXPECT_EQ(inf_nan->first, inf);
    EXPECT_TRUE(std::isnan(inf_nan->second));

    auto nan_one = pymath::c_polar({nan_value, 1.0});
    ASSERT_TRUE(nan_one);
    EXPECT_TRUE(std::isnan(nan_one->first));

    auto huge = pymath::c_polar({1.7e308, 1.7e308});
    ASSERT_FALSE(huge);
    EXPECT_EQ(huge.error(), MathFailure::Overflow);

    EXPECT_TRUE(std::isnan(pymath::c_phase({nan_value, 0.0})));
}

} // namespace
