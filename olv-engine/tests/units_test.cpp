/*
 * Checks the exact rational arithmetic, the rational text reader and the unit text parser that the
 * engine uses to bring input values to SI. A parsed unit carries eight rational exponents, a
 * factor and an offset, and a value converts as v * factor + offset. Accepted texts are table rows
 * run through one parameterized test that compares these three parts, and refused texts go through
 * a second one that compares the whole message. Plain tests cover what a row cannot show: the
 * length limit, temperature readings, the range of the factor and the quantity kinds read from a
 * data file. Factors are compared to the bit unless a row or case allows for rounding.
 */
#include "olv/engine/units.hpp"

#include "olv/engine/json.hpp"

#include "param_names.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

// Writes the pair as stored and does not shorten whole numbers, so an exponent of three prints as
// 3/1.
void PrintTo(const units::Rational& r, std::ostream* os) { *os << r.num << "/" << r.den; }

// Prints the exponents in index order between brackets, so a speed reads [0/1 1/1 -1/1 0/1 0/1 0/1
// 0/1 0/1]. The position alone tells which base unit an exponent belongs to.
void PrintTo(const units::Dim& d, std::ostream* os) {
    *os << "[";
    for (std::size_t k = 0; k < units::Dim::count; ++k) {
        *os << (k ? " " : "");
        PrintTo(d.exponents[k], os);
    }
    *os << "]";
}

namespace {

using Ints = std::array<int, units::Dim::count>;
// Denominators for whole exponents, used wherever a row gives none. The ones are written out one
// by one because std::array fills entries left out with 0; if Dim::count grew, the new entry would
// be a zero denominator until a 1 is added here.
constexpr Ints ones{1, 1, 1, 1, 1, 1, 1, 1};

// Pairs num[k] with den[k] to build the expected dimension. The pairs do not pass through
// Rational::make, so the caller must give them in lowest terms with the sign on the numerator: a
// square root of a metre is 1 over 1, 2, never 2 over 4.
units::Dim make_dim(const Ints& num, const Ints& den = ones) {
    units::Dim d;
    for (std::size_t k = 0; k < units::Dim::count; ++k) d.exponents[k] = units::Rational{num[k], den[k]};
    return d;
}

// Exponents in the order kg, m, s, A, K, mol, cd, rad.
constexpr Ints none{0, 0, 0, 0, 0, 0, 0, 0};
constexpr Ints kM{0, 1, 0, 0, 0, 0, 0, 0};
constexpr Ints m2{0, 2, 0, 0, 0, 0, 0, 0};
constexpr Ints m3{0, 3, 0, 0, 0, 0, 0, 0};
constexpr Ints kg{1, 0, 0, 0, 0, 0, 0, 0};
constexpr Ints kS{0, 0, 1, 0, 0, 0, 0, 0};
// Negative exponents stand for division; a frequency is the second to the power -1 and has no
// angle in it.
constexpr Ints per_s{0, 0, -1, 0, 0, 0, 0, 0};
constexpr Ints speed{0, 1, -1, 0, 0, 0, 0, 0};
constexpr Ints accel{0, 1, -2, 0, 0, 0, 0, 0};
// Kilogram times acceleration: the row of accel with 1 added for kg. Pressure, energy and power
// below follow from this one.
constexpr Ints force{1, 1, -2, 0, 0, 0, 0, 0};
// Force over area: the metre exponent is 1 - 2 = -1, the others stay as in force.
constexpr Ints pressure{1, -1, -2, 0, 0, 0, 0, 0};
// Force times length: the metre exponent is 1 + 1 = 2. A torque such as N*m has the same
// exponents, so the two cannot be told apart by dimension.
constexpr Ints energy{1, 2, -2, 0, 0, 0, 0, 0};
// Energy per second, so the exponent of s goes from -2 to -3.
constexpr Ints power_exponents{1, 2, -3, 0, 0, 0, 0, 0};
constexpr Ints kK{0, 0, 0, 0, 1, 0, 0, 0};
// Angle is a dimension of its own here, not a pure number. That is why rpm and Hz differ in the
// tables: both have s to the -1, but rpm also has rad to the 1.
constexpr Ints rad{0, 0, 0, 0, 0, 0, 0, 1};
// Power over current squared: the power row with -2 for the ampere.
constexpr Ints resistance{1, 2, -3, -2, 0, 0, 0, 0};
// The reciprocal of resistance, so each exponent is that of resistance with its sign turned.
constexpr Ints conductance{-1, -2, 3, 2, 0, 0, 0, 0};

// ---------------------------------------------------------------------------
// Rational

TEST(Rational, MakeReducesAndMovesTheSignToTheNumerator) {
    struct Case {
        std::int64_t num, den, want_num, want_den;
    };
    // Zero has the single form 0/1 whatever its denominator was, which lets equality work on the
    // stored pair. The rows with INT64_MIN fix the order of steps: -2^63 over -2^63 is 1/1, yet
    // neither number can be negated in 64 bits, so the common divisor has to go before the sign is
    // moved.
    const Case cases[] = {
        {4, 6, 2, 3},
        {3, -6, -1, 2},
        {-3, -6, 1, 2},
        {0, 5, 0, 1},
        {0, -7, 0, 1},
        {7, 1, 7, 1},
        {INT64_MIN, 2, INT64_MIN / 2, 1},
        {INT64_MAX, INT64_MAX, 1, 1},
        {INT64_MIN, INT64_MIN, 1, 1},
        {-5, 1, -5, 1},
    };
    for (const Case& c : cases) {
        auto r = units::Rational::make(c.num, c.den);
        // The result is dereferenced on the next line, so a missing value must end the test here.
        // This also skips the rows after it.
        ASSERT_TRUE(r) << c.num << "/" << c.den;
        EXPECT_EQ(*r, (units::Rational{c.want_num, c.want_den})) << c.num << "/" << c.den;
    }
}

// Two causes of refusal: a denominator of zero, even under a zero numerator, and a result whose
// numerator or denominator would be 2^63, one more than INT64_MAX.
TEST(Rational, MakeRefusesZeroDenominatorAndUnrepresentableResults) {
    EXPECT_FALSE(units::Rational::make(1, 0));
    EXPECT_FALSE(units::Rational::make(0, 0));
    // The sign cannot move onto a numerator or denominator of -2^63.
    EXPECT_FALSE(units::Rational::make(INT64_MIN, -1));
    EXPECT_FALSE(units::Rational::make(1, INT64_MIN));
}

TEST(Rational, ArithmeticIsExactAndReduced) {
    // Operands are written in lowest terms, and the expected values are too, so a sum or product
    // left unreduced would show: 1/2 times -2/3 is -2/6 before it becomes -1/3.
    const units::Rational half{1, 2}, third{1, 3}, minus_two_thirds{-2, 3};
    EXPECT_EQ(half.plus(third), (units::Rational{5, 6}));
    EXPECT_EQ(half.minus(third), (units::Rational{1, 6}));
    EXPECT_EQ(half.times(minus_two_thirds), (units::Rational{-1, 3}));
    EXPECT_EQ(half.plus(half), (units::Rational{1, 1}));
    // A difference of zero must come back as 0/1 and not as 0/3 or 0/9.
    EXPECT_EQ(third.minus(third), (units::Rational{0, 1}));
    // Two negative operands give a positive result, and 6/6 reduces to 1/1.
    EXPECT_EQ(minus_two_thirds.times(units::Rational{-3, 2}), (units::Rational{1, 1}));
    // A default-built rational is zero in the same reduced form that arithmetic gives.
    EXPECT_EQ(units::Rational{}, (units::Rational{0, 1}));
}

// Covers both ends of the 64-bit range and the denominator as well as the numerator. A wrapped
// exponent would be a wrong dimension that looks valid, so no value is given at all.
TEST(Rational, OverflowGivesNoneInsteadOfWrapping) {
    const units::Rational big{INT64_MAX, 1};
    EXPECT_FALSE(big.plus(units::Rational{1, 1}));
    EXPECT_FALSE(big.times(units::Rational{2, 1}));
    EXPECT_FALSE((units::Rational{INT64_MIN, 1}).minus(units::Rational{1, 1}));
    // The denominator would be twice INT64_MAX, and with a numerator of 1 nothing cancels.
    EXPECT_FALSE((units::Rational{1, INT64_MAX}).times(units::Rational{1, 2}));
    // Intermediate products beyond 64 bits are fine when the reduced result fits.
    EXPECT_EQ(big.times(units::Rational{1, INT64_MAX}), (units::Rational{1, 1}));
    // With M = 2^63 - 1, cross-multiplying gives 2M over M squared, and the denominator needs
    // about 126 bits. Dividing both by M leaves 2/M, which fits; M is odd, so the 2 does not
    // cancel further.
    EXPECT_EQ((units::Rational{1, INT64_MAX}).plus(units::Rational{1, INT64_MAX}), (units::Rational{2, INT64_MAX}));
}

// ---------------------------------------------------------------------------
// parse_rational

TEST(ParseRational, ReadsIntegersFractionsAndDecimals) {
    struct Case {
        const char* text;
        std::int64_t num, den;
    };
    // A decimal is read as its joined digits over a power of ten and then reduced: "2.5" is 25/10,
    // so 5/2. A digit may be missing on one side of the point, but not on both. The lowest 64-bit
    // integer must read although its magnitude does not fit a signed 64-bit number. Eighteen
    // decimals still fit, since 10^18 is below 2^63.
    const Case cases[] = {
        {"0", 0, 1},
        {"-3", -3, 1},
        {"+7", 7, 1},
        {"  -2\t", -2, 1},
        {"4/6", 2, 3},
        {"3/-6", -1, 2},
        {"-3/-6", 1, 2},
        {" 1 / 2 ", 1, 2},
        {"0/-5", 0, 1},
        {"2.5", 5, 2},
        {"-0.25", -1, 4},
        {"0.125", 1, 8},
        {".5", 1, 2},
        {"1.", 1, 1},
        {"-.5", -1, 2},
        {"+2.50", 5, 2},
        {"-0.0", 0, 1},
        {"9223372036854775807", INT64_MAX, 1},
        {"-9223372036854775808", INT64_MIN, 1},
        {"0.000000000000000001", 1, 1000000000000000000},
        {"\u00A01/3\u3000", 1, 3}, // Unicode white space is trimmed
    };
    for (const Case& c : cases) {
        auto r = units::parse_rational(c.text);
        // The text goes into the message because the loop has no other sign of which row failed.
        ASSERT_TRUE(r) << c.text;
        EXPECT_EQ(*r, (units::Rational{c.num, c.den})) << c.text;
    }
}

TEST(ParseRational, RefusesWhatIsNotAnExactNumber) {
    // A fraction takes integers only, so "1.5/2" is refused though its value is exact. The
    // overflow rows show that limits apply before reduction: "92233720368547758.08" joins to 2^63
    // over 100, which would reduce to 2^61 over 25 and fit, but the joined digits are already too
    // large.
    const char* cases[] = {
        "",
        "   ",
        "abc",
        "+",
        "-",
        ".",
        "1/0",
        "0/0",
        "1/2/3",
        "/2",
        "2/",
        "1e3",
        "1_000",
        "0x10",
        "2.5.1",
        "1.5/2",
        "½",
        "١", // digits of other scripts are not read
        "9223372036854775808", // beyond 64 bits
        "-9223372036854775809",
        "1/9223372036854775808",
        "0.0000000000000000001", // 10^19 does not fit
        "92233720368547758.08", // the joined digits overflow
        "1/-9223372036854775808", // the sign cannot move to the numerator
    };
    // The quotes make the empty and the blank text visible in the message. The check does not stop
    // the loop, so one run reports each row that is wrongly read.
    for (const char* text : cases) EXPECT_FALSE(units::parse_rational(text)) << "'" << text << "'";
}

// ---------------------------------------------------------------------------
// parse_unit: accepted texts

struct Accepted {
    // The parser input. Most suites also hand this member to spelled_as, which supplies the test
    // names; googletest needs those to be unique within one suite.
    const char* text;
    // Numerators of the expected exponents in the order kg, m, s, A, K, mol, cd, rad.
    Ints num;
    // What one of the unit is worth in SI units. Rows often write it as an expression, such as
    // 0.158987294928 / 86400.0, and the order of those operations matters since the comparison is
    // to the bit.
    double factor;
    // Kelvins added after the factor is applied. It is non-zero only for Celsius and Fahrenheit
    // standing alone or in parentheses; inside a compound they are expected with 0.
    double offset = 0.0;
    // Denominators of the exponents, other than ones only in rows with fractional powers. Rows are
    // filled by position, so one that sets the last field must write out the offset and these
    // first.
    Ints den = ones;
    // A factor that depends on a non-trivial power is compared to within two
    // units in the last place; everything else must be exact.
    bool near = false;
};

// Prints the text alone, which is enough to identify a row. Without this overload googletest would
// fall back to printing the bytes of the struct.
void PrintTo(const Accepted& c, std::ostream* os) { *os << "'" << c.text << "'"; }

// Holds no state; it only ties the rows of the suites below to the one test body.
class UnitAccepted : public testing::TestWithParam<Accepted> {};

// Runs once per row of the accepted suites. The parse result is checked first because the
// comparisons dereference it, and the three comparisons after it do not stop one another, so a
// wrong table entry shows all its differences at once.
TEST_P(UnitAccepted, ReadsDimensionFactorAndOffset) {
    const Accepted& c = GetParam();
    auto unit = units::parse_unit(c.text);
    ASSERT_TRUE(unit) << unit.error();
    EXPECT_EQ(unit->dim, make_dim(c.num, c.den));
    // The gap from the factor to the next larger double is one unit in the last place, and twice
    // that is allowed. For km^(1/2), about 31.6, the gap is 2^-48, so the tolerance is about
    // 7.1e-15. A fixed tolerance would not do, as factors here run from about 1e-19 to 1e9.
    if (c.near) EXPECT_NEAR(unit->factor, c.factor, 2 * (std::nextafter(c.factor, INFINITY) - c.factor));
    else EXPECT_EQ(unit->factor, c.factor);
    // Stays exact even in rows that allow a rounded factor.
    EXPECT_EQ(unit->offset, c.offset);
}

// Table symbols, taken whole even where a prefix reading exists.
INSTANTIATE_TEST_SUITE_P(
    Table, UnitAccepted,
    testing::Values(
        Accepted{"m", kM, 1.0}, Accepted{"ft", kM, 0.3048}, Accepted{"yd", kM, 0.9144}, Accepted{"mi", kM, 1609.344},
        Accepted{"g", kg, 0.001}, Accepted{"kg", kg, 1.0}, Accepted{"t", kg, 1000.0}, Accepted{"s", kS, 1.0},
        Accepted{"min", kS, 60.0}, Accepted{"h", kS, 3600.0}, Accepted{"hr", kS, 3600.0}, Accepted{"day", kS, 86400.0},
        Accepted{"yr", kS, 31557600.0}, Accepted{"Hz", per_s, 1.0}, Accepted{"A", {0, 0, 0, 1, 0, 0, 0, 0}, 1.0},
        Accepted{"K", kK, 1.0}, Accepted{"mol", {0, 0, 0, 0, 0, 1, 0, 0}, 1.0},
        Accepted{"cd", {0, 0, 0, 0, 0, 0, 1, 0}, 1.0}, Accepted{"rad", rad, 1.0},
        Accepted{"rpm", {0, 0, -1, 0, 0, 0, 0, 1}, 0.10471975511965977}, Accepted{"L", m3, 0.001},
        Accepted{"mph", speed, 0.44704}, Accepted{"N", force, 1.0}, Accepted{"Pa", pressure, 1.0},
        Accepted{"bar", pressure, 100000.0}, Accepted{"atm", pressure, 101325.0},
        Accepted{"mmHg", pressure, 133.322387415}, Accepted{"J", energy, 1.0}, Accepted{"Nm", energy, 1.0},
        Accepted{"eV", energy, 1.602176634e-19}, Accepted{"Wh", energy, 3600.0}, Accepted{"cal", energy, 4.184},
        Accepted{"Cal", energy, 4184.0}, Accepted{"W", power_exponents, 1.0}, Accepted{"VA", power_exponents, 1.0},
        Accepted{"var", power_exponents, 1.0}, Accepted{"VAr", power_exponents, 1.0},
        Accepted{"hp", power_exponents, 745.6998715822702}, Accepted{"C", {0, 0, 1, 1, 0, 0, 0, 0}, 1.0},
        Accepted{"V", {1, 2, -3, -1, 0, 0, 0, 0}, 1.0}, Accepted{"Ω", resistance, 1.0},
        Accepted{"ohm", resistance, 1.0}, Accepted{"S", conductance, 1.0}, Accepted{"mho", conductance, 1.0},
        Accepted{"F", {-1, -2, 4, 2, 0, 0, 0, 0}, 1.0}, Accepted{"H", {1, 2, -2, -2, 0, 0, 0, 0}, 1.0},
        Accepted{"T", {1, 0, -2, -1, 0, 0, 0, 0}, 1.0}, Accepted{"Wb", {1, 2, -2, -1, 0, 0, 0, 0}, 1.0},
        Accepted{"%", none, 0.01}, Accepted{"1", none, 1.0}),
    param_names::spelled_as<&Accepted::text>);

// Special symbols and the one offset unit.
INSTANTIATE_TEST_SUITE_P(
    Special, UnitAccepted,
    testing::Values(Accepted{"°", rad, 0.017453292519943295}, Accepted{"deg", rad, 0.017453292519943295},
                    Accepted{"rev", rad, 6.283185307179586}, Accepted{"°C", kK, 1.0, 273.15},
                    Accepted{"degC", kK, 1.0, 273.15}, Accepted{"(°C)", kK, 1.0, 273.15},
                    Accepted{" ((degC)) ", kK, 1.0, 273.15}, Accepted{"°F", kK, 5.0 / 9.0, 273.15 - 32.0 * (5.0 / 9.0)},
                    Accepted{"degF", kK, 5.0 / 9.0, 273.15 - 32.0 * (5.0 / 9.0)},
                    Accepted{"(degF)", kK, 5.0 / 9.0, 273.15 - 32.0 * (5.0 / 9.0)}, Accepted{"°R", kK, 5.0 / 9.0},
                    Accepted{"degR", kK, 5.0 / 9.0},
                    // Rankine is absolute, so it combines like kelvin.
                    Accepted{"1/degR", {0, 0, 0, 0, -1, 0, 0, 0}, 1.0 / (5.0 / 9.0)},
                    Accepted{"J/(kg*°R)", {0, 2, -2, 0, -1, 0, 0, 0}, 1.0 / (5.0 / 9.0)},
                    Accepted{"degR^2", {0, 0, 0, 0, 2, 0, 0, 0}, (5.0 / 9.0) * (5.0 / 9.0), 0.0, ones, true},
                    Accepted{"°/s", {0, 0, -1, 0, 0, 0, 0, 1}, 0.017453292519943295}),
    param_names::spelled_as<&Accepted::text>);

// Oilfield units, with the exact factors their definitions give, and the
// texts reservoir data are written in.
INSTANTIATE_TEST_SUITE_P(Oilfield, UnitAccepted,
                         testing::Values(Accepted{"psi", pressure, 6894.757293168361},
                                         Accepted{"1/psi", {-1, 1, 2, 0, 0, 0, 0, 0}, 1.0 / 6894.757293168361},
                                         Accepted{"bbl", m3, 0.158987294928}, Accepted{"STB", m3, 0.158987294928},
                                         Accepted{"bbl/day", {0, 3, -1, 0, 0, 0, 0, 0}, 0.158987294928 / 86400.0},
                                         Accepted{"STB/day", {0, 3, -1, 0, 0, 0, 0, 0}, 0.158987294928 / 86400.0},
                                         Accepted{"md", {0, 2, 0, 0, 0, 0, 0, 0}, 9.869233e-16},
                                         Accepted{"mD", {0, 2, 0, 0, 0, 0, 0, 0}, 9.869233e-16},
                                         Accepted{"darcy", {0, 2, 0, 0, 0, 0, 0, 0}, 9.869233e-13},
                                         Accepted{"cP", {1, -1, -1, 0, 0, 0, 0, 0}, 0.001}));

// The torr, an atmosphere over 760 exactly (not the conventional millimetre
// of mercury), in either case, alone and in a compound.
INSTANTIATE_TEST_SUITE_P(Torr, UnitAccepted,
                         testing::Values(Accepted{"torr", pressure, 101325.0 / 760.0},
                                         Accepted{"Torr", pressure, 101325.0 / 760.0},
                                         Accepted{"1/torr", {-1, 1, 2, 0, 0, 0, 0, 0}, 760.0 / 101325.0}));

// US customary units with the exact factors of their definitions, alone and
// in the compounds heat-transfer data are written in. A degree Fahrenheit or
// Celsius inside a compound is a step of temperature: the compound has no
// offset, and per degree Fahrenheit is per 5/9 K.
INSTANTIATE_TEST_SUITE_P(
    Customary, UnitAccepted,
    testing::Values(
        Accepted{"lb", kg, 0.45359237}, Accepted{"lbm", kg, 0.45359237},
        Accepted{"lbmol", {0, 0, 0, 0, 0, 1, 0, 0}, 453.59237}, Accepted{"Btu", energy, 1055.05585262},
        Accepted{"BTU", energy, 1055.05585262},
        Accepted{"Btu/(lb*°F)", {0, 2, -2, 0, -1, 0, 0, 0}, 1055.05585262 / (0.45359237 * (5.0 / 9.0))},
        Accepted{"BTU/(lbm*degF)", {0, 2, -2, 0, -1, 0, 0, 0}, 1055.05585262 / (0.45359237 * (5.0 / 9.0))},
        Accepted{"Btu/lbmol", {1, 2, -2, 0, 0, -1, 0, 0}, 1055.05585262 / 453.59237},
        Accepted{"Btu/(h*ft^2*°F)", {1, 0, -3, 0, -1, 0, 0, 0}, 1055.05585262 / 3600.0 / (0.3048 * 0.3048) / (5.0 / 9.0)},
        Accepted{"Btu/h/°F", {1, 2, -3, 0, -1, 0, 0, 0}, 1055.05585262 / 3600.0 / (5.0 / 9.0)},
        Accepted{"lb/ft^3", {1, -3, 0, 0, 0, 0, 0, 0}, 0.45359237 / (0.3048 * 0.3048 * 0.3048), 0.0, ones, true},
        Accepted{"J/(kg*°C)", {0, 2, -2, 0, -1, 0, 0, 0}, 1.0}, Accepted{"1/°C", {0, 0, 0, 0, -1, 0, 0, 0}, 1.0},
        Accepted{"1/°F", {0, 0, 0, 0, -1, 0, 0, 0}, 1.0 / (5.0 / 9.0)},
        Accepted{"(°C)/s", {0, 0, -1, 0, 1, 0, 0, 0}, 1.0}, Accepted{"degF*s", {0, 0, 1, 0, 1, 0, 0, 0}, 5.0 / 9.0},
        Accepted{"inch", kM, 0.0254}, Accepted{"inch^2", {0, 2, 0, 0, 0, 0, 0, 0}, 0.0254 * 0.0254, 0.0, ones, true},
        Accepted{"USgal", m3, 0.003785411784}, Accepted{"impgal", m3, 0.00454609},
        Accepted{"USgal/min", {0, 3, -1, 0, 0, 0, 0, 0}, 0.003785411784 / 60.0},
        Accepted{"kgf/cm^2", pressure, 98066.5, 0.0, ones, true},
        Accepted{"kgf/m^2", pressure, 9.80665, 0.0, ones, true},
        Accepted{"week", kS, 604800.0}, Accepted{"shortton", kg, 907.18474},
        Accepted{"shortton/h", {1, 0, -1, 0, 0, 0, 0, 0}, 907.18474 / 3600.0}),
    param_names::spelled_as<&Accepted::text>);

// Prefixes on table entries that take one.
INSTANTIATE_TEST_SUITE_P(
    Prefix, UnitAccepted,
    testing::Values(
        Accepted{"km", kM, 1000.0}, Accepted{"cm", kM, 0.01}, Accepted{"mm", kM, 0.001}, Accepted{"nm", kM, 1e-9},
        Accepted{"µm", kM, 1e-6}, Accepted{"μm", kM, 1e-6}, Accepted{"um", kM, 1e-6}, Accepted{"mg", kg, 1e-6},
        Accepted{"Mg", kg, 1000.0}, Accepted{"ms", kS, 0.001}, Accepted{"fs", kS, 1e-15}, Accepted{"GHz", per_s, 1e9},
        Accepted{"mA", {0, 0, 0, 1, 0, 0, 0, 0}, 0.001}, Accepted{"pA", {0, 0, 0, 1, 0, 0, 0, 0}, 1e-12},
        Accepted{"mK", kK, 0.001}, Accepted{"kmol", {0, 0, 0, 0, 0, 1, 0, 0}, 1000.0}, Accepted{"mrad", rad, 0.001},
        Accepted{"mL", m3, 1e-6}, Accepted{"kPa", pressure, 1000.0}, Accepted{"MPa", pressure, 1e6},
        Accepted{"mbar", pressure, 100.0}, Accepted{"kJ", energy, 1000.0}, Accepted{"keV", energy, 1.602176634e-16},
        Accepted{"kWh", energy, 3.6e6}, Accepted{"kcal", energy, 4184.0}, Accepted{"MW", power_exponents, 1e6},
        Accepted{"kVA", power_exponents, 1000.0}, Accepted{"Mvar", power_exponents, 1e6},
        Accepted{"kVAr", power_exponents, 1000.0}, Accepted{"kohm", resistance, 1000.0},
        Accepted{"kΩ", resistance, 1000.0}, Accepted{"MΩ", resistance, 1e6}, Accepted{"mS", conductance, 0.001},
        Accepted{"µF", {-1, -2, 4, 2, 0, 0, 0, 0}, 1e-6}, Accepted{"pF", {-1, -2, 4, 2, 0, 0, 0, 0}, 1e-12},
        Accepted{"mH", {1, 2, -2, -2, 0, 0, 0, 0}, 0.001}, Accepted{"mT", {1, 0, -2, -1, 0, 0, 0, 0}, 0.001},
        Accepted{"kV", {1, 2, -3, -1, 0, 0, 0, 0}, 1000.0}, Accepted{"nC", {0, 0, 1, 1, 0, 0, 0, 0}, 1e-9},
        Accepted{"mWb", {1, 2, -2, -1, 0, 0, 0, 0}, 0.001}),
    param_names::spelled_as<&Accepted::text>);

// Products, quotients, powers and the typographic forms.
INSTANTIATE_TEST_SUITE_P(
    Grammar, UnitAccepted,
    testing::Values(
        Accepted{"m/s", speed, 1.0}, Accepted{"  m/s  ", speed, 1.0}, Accepted{"\u00A0m/s\u3000", speed, 1.0},
        Accepted{"m / s", speed, 1.0}, Accepted{"m\t*\ts^-1", speed, 1.0}, Accepted{"km/h", speed, 0.2777777777777778},
        Accepted{"mi/h", speed, 0.44704}, Accepted{"m/s^2", accel, 1.0}, Accepted{"m^2", m2, 1.0},
        Accepted{"m**2", m2, 1.0}, Accepted{"m²", m2, 1.0}, Accepted{"m ^2", m2, 1.0}, Accepted{"m³", m3, 1.0},
        Accepted{"m^-1", {0, -1, 0, 0, 0, 0, 0, 0}, 1.0},
        Accepted{"m^\u22121", {0, -1, 0, 0, 0, 0, 0, 0}, 1.0}, // minus sign
        Accepted{"m**-1", {0, -1, 0, 0, 0, 0, 0, 0}, 1.0}, Accepted{"m^0", none, 1.0}, Accepted{"kg·m/s²", force, 1.0},
        Accepted{"kg⋅m/s²", force, 1.0}, Accepted{"N*m", energy, 1.0}, Accepted{"N·m", energy, 1.0},
        Accepted{"J/kg/K", {0, 2, -2, 0, -1, 0, 0, 0}, 1.0}, Accepted{"J/(kg*K)", {0, 2, -2, 0, -1, 0, 0, 0}, 1.0},
        Accepted{"kJ/(kg*K)", {0, 2, -2, 0, -1, 0, 0, 0}, 1000.0}, Accepted{"(m/s)^2", {0, 2, -2, 0, 0, 0, 0, 0}, 1.0},
        Accepted{"((m))", kM, 1.0}, Accepted{"1/s", per_s, 1.0}, Accepted{"1 / min", per_s, 0.016666666666666666},
        Accepted{"1/min", per_s, 0.016666666666666666}, Accepted{"1*1", none, 1.0}, Accepted{"1^2", none, 1.0},
        Accepted{"(1)", none, 1.0}, Accepted{"%/min", per_s, 0.00016666666666666666},
        Accepted{"L/min", {0, 3, -1, 0, 0, 0, 0, 0}, 1.6666666666666667e-05},
        Accepted{"mmHg*L", {1, 2, -2, 0, 0, 0, 0, 0}, 0.13332238741500002},
        Accepted{"rad/s", {0, 0, -1, 0, 0, 0, 0, 1}, 1.0},
        // The prefix belongs to the symbol before the power is taken.
        Accepted{"km^2", m2, 1e6}, Accepted{"ft^2", m2, 0.09290304}, Accepted{"ft²", m2, 0.09290304},
        Accepted{"ft/s^2", accel, 0.3048}, Accepted{"cm^3", m3, 1.0000000000000002e-06, 0.0, ones, true},
        Accepted{"g/cm^3", {1, -3, 0, 0, 0, 0, 0, 0}, 999.9999999999999, 0.0, ones, true},
        Accepted{"yd^3", m3, 0.764554857984, 0.0, ones, true},
        Accepted{"ft^-1", {0, -1, 0, 0, 0, 0, 0, 0}, 3.280839895013123, 0.0, ones, true},
        // Fractional exponents.
        Accepted{"m^(1/2)", {0, 1, 0, 0, 0, 0, 0, 0}, 1.0, 0.0, {1, 2, 1, 1, 1, 1, 1, 1}},
        Accepted{"m^2.5", {0, 5, 0, 0, 0, 0, 0, 0}, 1.0, 0.0, {1, 2, 1, 1, 1, 1, 1, 1}},
        Accepted{"m^-0.5", {0, -1, 0, 0, 0, 0, 0, 0}, 1.0, 0.0, {1, 2, 1, 1, 1, 1, 1, 1}},
        Accepted{"m^( -3 / 2 )", {0, -3, 0, 0, 0, 0, 0, 0}, 1.0, 0.0, {1, 2, 1, 1, 1, 1, 1, 1}},
        Accepted{"m^(-3/2)", {0, -3, 0, 0, 0, 0, 0, 0}, 1.0, 0.0, {1, 2, 1, 1, 1, 1, 1, 1}},
        Accepted{"m^(4/2)", m2, 1.0}, Accepted{"m^(2)", m2, 1.0}, Accepted{"m^( 2 )", m2, 1.0},
        Accepted{"ft^0.5", {0, 1, 0, 0, 0, 0, 0, 0}, 0.5520869496736904, 0.0, {1, 2, 1, 1, 1, 1, 1, 1}, true},
        Accepted{"km^(1/2)", {0, 1, 0, 0, 0, 0, 0, 0}, 31.622776601683793, 0.0, {1, 2, 1, 1, 1, 1, 1, 1}, true},
        Accepted{"(kg*m^2)^(1/2)/s^(1/4)", {1, 1, -1, 0, 0, 0, 0, 0}, 1.0, 0.0, {2, 1, 4, 1, 1, 1, 1, 1}}),
    param_names::spelled_as<&Accepted::text>);

TEST(ParseUnit, EquivalentSpellingsGiveTheSameUnit) {
    // The first text of a group is the reference for the rest. Factors must agree to the bit, so a
    // group may only hold spellings whose products round alike: kL is 1000 * 0.001, which gives
    // exactly the 1.0 of m^3.
    const std::vector<std::vector<const char*>> groups = {
        {"m**2", "m^2", "m²", "m ^2", "m^(2)", "m*m"},
        {"kg·m/s²", "kg*m*s^-2", "kg⋅m/s**2", "N", "kg*m/s/s", "kg*(m/s)/s"},
        {"N*m", "Nm", "J", "W*s"},
        {"µm", "μm", "um", "µm^1"},
        {"m^3", "m³", "kL"},
    };
    for (const auto& group : groups) {
        auto first = units::parse_unit(group[0]);
        ASSERT_TRUE(first) << group[0];
        for (const char* text : group) {
            // The reference is parsed again here along with the others, so a group needs no
            // special first step.
            auto other = units::parse_unit(text);
            ASSERT_TRUE(other) << text << ": " << other.error();
            // Offsets are not compared, so a spelling of an offset unit would need a further check
            // if it joined a group.
            EXPECT_EQ(other->dim, first->dim) << text;
            EXPECT_EQ(other->factor, first->factor) << text;
        }
    }
}

// ---------------------------------------------------------------------------
// parse_unit: refused texts, one row per message and cause

struct Refused {
    // The parser input, also the source of the test name.
    const char* text;
    // The complete expected message, including any hint in parentheses. A change to the wording in
    // the parser needs the same change in these rows.
    const char* message;
};

// Shows the input and leaves out the message, which the failed comparison prints anyway.
void PrintTo(const Refused& c, std::ostream* os) { *os << "'" << c.text << "'"; }

// Separate from the accepted fixture because the row type differs; it has no state either.
class UnitRefused : public testing::TestWithParam<Refused> {};

// Runs once per row of the refused suites. Comparing the full text, not just the failure, fixes
// which check rejected the input, so the order of the checks in the parser is under test as well.
TEST_P(UnitRefused, GivesTheMessage) {
    const Refused& c = GetParam();
    auto unit = units::parse_unit(c.text);
    // The factor is read only when this assertion fails, which is just when a unit was returned,
    // so the dereference never meets an error result.
    ASSERT_FALSE(unit) << "factor " << unit->factor;
    EXPECT_EQ(unit.error(), c.message);
}

// One message covers both ends of the length rule. Blanks are trimmed first, so a text of white
// space counts as empty, and the upper limit applies to the text after typographic forms are
// mapped: thirty factors joined by "*" take 59 characters, "²" makes 60, and its mapped form "^2"
// makes 61.
INSTANTIATE_TEST_SUITE_P(
    EmptyOrOversized, UnitRefused,
    testing::Values(Refused{"", "empty or oversized unit"}, Refused{"   ", "empty or oversized unit"},
                    Refused{"\t\n\u00A0\u3000", "empty or oversized unit"},
                    // 61 characters.
                    Refused{"m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m", "empty or oversized unit"},
                    // 60 characters before mapping, 61 after "²" becomes "^2".
                    Refused{"m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m²", "empty or oversized unit"}),
    param_names::spelled_as<&Refused::text>);

// Rows here fail on form, before or apart from any symbol lookup. Two factors need an operator
// between them, and "1" is a factor only when no digit, letter or underscore follows. An exponent
// must follow "^" directly, though a blank before "^" is fine; in parentheses it may be an integer
// or a fraction but not a decimal, so "m^(2.5)" fails where "m^2.5" reads. The last two rows use
// the metre because its factor is 1 at any power, which leaves the exponent as the only thing to
// overflow.
INSTANTIATE_TEST_SUITE_P(
    NotAUnit, UnitRefused,
    testing::Values(
        // Characters that start no token.
        Refused{"10/s", "not a unit: 10/s"}, Refused{"1.5", "not a unit: 1.5"}, Refused{"1m", "not a unit: 1m"},
        Refused{"(1m)", "not a unit: (1m)"}, Refused{"(1µ)", "not a unit: (1µ)"}, // a letter of any script ends "1"
        Refused{"(1Ω)", "not a unit: (1Ω)"}, Refused{"1_", "not a unit: 1_"}, Refused{"2", "not a unit: 2"},
        Refused{"m2", "not a unit: m2"}, Refused{"-m", "not a unit: -m"}, Refused{"m+s", "not a unit: m+s"},
        Refused{"m.s", "not a unit: m.s"}, Refused{"m_s", "not a unit: m_s"},
        Refused{"\u2126", "not a unit: \u2126"}, // the ohm sign is not the Greek omega
        Refused{"k\u2126", "not a unit: k\u2126"}, Refused{"m\u2074", "not a unit: m\u2074"}, // only ² and ³ are mapped
        Refused{"m\xff", "not a unit: m\xff"}, // a byte that is not UTF-8
        // Malformed exponents.
        Refused{"m^", "not a unit: m^"}, Refused{"m^ 2", "not a unit: m^ 2"}, Refused{"m^(2.5)", "not a unit: m^(2.5)"},
        Refused{"m^2.", "not a unit: m^2."}, Refused{"m^+2", "not a unit: m^+2"},
        Refused{"m^(1/)", "not a unit: m^(1/)"}, Refused{"m^(1/2", "not a unit: m^(1/2"},
        Refused{"m^(m)", "not a unit: m^(m)"}, Refused{"m^(- 2)", "not a unit: m^(- 2)"},
        Refused{"m^²", "not a unit: m^²"},
        // Exponents that cannot be read as an exact number.
        Refused{"m^(1/0)", "not a unit: m^(1/0)"},
        Refused{"m^99999999999999999999", "not a unit: m^99999999999999999999"},
        Refused{"m^1.0000000000000000000", "not a unit: m^1.0000000000000000000"},
        // Missing or misplaced factors.
        Refused{"()", "not a unit: ()"}, Refused{"m)", "not a unit: m)"}, Refused{"*m", "not a unit: *m"},
        Refused{"/s", "not a unit: /s"}, Refused{"m/", "not a unit: m/"}, Refused{"m*", "not a unit: m*"},
        Refused{"m//s", "not a unit: m//s"}, Refused{"^2", "not a unit: ^2"}, Refused{"(", "not a unit: ("},
        // Tokens left after the parse; the message quotes the text as given.
        Refused{"N m", "not a unit: N m"}, Refused{" m² s ", "not a unit:  m² s "},
        Refused{"m^2^3", "not a unit: m^2^3"}, Refused{"1 m", "not a unit: 1 m"},
        Refused{"(m)(s)", "not a unit: (m)(s)"},
        // Exponents whose dimension leaves the 64-bit range.
        Refused{"m^9223372036854775807*m", "not a unit: m^9223372036854775807*m"},
        Refused{"(m^9223372036854775807)^2", "not a unit: (m^9223372036854775807)^2"}),
    param_names::spelled_as<&Refused::text>);

// The message names the symbol that was not found, not the whole text: "kg/xyz" reports xyz. For
// "k%" it is only k, because "%" is no letter and ends the symbol. Symbols that look like a
// temperature get the list of accepted spellings added. A prefix is tried only on entries that
// allow one, so kkg fails although kg is itself a table entry, and kCal fails while kcal reads.
INSTANTIATE_TEST_SUITE_P(
    UnknownUnit, UnitRefused,
    testing::Values(
        Refused{"mdeg", "unknown unit: mdeg"},
        Refused{"k°C", "unknown unit: k°C (temperatures are read as K, degC or °C, degF or °F, degR or °R)"},
        Refused{"°K", "unknown unit: °K (temperatures are read as K, degC or °C, degF or °F, degR or °R)"},
        Refused{"degK", "unknown unit: degK (temperatures are read as K, degC or °C, degF or °F, degR or °R)"},
        Refused{"degf", "unknown unit: degf (temperatures are read as K, degC or °C, degF or °F, degR or °R)"},
        Refused{"°Ra", "unknown unit: °Ra (temperatures are read as K, degC or °C, degF or °F, degR or °R)"},
        Refused{"kdegF", "unknown unit: kdegF (temperatures are read as K, degC or °C, degF or °F, degR or °R)"},
        Refused{"kkg", "unknown unit: kkg"}, Refused{"mft", "unknown unit: mft"}, Refused{"kCal", "unknown unit: kCal"},
        Refused{"krev", "unknown unit: krev"}, Refused{"kmin", "unknown unit: kmin"},
        Refused{"mcd", "unknown unit: mcd"}, Refused{"k%", "unknown unit: k"},
        Refused{"kpsi", "unknown unit: kpsi"}, // the oilfield units take no prefix
        Refused{"mtorr", "unknown unit: mtorr"}, Refused{"mTorr", "unknown unit: mTorr"}, Refused{"TORR", "unknown unit: TORR"},
        Refused{"kbbl", "unknown unit: kbbl"}, Refused{"mmd", "unknown unit: mmd"}, Refused{"mcP", "unknown unit: mcP"},
        Refused{"lbf", "unknown unit: lbf"}, Refused{"MMBtu", "unknown unit: MMBtu"},
        Refused{"klb", "unknown unit: klb"},
        Refused{
            "R",
            "unknown unit: R (temperatures are read as K, degC or °C, degF or °F, degR or °R)"}, // the gas constant as often as Rankine
        Refused{"gal", "unknown unit: gal"}, Refused{"in", "unknown unit: in"}, Refused{"kinch", "unknown unit: kinch"},
        Refused{"Mkgf", "unknown unit: Mkgf"}, Refused{"ton", "unknown unit: ton"}, Refused{"d", "unknown unit: d"},
        Refused{"Tm", "unknown unit: Tm"}, // no tera, hecto, deca, deci or atto
        Refused{"hm", "unknown unit: hm"}, Refused{"dam", "unknown unit: dam"}, Refused{"dm", "unknown unit: dm"},
        Refused{"am", "unknown unit: am"}, Refused{"M", "unknown unit: M"}, Refused{"µ", "unknown unit: µ"},
        Refused{"KG", "unknown unit: KG"}, // matching is case-sensitive
        Refused{"Kg", "unknown unit: Kg"}, Refused{"kg/xyz", "unknown unit: xyz"},
        Refused{"m*s/foo^2", "unknown unit: foo"},
        Refused{"(m/bar2)", "not a unit: (m/bar2)"}), // a digit fails the tokens first
    param_names::spelled_as<&Refused::text>);

// Inside a group the parser wants ")" once a product ends, so leftover text there is reported as a
// missing parenthesis. "(m s)" stops at s and gives this message, while "N m" outside a group
// gives "not a unit".
INSTANTIATE_TEST_SUITE_P(UnbalancedParenthesis, UnitRefused,
                         testing::Values(Refused{"(m", "unbalanced parenthesis"},
                                         Refused{"((m)", "unbalanced parenthesis"},
                                         Refused{"J/(kg*K", "unbalanced parenthesis"},
                                         Refused{"(m s)", "unbalanced parenthesis"},
                                         Refused{"(m^2^3)", "unbalanced parenthesis"},
                                         // "°" is no letter, so "1" stands as a factor and the group is left open.
                                         Refused{"(1°)", "unbalanced parenthesis"}),
                         param_names::spelled_as<&Refused::text>);

// The exponent does not matter: even a power of 1 is refused, and parentheses do not turn the
// degree into a step of temperature. In "m/°C^2" the power is taken before the division, so it
// still meets an offset unit, whereas "1/°C" reads. Rankine has no offset and may be raised, as
// "degR^2" in the accepted rows shows.
INSTANTIATE_TEST_SUITE_P(
    OffsetUnit, UnitRefused,
    testing::Values(
        Refused{"°C^2", "an offset unit cannot be raised to a power (in a power write a temperature as K or degR)"},
        Refused{"(°C)^1", "an offset unit cannot be raised to a power (in a power write a temperature as K or degR)"},
        Refused{"degC^(1/2)", "an offset unit cannot be raised to a power (in a power write a temperature as K or degR)"},
        Refused{"°C²", "an offset unit cannot be raised to a power (in a power write a temperature as K or degR)"},
        Refused{"m/°C^2", "an offset unit cannot be raised to a power (in a power write a temperature as K or degR)"},
        Refused{"degF^2", "an offset unit cannot be raised to a power (in a power write a temperature as K or degR)"}),
    param_names::spelled_as<&Refused::text>);

// The first failure met wins: the right-hand factor's own errors come before
// the offset check, and an unreadable exponent before the offset check.
INSTANTIATE_TEST_SUITE_P(
    Precedence, UnitRefused,
    testing::Values(
        Refused{"°C/xyz", "unknown unit: xyz"}, Refused{"°C*(m", "unbalanced parenthesis"},
        Refused{"°C*", "not a unit: °C*"}, Refused{"°C^(1/0)", "not a unit: °C^(1/0)"},
        Refused{
            "°C^2*m",
            "an offset unit cannot be raised to a power (in a power write a temperature as K or degR)"},
        Refused{"xyz*(m", "unknown unit: xyz"}, Refused{"(°C m", "unbalanced parenthesis"},
        Refused{"°C m", "not a unit: °C m"}, Refused{"(m 2", "not a unit: (m 2"}), // tokens are cut before parsing
    param_names::spelled_as<&Refused::text>);

// Tests the upper length limit from both sides, once with the given length and once with a text
// that only fits after mapping.
TEST(ParseUnit, SixtyCharactersAreRead) {
    // 60 characters after trimming; the blanks around them do not count.
    const std::string sixty = "m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*km";
    // Guards the literal itself: a factor lost or added while editing would leave the limit
    // untested.
    ASSERT_EQ(sixty.size(), 60u);
    auto unit = units::parse_unit("  " + sixty + "\t ");
    ASSERT_TRUE(unit) << unit.error();
    // Twenty-nine times "m" and one "km" make the power 30, so the whole text was read and not cut
    // short.
    EXPECT_EQ(unit->dim.exponents[units::Dim::length], (units::Rational{30, 1}));
    EXPECT_EQ(unit->factor, 1000.0);
    // The added letter also turns the last symbol into "kmm", which is no unit. The length message
    // shows that the size is checked before symbols are looked up.
    EXPECT_EQ(units::parse_unit(sixty + "m").error(), "empty or oversized unit");

    // 61 characters given, 60 once "**" becomes "^".
    const std::string starred = "m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*m*km**2";
    ASSERT_EQ(starred.size(), 61u);
    unit = units::parse_unit(starred);
    ASSERT_TRUE(unit) << unit.error();
    // Twenty-eight single metres and one squared kilometre: 28 + 2 = 30.
    EXPECT_EQ(unit->dim.exponents[units::Dim::length], (units::Rational{30, 1}));
    // The prefix is squared with its symbol, so 1000 * 1000, and the 28 metres add nothing to the
    // factor.
    EXPECT_EQ(unit->factor, 1e6);
}

TEST(ParseUnit, CountsCharactersNotBytes) {
    // 20 "µs" joined by "*": 59 characters but 79 bytes.
    std::string text = "µs";
    for (int k = 1; k < 20; ++k) text += "*µs";
    // Makes sure the text is over the limit in bytes; otherwise a byte count would pass this test
    // too.
    ASSERT_GT(text.size(), 60u);
    auto unit = units::parse_unit(text);
    ASSERT_TRUE(unit) << unit.error();
    // The factor is left unchecked: it is near 1e-120 and the result of twenty rounded
    // multiplications, which is not the subject here.
    EXPECT_EQ(unit->dim.exponents[units::Dim::time], (units::Rational{20, 1}));
    // One more factor adds three characters, 59 + 3 = 62, and goes past the limit.
    EXPECT_EQ(units::parse_unit(text + "*µs").error(), "empty or oversized unit");
}

TEST(ParseUnit, ConvertsAValueToSi) {
    // v * factor + offset, the rule the engine applies to an input.
    auto celsius = units::parse_unit("°C");
    ASSERT_TRUE(celsius);
    // 25 * 1 + 273.15 must give 298.15 to the bit. The factor of 1 leaves the addition as the only
    // step that could round.
    EXPECT_EQ(25.0 * celsius->factor + celsius->offset, 298.15);
    EXPECT_TRUE(celsius->is_offset_unit());
    auto kelvin = units::parse_unit("K");
    ASSERT_TRUE(kelvin);
    EXPECT_FALSE(kelvin->is_offset_unit());
    // Celsius and kelvin share a dimension, so a dimension check cannot tell them apart; the
    // offset does that.
    EXPECT_EQ(celsius->dim, kelvin->dim);
}

// Fahrenheit and Rankine read as temperatures and as temperature differences,
// by the rule v * factor + offset (the offset left out for a difference). The
// wanted kelvins are the exact values (v + 459.67) * 5/9 and v * 5/9 rounded
// once, from Python's fractions. Where a value is marked exact the reading
// must give it to the bit; elsewhere the two roundings of the rule may leave
// one unit in the last place of the larger of the result and the offset.
TEST(ParseUnit, ReadsFahrenheitAndRankine) {
    struct Case {
        // The reading in the named unit, before conversion.
        double value;
        const char* unit;
        // When set, the value is a step of temperature and the offset is dropped: 18 degF is then
        // 10 K, where as a temperature it would be about 265.4 K.
        bool difference;
        // The expected result in kelvins, for both readings.
        double kelvin;
        // Chooses between comparison to the bit and a tolerance of one unit in the last place.
        bool exact;
    };
    // Fixed points of the scales with values between and below them. 212 °F is 671.67 * 5/9 =
    // 373.15 K, and -459.67 degF is absolute zero, where the product and the offset must cancel.
    const Case cases[] = {
        {32.0, "degF", false, 273.15, true}, // water freezes
        {212.0, "°F", false, 373.15, true}, // and boils
        {176.0, "degF", false, 353.15, true},
        {176.0, "°F", false, 353.15, true},
        {98.6, "degF", false, 310.15, true},
        {-40.0, "degF", false, 233.15, false},
        {0.0, "degF", false, 255.37222222222223, false},
        {-459.67, "degF", false, 0.0, false},
        {672.0, "degR", false, 373.3333333333333, false},
        {491.67, "°R", false, 273.15, false},
        {0.0, "degR", false, 0.0, true},
        {18.0, "degF", true, 10.0, true}, // a difference of 18 degF is 10 K
        {180.0, "°F", true, 100.0, true},
        {9.0, "degR", true, 5.0, true},
        {25.0, "degC", true, 25.0, true},
        {25.0, "degC", false, 298.15, true},
    };
    for (const Case& c : cases) {
        // The trace is added to any failure in this pass, so the checks below need no message that
        // names the row.
        SCOPED_TRACE(testing::Message() << c.value << " " << c.unit << (c.difference ? " (difference)" : ""));
        const auto unit = units::parse_unit(c.unit);
        ASSERT_TRUE(unit) << unit.error();
        // The three scales measure the same dimension; they differ from K only in factor and
        // offset.
        EXPECT_EQ(unit->dim, make_dim(kK));
        // The caller, not the parsed unit, decides whether the offset applies, since the text
        // "degF" is the same for a temperature and a difference.
        const double kelvin = c.value * unit->factor + (c.difference ? 0.0 : unit->offset);
        if (c.exact) {
            EXPECT_EQ(kelvin, c.kelvin);
        } else {
            // The tolerance follows the larger of the two magnitudes because the rounding errors
            // have the size of the terms added, not of their sum. For -459.67 degF the wanted
            // value is 0, whose own last place is far too fine; the offset of about 255.37 gives
            // 2^-45, about 2.8e-14.
            const double scale = std::max(std::abs(c.kelvin), unit->offset);
            EXPECT_NEAR(kelvin, c.kelvin, std::nextafter(scale, INFINITY) - scale);
        }
    }
    // "F" alone stays the farad, and Fahrenheit is an offset unit where
    // Rankine is not.
    EXPECT_EQ(units::parse_unit("F")->dim, make_dim({-1, -2, 4, 2, 0, 0, 0, 0}));
    EXPECT_TRUE(units::parse_unit("degF")->is_offset_unit());
    EXPECT_FALSE(units::parse_unit("degR")->is_offset_unit());
}

// ---------------------------------------------------------------------------
// Every quantity kind of the model data: its SI unit text reads back to the
// kind's dimension with factor 1 and no offset.

std::string read_file(const std::string& path) {
    // Binary mode keeps the bytes as stored, with no change of line ends. A file that cannot be
    // opened raises nothing here and yields an empty string, so the caller must check what it
    // parsed.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Each entry gives a kind's dimension twice, as a list of exponent texts and through its unit
// text, and the two must agree. The exponents go through parse_rational and the unit through
// parse_unit, so this also checks the two readers against each other on real data.
TEST(QuantityKinds, SiUnitTextGivesTheKindsDimension) {
    // OLV_TEST_DATA is a macro that must name the directory of the test data when this is
    // compiled.
    auto doc = json::parse(read_file(std::string(OLV_TEST_DATA) + "/quantity_kinds.json"));
    ASSERT_TRUE(doc) << doc.error().message;
    ASSERT_TRUE(doc->is_object());
    // The number of kinds is fixed here on purpose of completeness: adding or removing one in the
    // data file needs this count changed with it, and a truncated file cannot pass.
    ASSERT_EQ(doc->size(), 72u);
    int differences = 0;
    for (const auto& [kind, entry] : doc->members()) {
        // Names the kind in any failure below, since the messages themselves carry only the unit
        // or exponent text.
        SCOPED_TRACE(kind);
        const json::Value& dim_texts = entry["dim"];
        ASSERT_TRUE(dim_texts.is_array());
        // The loop below indexes the list up to Dim::count, so the length must match before it
        // starts.
        ASSERT_EQ(dim_texts.size(), units::Dim::count);
        units::Dim want;
        for (std::size_t k = 0; k < units::Dim::count; ++k) {
            // Exponents are stored as text, not as JSON numbers, which lets a fraction such as 1/2
            // be given exactly.
            auto e = units::parse_rational(dim_texts.at(k).as_string());
            ASSERT_TRUE(e) << dim_texts.at(k).as_string();
            want.exponents[k] = *e;
        }
        // The flag adds 0 or 1, so the sum is the number of kinds marked as differences.
        differences += entry["difference"].as_bool();

        auto unit = units::parse_unit(entry["unit"].as_string());
        ASSERT_TRUE(unit) << entry["unit"].as_string() << ": " << unit.error();
        EXPECT_EQ(unit->dim, want) << entry["unit"].as_string();
        // Exact equality holds because an SI unit text should bring in no factor other than 1; a
        // prefixed unit such as kPa would fail here.
        EXPECT_EQ(unit->factor, 1.0) << entry["unit"].as_string();
        // Rules out degC or degF as the unit of a temperature kind, even though the first has a
        // factor of 1.
        EXPECT_EQ(unit->offset, 0.0) << entry["unit"].as_string();
    }
    // Exactly one kind may be marked as a difference. A second one, or the loss of the mark, has
    // to be matched here.
    EXPECT_EQ(differences, 1);
}

} // namespace

// ---------------------------------------------------------------------------
// parse_unit: the factor must stay a normal double at every step. The last
// powers that still read, the first that overflow or leave the normal range,
// and products that cross the limits; the factors are CPython's.

TEST(ParseUnit, FactorStaysInTheNormalRange) {
    struct Case {
        const char* text;
        // The expected factor, compared to the bit when present.
        std::optional<double> factor; // none: refused as out of range
    };
    // "km/m" has no dimension and a factor of 1000, so powers move the factor alone: 102 gives
    // 1e306, and 103 would give 1e309, past the largest double of about 1.8e308. "%^154" would be
    // 1e-308, which a double can hold only as a subnormal, below about 2.2e-308, so it is refused
    // too. The last row equals 1 on paper but fails, because its first power already leaves the
    // range.
    const Case cases[] = {
        {"(km/m)^102", 1e306},         {"(km/m)^103", std::nullopt},  {"(km/m)^400", std::nullopt},
        {"(km/m)^-102", 1e-306},       {"(km/m)^-103", std::nullopt}, {"%^153", 1.0000000000000032e-306},
        {"%^154", std::nullopt},       {"%^200", std::nullopt},       {"km^100*km^2", 1e306},
        {"km^100*km^3", std::nullopt}, {"m/km^102/km", std::nullopt}, {"(km/m)^400/(km/m)^400", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto unit = units::parse_unit(c.text);
        if (c.factor) {
            ASSERT_TRUE(unit) << c.text << ": " << unit.error();
            // For "%^153" the wanted value is a little above 1e-306: 0.01 has no exact binary
            // form, and the power enlarges its error.
            EXPECT_EQ(unit->factor, *c.factor) << c.text;
        } else {
            ASSERT_FALSE(unit) << c.text << " gave the factor " << unit->factor;
            // Unlike the message for an unknown symbol, this one quotes the whole text, even when
            // a single factor in it went out of range.
            EXPECT_EQ(unit.error(), std::string("unit out of range: ") + c.text);
        }
    }
}
