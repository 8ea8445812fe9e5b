// math.NAME(x) and math.hypot(x, y) over runtime values: CPython's results,
// result kinds and errors, for Float, Int, big Int, Fraction and Bool
// arguments.
#include "olv/runtime/pymath/pymath.hpp"

#include "olv/runtime/py/value.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

namespace {

using py::ErrorKind;
using py::Kind;
using py::PyResult;
using py::Value;

constexpr double inf = std::numeric_limits<double>::infinity();
// Not constexpr like inf above, but used the same way in the tables below. No test may compare it
// with ==, since NaN equals nothing; the tables compare its printed text, and ulps_apart asks
// isnan.
const double nan_value = std::numeric_limits<double>::quiet_NaN();

// Counts the representable doubles between a and b: 0 for identical values, 1 for neighbours. Two
// NaNs count as agreeing whatever their payload, while a NaN against a number gives INT64_MAX, so
// it can't pass as close.
std::int64_t ulps_apart(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) ? 0 : INT64_MAX;
    // The two zeros compare equal with ==, so the sign is looked at separately. Without this a
    // result of 0.0 would pass where CPython gives -0.0.
    if (a == b) return std::signbit(a) == std::signbit(b) ? 0 : 1;
    auto ordered = [](double x) {
        std::int64_t bits = std::bit_cast<std::int64_t>(x);
        // Bit patterns of negative doubles grow as the value falls, so they are mirrored to make
        // integer order follow numeric order. -0.0 has the bits INT64_MIN and maps to 0, like
        // +0.0; the smallest negative subnormal has INT64_MIN + 1 and maps to -1.
        return bits < 0 ? INT64_MIN - bits : bits;
    };
    std::int64_t d = ordered(a) - ordered(b);
    return d < 0 ? -d : d;
}

// Hexadecimal digits show a double exactly, so for numbers equal texts mean equal bits, the sign
// of zero included. 5.0 becomes 0x1.4p+2. The longest text, such as -0x1.fffffffffffffp+1023, has
// 24 characters and fits the buffer easily.
std::string hex(double x) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%a", x);
    return buffer;
}

// The text must be a plain decimal integer, since mpz_class throws std::invalid_argument on
// anything else.
Value big(const char* decimal) { return py::value_from_bigint(mpz_class(decimal)); }
// mpq_class does not reduce the pair it is given, so callers pass lowest terms and a positive
// denominator, as in frac(-7, 2).
Value frac(long n, long d) { return py::new_fraction(mpq_class(n, d)); }
// The largest double is about 1.8e308, so ten_to(300) still converts to a double and ten_to(400)
// does not. The tests use the two on either side of that limit.
Value ten_to(unsigned long n) {
    mpz_class z;
    mpz_ui_pow_ui(z.get_mpz_t(), 10, n);
    return py::value_from_bigint(z);
}

// An outcome in the table's words: "float HEX", "int DECIMAL", "bool 1",
// "value MESSAGE", "overflow", or another kind's name and message.
std::string describe(const PyResult& r) {
    // Errors come first because the value may be read only when the result holds one.
    if (!r) {
        if (r.error().kind == ErrorKind::Value) return "value " + r.error().message;
        // Overflow errors are expected to carry no message. A message that does turn up changes
        // the text, so a row that says just "overflow" also checks that the message is empty.
        if (r.error().kind == ErrorKind::Overflow)
            return r.error().message.empty() ? "overflow" : "overflow with message " + r.error().message;
        return r.error().debug_text();
    }
    switch (r->kind()) {
    case Kind::Float: return "float " + hex(r->as_float());
    case Kind::Int: return "int " + std::to_string(r->as_int());
    // Int and BigInt print alike, so a table row can't tell which of the two came back. Tests that
    // care about the kind ask is(Kind::Int) or is(Kind::BigInt) themselves.
    case Kind::BigInt: return "int " + r->as_bigint().get_str();
    case Kind::Bool: return std::string("bool ") + (r->as_bool() ? "1" : "0");
    default: return std::string("a ") + py::kind_name(r->kind());
    }
}

// Turns the second and third field of a table line into an argument. strtod also reads "nan",
// "inf" and hexadecimal floats, and a "frac" text has the form -7/2.
Value parse_argument(const std::string& kind, const std::string& text) {
    if (kind == "float") return Value::real(std::strtod(text.c_str(), nullptr));
    if (kind == "int") return big(text.c_str());
    if (kind == "frac") return py::new_fraction(mpq_class(text));
    // Whatever is not one of the three kinds above ends here as a Bool, so a new kind word in the
    // data file needs its own branch before this line.
    return Value::boolean(text == "1");
}

// Every case agrees with CPython bit for bit: the C library's functions are
// CPython's too, and this system's own exp, log, log2, log10, log1p, expm1,
// sinh, cosh, tanh and gamma kernels give the C library's digits on these
// arguments. A difference of one ulp is a fault here (a log of a huge
// integer assembled slightly differently shows up only that way).

// Where the runtime refuses on purpose what CPython lets through: asin and
// acos of NaN are domain errors here, like arguments beyond [-1, 1].
struct Deviation {
    const char* name;
    // Compared as text with the field in the data file, not as a number, so "nan" matches just
    // that spelling.
    const char* argument;
    const char* outcome;
};
constexpr Deviation deviations[] = {
    {"asin", "nan", "value math domain error"},
    {"acos", "nan", "value math domain error"},
};

// Gives nullptr when the pair is not listed. The pointer leads into the constant array above, so
// it stays valid after the call.
const Deviation* find_deviation(const std::string& name, const std::string& argument) {
    for (const Deviation& d : deviations)
        if (name == d.name && argument == d.argument) return &d;
    return nullptr;
}

// Reads one case per line: function, argument kind, argument, then the expected outcome in the
// words of describe(). From "sqrt float 4 float 0x1p+1" come the name sqrt, the argument 4.0,
// want_kind "float" and want_rest "0x1p+1".
TEST(MathModule, MatchesCPythonTable) {
    std::ifstream in(std::string(OLV_TEST_DATA) + "/math_cases.txt");
    // Stops the test here, since without the file the loop would compare nothing.
    ASSERT_TRUE(in) << "missing math_cases.txt";
    std::string line;
    int cases = 0, failures = 0;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name, kind, text, want_kind;
        fields >> name >> kind >> text >> want_kind;
        std::string want_rest;
        // Takes the rest of the line whole, because messages such as "math domain error" contain
        // spaces and >> would stop at the first one.
        std::getline(fields, want_rest);
        // The >> before this leaves the separating space unread, so it is cut off here.
        if (!want_rest.empty() && want_rest.front() == ' ') want_rest.erase(0, 1);
        // An outcome of one word, such as "overflow", has no rest and must not get a trailing
        // space, or it would not equal the text from describe().
        std::string want = want_rest.empty() ? want_kind : want_kind + " " + want_rest;
        ++cases;

        PyResult got = pymath::call_math(name, parse_argument(kind, text));
        std::string got_text = describe(got);
        // A listed deviation is held to its own outcome and then skips the comparison with
        // CPython, which would count it as a failure. It has already been added to the number of
        // cases.
        if (const Deviation* d = find_deviation(name, text)) {
            EXPECT_EQ(got_text, d->outcome) << "math." << name << "(" << text << ")";
            continue;
        }
        bool same = got_text == want;
        // For floats the numeric comparison replaces the textual one, so the file may spell a
        // value differently from printf, for example with trailing zeros. The limit stays at 0
        // ulps. Testing got first matters because an error has no value to read.
        if (want_kind == "float" && got && got->is(Kind::Float))
            same = ulps_apart(got->as_float(), std::strtod(want_rest.c_str(), nullptr)) == 0;
        // The counter goes up for each mismatch, but the first 15 alone are printed, so that one
        // broken kernel does not flood the log. The && keeps the counter still when the case
        // agrees.
        if (!same && ++failures <= 15)
            ADD_FAILURE() << "math." << name << "(" << kind << " " << text.substr(0, 40) << ") gave " << got_text
                          << ", CPython " << want;
    }
    // Guards against a data file that is empty or cut short, which would otherwise pass with no
    // failures.
    EXPECT_GT(cases, 4000);
    EXPECT_EQ(failures, 0);
}

// One row for a one-argument function. The what text appears only when the row fails, so it should
// identify the row by itself.
struct Case {
    const char* what;
    const char* name;
    Value arg;
    const char* expected; // in the words of describe()
};

TEST(MathModule, EdgeCases) {
    // Several rows sit next to a limit. exp leaves the double range just above 709.78, so 709 is
    // finite and 710 overflows; cosh and sinh are half as large and last until about 710.48, hence
    // 711. gamma(172) is 171!, about 1.24e309 and too large. gamma(-200.5) is too small for a
    // double but negative, so its zero keeps the minus sign.
    const Case cases[] = {
        {"sqrt keeps the sign of a negative zero", "sqrt", Value::real(-0.0), "float -0x0p+0"},
        {"sqrt(-1)", "sqrt", Value::integer(-1), "value math domain error"},
        {"log(0)", "log", Value::integer(0), "value math domain error"},
        {"log(-1)", "log", Value::real(-1.0), "value math domain error"},
        {"log1p(-1)", "log1p", Value::integer(-1), "value math domain error"},
        {"log of NaN passes the check", "log", Value::real(nan_value), "float nan"},
        {"asin(2)", "asin", Value::integer(2), "value math domain error"},
        {"asin refuses NaN", "asin", Value::real(nan_value), "value math domain error"},
        {"acos refuses NaN", "acos", Value::real(nan_value), "value math domain error"},
        {"acos(1)", "acos", Value::integer(1), "float 0x0p+0"},
        {"atanh(1)", "atanh", Value::integer(1), "value math domain error"},
        {"atanh(-1)", "atanh", Value::real(-1.0), "value math domain error"},
        {"acosh(1)", "acosh", Value::boolean(true), "float 0x0p+0"},
        {"acosh(0.5)", "acosh", Value::real(0.5), "value math domain error"},
        {"sin(inf)", "sin", Value::real(inf), "value math domain error"},
        {"tan(-inf)", "tan", Value::real(-inf), "value math domain error"},
        {"sin(NaN)", "sin", Value::real(nan_value), "float nan"},
        {"exp(709) is finite", "exp", Value::integer(709), "float 0x1.d422d2be5dc9bp+1022"},
        {"exp(710)", "exp", Value::integer(710), "overflow"},
        {"exp(-1000)", "exp", Value::integer(-1000), "float 0x0p+0"},
        {"exp(inf)", "exp", Value::real(inf), "float inf"},
        {"exp(-inf)", "exp", Value::real(-inf), "float 0x0p+0"},
        {"exp(NaN)", "exp", Value::real(nan_value), "float nan"},
        {"cosh(711)", "cosh", Value::integer(711), "overflow"},
        {"sinh(-711)", "sinh", Value::integer(-711), "overflow"},
        {"sinh(-inf)", "sinh", Value::real(-inf), "float -inf"},
        {"expm1(1e-10)", "expm1", Value::real(1e-10), "float 0x1.b7cdfd9dda4e3p-34"},
        {"expm1(800)", "expm1", Value::integer(800), "overflow"},
        {"floor(2.5)", "floor", Value::real(2.5), "int 2"},
        {"ceil(-2.5)", "ceil", Value::real(-2.5), "int -2"},
        {"trunc(-2.7)", "trunc", Value::real(-2.7), "int -2"},
        {"ceil(-0.5) is the Int 0", "ceil", Value::real(-0.5), "int 0"},
        {"floor(1e20)", "floor", Value::real(1e20), "int 100000000000000000000"},
        {"floor(NaN)", "floor", Value::real(nan_value), "value cannot convert float NaN to integer"},
        {"ceil(inf)", "ceil", Value::real(inf), "overflow"},
        {"trunc(-inf)", "trunc", Value::real(-inf), "overflow"},
        {"floor(True)", "floor", Value::boolean(true), "int 1"},
        {"floor(-7/2)", "floor", frac(-7, 2), "int -4"},
        {"ceil(-7/2)", "ceil", frac(-7, 2), "int -3"},
        {"trunc(-7/2)", "trunc", frac(-7, 2), "int -3"},
        {"floor(7/2)", "floor", frac(7, 2), "int 3"},
        {"ceil(-1/3)", "ceil", frac(-1, 3), "int 0"},
        {"gamma(5)", "gamma", Value::integer(5), "float 0x1.8p+4"},
        {"gamma(23) is 22!", "gamma", Value::integer(23), "float 0x1.e77526159f06cp+69"},
        {"gamma(0)", "gamma", Value::integer(0), "value math domain error"},
        {"gamma(-0.0)", "gamma", Value::real(-0.0), "value math domain error"},
        {"gamma(-3)", "gamma", Value::integer(-3), "value math domain error"},
        {"gamma(-inf)", "gamma", Value::real(-inf), "value math domain error"},
        {"gamma(172)", "gamma", Value::integer(172), "overflow"},
        {"gamma(-200.5) is a negative zero", "gamma", Value::real(-200.5), "float -0x0p+0"},
        {"lgamma(1)", "lgamma", Value::integer(1), "float 0x0p+0"},
        {"lgamma(2)", "lgamma", Value::integer(2), "float 0x0p+0"},
        {"lgamma(0)", "lgamma", Value::integer(0), "value math domain error"},
        {"lgamma(-0.5)", "lgamma", Value::real(-0.5), "float 0x1.43f89a3f0edd4p+0"},
        {"lgamma(-inf)", "lgamma", Value::real(-inf), "float inf"},
        {"radians(180)", "radians", Value::integer(180), "float 0x1.921fb54442d18p+1"},
        {"degrees(pi)", "degrees", Value::real(3.141592653589793), "float 0x1.68p+7"},
        {"isinf(-inf)", "isinf", Value::real(-inf), "bool 1"},
        {"isfinite(NaN)", "isfinite", Value::real(nan_value), "bool 0"},
        {"isnan(7/2)", "isnan", frac(7, 2), "bool 0"},
        {"fabs(-0.0)", "fabs", Value::real(-0.0), "float 0x0p+0"},
    };
    // Comparing descriptions checks the result's kind, its exact digits and an error's message in
    // one step.
    for (const Case& c : cases) EXPECT_EQ(describe(pymath::call_math(c.name, c.arg)), c.expected) << c.what;

    // gamma(1/2) is the square root of pi, 1.772453850905516. The literal below is rounded to 15
    // digits and lies about 4e-15 away, so this check uses a tolerance instead of exact digits.
    auto root_pi = pymath::call_math("gamma", Value::real(0.5));
    ASSERT_TRUE(root_pi);
    EXPECT_NEAR(root_pi->as_float(), 1.77245385090552, 1e-14);
}

// Integers beyond the double range: logs through their bit length, floor,
// ceil and trunc exactly, everything else refused by the conversion.
TEST(MathModule, IntegersBeyondTheDoubleRange) {
    const Value huge = ten_to(400);
    const Value minus_huge = py::value_from_bigint(-huge.as_bigint());
    // The logs succeed because their results are small: 400 times ln 10 is about 921.03. sqrt is
    // refused although 10^200 would fit in a double, and exp(-10^400) overflows instead of giving
    // 0, because the argument is converted first. For the same reason the unknown name atan2
    // reports overflow here and not an unsupported function.
    const Case cases[] = {
        {"log(10^400)", "log", huge, "float 0x1.cc845b54b54f1p+9"}, // 921.0340371976182
        {"log10(10^400)", "log10", huge, "float 0x1.9p+8"}, // 400.0
        {"log(-10^400)", "log", minus_huge, "value math domain error"},
        {"log2(-10^400)", "log2", minus_huge, "value math domain error"},
        {"sqrt(10^400)", "sqrt", huge, "overflow"},
        {"exp(-10^400)", "exp", minus_huge, "overflow"},
        {"isfinite(10^400)", "isfinite", huge, "overflow"},
        {"an unknown name reports the conversion", "atan2", huge, "overflow"},
    };
    for (const Case& c : cases) EXPECT_EQ(describe(pymath::call_math(c.name, c.arg)), c.expected) << c.what;

    // log2 of exact powers of two is exact, also where the quotient x/2^m
    // rounds up to 1.0 (2^1100 - 1 rounds to 2^1100).
    mpz_class two_1100;
    // 0x1.13p+10 is 1.07421875 * 1024 = 1100. The logarithm of 2^1100 - 1 is smaller by far less
    // than one ulp, so both calls must print the same digits.
    mpz_ui_pow_ui(two_1100.get_mpz_t(), 2, 1100);
    EXPECT_EQ(describe(pymath::call_math("log2", py::value_from_bigint(two_1100))), "float 0x1.13p+10");
    EXPECT_EQ(describe(pymath::call_math("log2", py::value_from_bigint(two_1100 - 1))), "float 0x1.13p+10");

    // floor, ceil and trunc give the same integer object back.
    for (const char* name : {"floor", "ceil", "trunc"}) {
        PyResult r = pymath::call_math(name, huge);
        ASSERT_TRUE(r) << name;
        // Stricter than comparing digits: an equal copy of the integer would fail here.
        EXPECT_TRUE(r->same_object(huge)) << name;
    }
}

TEST(MathModule, RoundingKeepsIntegersAndIsExactForFractions) {
    // An Int comes back unchanged, also where a double would lose digits.
    const std::int64_t big_int = (std::int64_t{1} << 62) + 1;
    for (const char* name : {"floor", "ceil", "trunc"}) {
        PyResult r = pymath::call_math(name, Value::integer(big_int));
        ASSERT_TRUE(r && r->is(Kind::Int)) << name;
        EXPECT_EQ(r->as_int(), big_int) << name;
    }
    // (10^30 + 1)/3 and its negative: a double has lost the last digits long
    // before; the exact results differ from the rounded double's.
    mpz_class n("1000000000000000000000000000001");
    // 10^30 + 1 leaves the remainder 2 when divided by 3, so the fraction is in lowest terms and
    // lies strictly between two integers. Floor and ceil therefore differ by one, and for the
    // negative value trunc goes toward zero while floor goes away from it.
    Value third = py::new_fraction(mpq_class(n, 3));
    Value minus_third = py::new_fraction(mpq_class(-n, 3));
    EXPECT_EQ(describe(pymath::call_math("floor", third)), "int 333333333333333333333333333333");
    EXPECT_EQ(describe(pymath::call_math("ceil", third)), "int 333333333333333333333333333334");
    EXPECT_EQ(describe(pymath::call_math("floor", minus_third)), "int -333333333333333333333333333334");
    EXPECT_EQ(describe(pymath::call_math("trunc", minus_third)), "int -333333333333333333333333333333");
    // Small results are Ints, large ones BigInts.
    PyResult small = pymath::call_math("floor", frac(-7, 2));
    ASSERT_TRUE(small);
    EXPECT_TRUE(small->is(Kind::Int));
    // 1e20 is above the largest 64-bit integer, about 9.22e18, so its floor can't be an Int.
    PyResult large = pymath::call_math("floor", Value::real(1e20));
    ASSERT_TRUE(large);
    EXPECT_TRUE(large->is(Kind::BigInt));
    // -9.2e18 is still inside the 64-bit range, whose lower end is about -9.223e18, and it is
    // exactly representable as a double, so every printed digit is determined.
    PyResult limit = pymath::call_math("trunc", Value::real(-9.2e18));
    ASSERT_TRUE(limit);
    EXPECT_EQ(describe(limit), "int -9200000000000000000");
}

TEST(MathModule, Errors) {
    struct ErrorCase {
        const char* what;
        const char* name;
        Value arg;
        ErrorKind kind;
        const char* message;
    };
    // The rows fix the order of the checks: the argument is converted before the name is looked
    // up. atan2 with 1.0 is therefore unsupported, while atan2 with a text reports the argument.
    const ErrorCase cases[] = {
        {"an unknown name", "atan2", Value::real(1.0), ErrorKind::Unsupported, "math.atan2"},
        {"an unknown name with an Int", "factorial", Value::integer(5), ErrorKind::Unsupported, "math.factorial"},
        {"an unknown name with a text reports the conversion", "atan2", py::str("1"), ErrorKind::Type,
         "a number is required"},
        {"a text", "sqrt", py::str("4"), ErrorKind::Type, "a number is required"},
        {"a complex number", "exp", Value::complex(1.0, 0.0), ErrorKind::Type, "a number is required"},
        {"None", "floor", Value::none(), ErrorKind::Type, "a number is required"},
        {"a list to a log", "log", py::list({Value::integer(1)}), ErrorKind::Type, "a number is required"},
    };
    for (const ErrorCase& c : cases) {
        PyResult r = pymath::call_math(c.name, c.arg);
        // Must stop the test on success, because the next lines read the error.
        ASSERT_FALSE(r) << c.what;
        EXPECT_EQ(r.error().kind, c.kind) << c.what;
        EXPECT_EQ(r.error().message, c.message) << c.what;
    }
}

TEST(MathModule, Hypot) {
    struct HypotCase {
        Value x, y;
        const char* expected;
    };
    // An infinity wins over a NaN on either side. Squaring 1e308 would overflow and squaring
    // 3e-320 would give 0, yet the true norms, about 1.41e308 and 5e-320, are representable and
    // expected. When the norm itself is too large, the result is inf and not an overflow error.
    const HypotCase cases[] = {
        {Value::integer(3), Value::integer(4), "float 0x1.4p+2"},
        {Value::integer(-3), Value::real(-0.0), "float 0x1.8p+1"},
        {Value::real(0.0), Value::real(-0.0), "float 0x0p+0"},
        {Value::real(inf), Value::real(nan_value), "float inf"},
        {Value::real(nan_value), Value::real(-inf), "float inf"},
        {Value::real(nan_value), Value::integer(1), "float nan"},
        {Value::integer(1), Value::real(nan_value), "float nan"},
        {Value::boolean(true), frac(3, 4), "float 0x1.4p+0"},
        {ten_to(300), ten_to(300), "float 0x1.0e4d50f99b211p+997"},
        {Value::real(1e308), Value::real(1e308), "float 0x1.92c80954c51f5p+1023"},
        {Value::real(1.7976931348623157e308), Value::real(1.7976931348623157e308), "float inf"},
        {Value::real(3e-320), Value::real(4e-320), "float 0x0.0000000002788p-1022"},
    };
    for (const HypotCase& c : cases)
        EXPECT_EQ(describe(pymath::hypot(c.x, c.y)), c.expected) << describe(c.x) << ", " << describe(c.y);

    // CPython's math.hypot on pairs of comparable magnitude, subnormals
    // included: the compensated norm agrees bit for bit.
    struct Pair {
        double x, y, expected;
    };
    const Pair pairs[] = {
        {-0x1.46f6dfeda4ff8p-352, 0x1.89b9b512b95ebp-362, 0x1.46f6eebe96739p-352},
        {-0x1.8a044a61ad675p+69, -0x1.673c91d7b582ap+71, 0x1.747f3afecf254p+71},
        {-0x1.2ee2fe58e8356p-925, -0x1.b808000a2ce33p-931, 0x1.2ef6f7e0dc36cp-925},
        {0x1.ebb16df667180p-152, -0x1.8badd7ab95e16p-157, 0x1.ebd939990f6bep-152},
        {0x1.c8ad9dce8770fp+253, 0x1.2deae2be56979p+249, 0x1.c911600dcac48p+253},
        {-0x1.144a4ce06833ap+949, 0x1.7e0dac1443a65p+944, 0x1.148c4eab855eep+949},
        {0x0.012688b70e62bp-1022, 0x0.03739a252b281p-1022, 0x0.03a365ff2ea11p-1022},
        {0x1.999999999999ap-4, 0x1.999999999999ap-3, 0x1.c9f25c5bfeddap-3},
        {0x1.8000000000000p+0, 0x1.4000000000000p+1, 0x1.752e50db3a3a2p+1},
    };
    // Both sides go through hex(), so the padded zeros in the table's literals don't matter:
    // 0x1.8000000000000p+0 prints as 0x1.8p+0.
    for (const Pair& p : pairs)
        EXPECT_EQ(describe(pymath::hypot(Value::real(p.x), Value::real(p.y))), "float " + hex(p.expected))
            << hex(p.x) << ", " << hex(p.y);

    // The first argument that does not convert decides the error.
    PyResult text_first = pymath::hypot(py::str("3"), ten_to(400));
    ASSERT_FALSE(text_first);
    EXPECT_EQ(text_first.error(), py::type_error("a number is required"));
    // The same two bad arguments in the other order. Each has its own error kind, Type for the
    // text and Overflow for 10^400, so the kind tells which one was converted first.
    PyResult huge_first = pymath::hypot(ten_to(400), py::str("3"));
    ASSERT_FALSE(huge_first);
    EXPECT_EQ(huge_first.error().kind, ErrorKind::Overflow);
    // A Fraction beyond the double range has no double either.
    PyResult huge_fraction = pymath::hypot(Value::integer(1), py::new_fraction(mpq_class(ten_to(400).as_bigint(), 3)));
    ASSERT_FALSE(huge_fraction);
    EXPECT_EQ(huge_fraction.error().kind, ErrorKind::Overflow);
    // With a valid first argument the conversion reaches the second, whose error is then the one
    // reported.
    PyResult text_second = pymath::hypot(Value::integer(1), py::str("3"));
    ASSERT_FALSE(text_second);
    EXPECT_EQ(text_second.error(), py::type_error("a number is required"));
}

} // namespace
