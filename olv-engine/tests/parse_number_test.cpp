#include "olv/runtime/py/parse_number.hpp"

#include "olv/engine/engine.hpp"
#include "../../olv-runtime/tests/numeric_fixture.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

// Decimal exponents at and beyond the 64-bit range, with leading digits that
// move the decimal point; beside them the edges of the double range, where
// the value must still read exactly. The values are CPython's float().
struct ExponentCase {
    const char* text;
    double want;
};

const ExponentCase exponent_cases[] = {
    {"10e9223372036854775807", inf},
    {"0.01e-9223372036854775807", 0.0},
    {"-10e9223372036854775807", -inf},
    {"-0.01e-9223372036854775807", -0.0},
    {"1e9223372036854775807", inf},
    {"0.1e-9223372036854775807", 0.0},
    {"123.456e9223372036854775806", inf},
    {"0.000001e-9223372036854775807", 0.0},
    {"100e-9223372036854775807", 0.0},
    {"1e9223372036854775808", inf},
    {"0.01e-9223372036854775808", 0.0},
    {"0e9223372036854775807", 0.0},
    {"1_0e9_223_372_036_854_775_807", inf},
    {"1e308", 1e308},
    {"0.1e309", 1e308},
    {"10e307", 1e308},
    {"1e309", inf},
    {"10e308", inf},
    {"1.7976931348623157e308", 1.7976931348623157e308},
    {"1.7976931348623158e308", 1.7976931348623157e308},
    {"1.7976931348623159e308", inf},
    {"5e-324", 5e-324},
    {"2.4703282292062328e-324", 5e-324},
    {"2.4703282292062327e-324", 0.0},
};

TEST(ParseNumber, HugeDecimalExponentsSaturate) {
    for (const ExponentCase& c : exponent_cases) {
        const auto got = py::parse_float(c.text);
        ASSERT_TRUE(got) << c.text;
        EXPECT_TRUE(numeric_fixture::same_double(*got, c.want)) << c.text << " gave " << *got;

        // The request readers share the float() reader; "_" is not theirs.
        if (std::string(c.text).find('_') != std::string::npos) continue;
        const auto strict = engine::parse_decimal(c.text);
        ASSERT_TRUE(strict) << c.text;
        EXPECT_TRUE(numeric_fixture::same_double(*strict, c.want)) << c.text << " (strict) gave " << *strict;
        const auto split = engine::split_value_unit(engine::InputValue::Str{std::string(c.text) + " Pa"}, "Pa");
        ASSERT_TRUE(split) << c.text;
        EXPECT_TRUE(numeric_fixture::same_double(split->first, c.want)) << c.text << " Pa gave " << split->first;
        EXPECT_EQ(split->second, "Pa");
    }
}

} // namespace
