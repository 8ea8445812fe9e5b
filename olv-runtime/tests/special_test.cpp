// gamma and lgamma against CPython's math module (committed table), the
// shared norm against MPFR, and sinpi at its exact points.
#include "olv/runtime/pymath/special.hpp"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();

std::string hex(double x) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%a", x);
    return buffer;
}

// Distance in doubles between a and b (both finite or both the same
// infinity or NaN; otherwise "far").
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

std::string describe(const pymath::MathResult& r) {
    if (r) return hex(*r);
    return r.error() == pymath::MathFailure::Domain ? "domain" : "overflow";
}

// gamma and lgamma are the Lanczos formulas over this system's exp, pow and
// log; CPython evaluates the same formulas over the C library's. The two
// agree bit for bit except where those inner kernels differ in their last
// bit (see kernels_test.cpp), which moves the result by an ulp or two, or
// more in relative terms where lgamma passes near its zeros at 1 and 2 and
// its value comes from cancellation; there the difference is bounded in
// absolute terms by the size of the cancelling terms.
TEST(GammaTable, MatchesCPython) {
    std::ifstream in(std::string(OLV_TEST_DATA) + "/gamma_cases.txt");
    ASSERT_TRUE(in) << "missing gamma_cases.txt";
    std::string line;
    int cases = 0;
    int exact = 0;
    int failures = 0;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name, arg, expected;
        fields >> name >> arg >> expected;
        double x = std::strtod(arg.c_str(), nullptr);
        pymath::MathResult got = name == "gamma" ? pymath::gamma(x) : pymath::lgamma(x);
        ++cases;
        std::string text = describe(got);
        bool is_failure = expected == "domain" || expected == "overflow";
        double want = is_failure ? 0.0 : std::strtod(expected.c_str(), nullptr);
        if (is_failure ? text == expected : (got && ulps_apart(*got, want) == 0)) {
            ++exact;
            continue;
        }
        bool close = false;
        if (got && !is_failure) {
            double scale = name == "lgamma" ? std::fabs(x * std::log(std::fabs(x))) + 1.0 : 0.0;
            close = ulps_apart(*got, want) <= 2 || std::fabs(*got - want) <= 0x1p-51 * scale;
        }
        if (!close && ++failures <= 10)
            ADD_FAILURE() << name << "(" << arg << ") = " << text << ", CPython " << expected;
    }
    EXPECT_GT(cases, 5000);
    EXPECT_EQ(failures, 0);
    // Nearly every case is bit for bit; a drop means a changed formula.
    EXPECT_GE(exact, cases * 995 / 1000);
    std::printf("gamma/lgamma: %d of %d cases bit for bit as CPython\n", exact, cases);
}

struct GammaEdge {
    const char* what;
    pymath::MathResult got;
    pymath::MathResult expected;
};

TEST(Gamma, EdgeCases) {
    using pymath::MathFailure;
    const auto domain = std::unexpected(MathFailure::Domain);
    const auto overflow = std::unexpected(MathFailure::Overflow);
    const GammaEdge cases[] = {
        {"gamma(5)", pymath::gamma(5.0), 24.0},
        {"gamma(23)", pymath::gamma(23.0), 1124000727777607680000.0},
        {"gamma(0)", pymath::gamma(0.0), domain},
        {"gamma(-0)", pymath::gamma(-0.0), domain},
        {"gamma(-3)", pymath::gamma(-3.0), domain},
        {"gamma(-inf)", pymath::gamma(-inf), domain},
        {"gamma(inf)", pymath::gamma(inf), inf},
        {"gamma(172)", pymath::gamma(172.0), overflow},
        {"gamma(1e-320)", pymath::gamma(1e-320), overflow},
        {"gamma(-200.5)", pymath::gamma(-200.5), -0.0},
        {"gamma(-201.5)", pymath::gamma(-201.5), 0.0},
        {"lgamma(1)", pymath::lgamma(1.0), 0.0},
        {"lgamma(2)", pymath::lgamma(2.0), 0.0},
        {"lgamma(0)", pymath::lgamma(0.0), domain},
        {"lgamma(-4)", pymath::lgamma(-4.0), domain},
        {"lgamma(-inf)", pymath::lgamma(-inf), inf},
        {"lgamma(1e308)", pymath::lgamma(1e308), overflow},
    };
    for (const GammaEdge& c : cases) EXPECT_EQ(describe(c.got), describe(c.expected)) << c.what;
    EXPECT_TRUE(std::isnan(*pymath::gamma(nan_value)));
    EXPECT_TRUE(std::isnan(*pymath::lgamma(nan_value)));
    EXPECT_NEAR(*pymath::gamma(0.5), 1.7724538509055159, 4e-16);
    EXPECT_EQ(*pymath::lgamma(-0.5), 1.265512123484645);
}

TEST(Sinpi, ExactAtIntegersAndHalves) {
    struct Case {
        double x, expected;
    };
    const Case cases[] = {{0.0, 0.0},
                          {-0.0, -0.0},
                          {0.5, 1.0},
                          {1.0, 0.0},
                          {1.5, -1.0},
                          {2.0, 0.0},
                          {-0.5, -1.0},
                          {-1.5, 1.0},
                          {-1.0, -0.0},
                          {2.5, 1.0},
                          {1e300, 0.0},
                          {-3.5, 1.0},
                          {0.25, std::cos(3.141592653589793 * -0.25)}};
    for (const Case& c : cases)
        EXPECT_EQ(ulps_apart(pymath::sinpi(c.x), c.expected), 0) << "sinpi(" << c.x << ") = " << pymath::sinpi(c.x);
}

TEST(LanczosSum, BothEvaluationOrdersMeetAtFive) {
    // The sum switches from powers of a to powers of 1/a at 5; the two must
    // agree there to within rounding.
    double below = pymath::lanczos_sum(std::nextafter(5.0, 0.0));
    double at = pymath::lanczos_sum(5.0);
    EXPECT_LE(std::fabs(below - at), 8 * 0x1p-52 * at);
}

// The norm is within one ulp of the correctly rounded sqrt(x^2 + y^2) over
// the whole range, subnormals and near-overflow values included.
TEST(Hypot, WithinOneUlpOfCorrectRounding) {
    mpfr_t x, y, r;
    mpfr_inits2(200, x, y, r, nullptr);
    std::mt19937_64 rng(0x5eed0003);
    int failures = 0;
    for (int i = 0; i < 100000; ++i) {
        double a = std::bit_cast<double>(rng());
        double b = (i % 3 == 0) ? std::ldexp(a, -static_cast<int>(rng() % 60)) : std::bit_cast<double>(rng());
        if (!std::isfinite(a) || !std::isfinite(b)) continue;
        mpfr_set_d(x, a, MPFR_RNDN);
        mpfr_set_d(y, b, MPFR_RNDN);
        mpfr_hypot(r, x, y, MPFR_RNDN);
        double expected = mpfr_get_d(r, MPFR_RNDN);
        double got = pymath::hypot_f64(a, b);
        if (ulps_apart(got, expected) > 1 && ++failures <= 5)
            ADD_FAILURE() << "hypot(" << hex(a) << ", " << hex(b) << ") = " << hex(got) << ", correctly rounded "
                          << hex(expected);
    }
    mpfr_clears(x, y, r, nullptr);
    EXPECT_EQ(failures, 0);
}

TEST(Hypot, SpecialValues) {
    EXPECT_EQ(pymath::hypot_f64(3.0, 4.0), 5.0);
    EXPECT_EQ(pymath::hypot_f64(-3.0, 0.0), 3.0);
    EXPECT_EQ(pymath::hypot_f64(inf, nan_value), inf);
    EXPECT_EQ(pymath::hypot_f64(nan_value, -inf), inf);
    EXPECT_TRUE(std::isnan(pymath::hypot_f64(nan_value, 1.0)));
    EXPECT_EQ(ulps_apart(pymath::hypot_f64(0.0, -0.0), 0.0), 0);
    EXPECT_EQ(pymath::hypot_f64(1e308, 1e308), 1.4142135623730952e308);
    EXPECT_EQ(pymath::hypot_f64(1.7976931348623157e308, 1.7976931348623157e308), inf);
    EXPECT_EQ(pymath::hypot_f64(3e-320, 4e-320), 5e-320);
}

} // namespace
