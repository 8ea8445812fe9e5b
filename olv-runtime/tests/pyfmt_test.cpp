/*
 * Pins down the texts that the runtime's format() gives for numbers, strings and other values, and
 * the errors it reports. Most tests are tables of value, format spec and text that go through
 * formatted and check_all; errors have tables of their own with kind and message. The steps behind
 * the formatting, namely parsing the spec, padding, grouping and exact fractions, are also tested
 * one by one. A spec that does not parse is still no error for a number, which is then written by
 * a simpler path. The last test reads thousands of rows from a file on which the runtime agrees
 * with CPython.
 */
#include "olv/runtime/pyfmt.hpp"

#include "olv/runtime/py/text.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

using py::ErrorKind;
using py::Value;

constexpr double inf = std::numeric_limits<double>::infinity();
const double nan_value = std::nan("");

// No base is given, so GMP derives it from the text: a leading 0 would make the number octal. The
// digits passed here must not start with one.
Value big(const char* decimal) { return py::value_from_bigint(mpz_class(decimal)); }
Value pow10(unsigned long k) {
    mpz_class z;
    mpz_ui_pow_ui(z.get_mpz_t(), 10, k);
    return py::value_from_bigint(z);
}
Value fraction(long n, long d) { return py::new_fraction(mpq_class(n, d)); }

// An error becomes a text starting with "!", so an unexpected failure shows up in the same
// comparison as a wrong text and the other cases still run.
std::string formatted(const Value& v, std::string_view spec) {
    auto r = pyfmt::format_value(v, spec);
    if (!r) return "!" + r.error().debug_text();
    EXPECT_TRUE(r->is(py::Kind::Str));
    return r->as_str();
}

struct FormatCase {
    Value value;
    const char* spec;
    std::string text;
};

// Each mismatch is reported with the value and its spec, and the loop goes on.
void check_all(const std::vector<FormatCase>& cases) {
    for (const auto& c : cases)
        EXPECT_EQ(formatted(c.value, c.spec), c.text) << py::repr_text(c.value) << " with '" << c.spec << "'";
}

// Rounding works on the exact value of the double. 0.125 is a true tie and goes to the even 0.12;
// 2.675 is stored slightly below its decimal text and gives 2.67. An empty spec gives the shortest
// text that reads back, a lone "+" gives 12 significant digits. The types "d" and "s" are accepted
// for a double and give its plain text.
TEST(FormatValue, Doubles) {
    // Zero padding goes between sign and digits, so "010.2f" makes -3.14 ten characters wide as
    // -000003.14. A fill outside ASCII counts as one character: three of them on each side of
    // "1.5" make nine. "10.2ff" does not parse, and its width and precision are then ignored,
    // while "+ff" still keeps its sign.
    check_all({
        {py::real(3.14159), ".2f", "3.14"},
        {py::real(-3.14159), "010.2f", "-000003.14"},
        {py::real(3.14159), "^10.2f", "   3.14   "},
        {py::real(1234567.891), ",.2f", "1,234,567.89"},
        {py::real(0.125), ".2f", "0.12"},
        {py::real(2.675), ".2f", "2.67"},
        {py::real(12345.678), "e", "1.234568e+04"},
        {py::real(12345.678), ".2E", "1.23e+04"},
        {py::real(inf), "e", "inf"},
        {py::real(nan_value), "+.1f", "+nan"},
        {py::real(0.5), "%", "50.000000%"},
        {py::real(0.5), ".1%", "50.0%"},
        {py::real(1.0 / 3.0), "", "0.3333333333333333"},
        {py::real(1.0 / 3.0), ".3", "0.333"},
        {py::real(1.0 / 3.0), "+", "+0.333333333333"},
        {py::real(1234.5), ",", "1,234.5"},
        {py::real(2.5), "d", "2.5"},
        {py::real(2.5), "s", "2.5"},
        {py::real(2.5), "#.2f", "2.500000"},
        {py::real(-0.0), ".2f", "-0.00"},
        {py::real(-0.001), ".2f", "-0.00"},
        {py::real(-0.0), "e", "-0.000000e+00"},
        {py::real(1e22), ",.0f", "10,000,000,000,000,000,000,000"},
        {py::real(5e-324), ".3e", "4.941e-324"},
        {py::real(2.5), ".0e", "2e+00"},
        {py::real(inf), "F", "inf"},
        {py::real(-inf), "010.2f", "-000000inf"},
        {py::real(1.5), " .1f", " 1.5"},
        {py::real(-1.5), " .1f", "-1.5"},
        {py::real(1.5), "*<+8.2f", "+1.50***"},
        {py::real(1.5), "\xC3\xA9^9.1f",
         "\xC3\xA9\xC3\xA9\xC3\xA9"
         "1.5\xC3\xA9\xC3\xA9\xC3\xA9"},
        {py::real(1e20), ",", "1e+20"},
        {py::real(1e20), ".3G", "1e+20"},
        {py::real(12345.0), "+,.1f", "+12,345.0"},
        {py::real(2.5), "ff", "2.5"},
        {py::real(2.5), "+ff", "+2.5"},
        {py::real(2.5), "10.2ff", "2.5"}, // invalid spec: the simple path, two type characters
        {py::real(1.0), ".+2f", "1.00"},
    });
}

// Precisions far beyond a double's exact expansion are honoured up to the
// largest precision, and never fail.
TEST(FormatValue, LongPrecisions) {
    // 65535 is the largest precision honoured: "0." and 65535 digits make 65537 characters. The
    // 23-digit precision below is cut to the same length.
    std::string fixed = formatted(py::real(0.5), ".65535f");
    ASSERT_EQ(fixed.size(), 65537u);
    EXPECT_EQ(fixed.substr(0, 4), "0.50");
    EXPECT_EQ(formatted(py::real(0.5), ".99999999999999999999999f").size(), 65537u);
    std::string exponent = formatted(py::real(1.0), ".70000e");
    // One digit and the point make 2, the exponent "e+00" makes 4, and 65535 digits stand between
    // them.
    EXPECT_EQ(exponent.size(), 65535u + 2 + 4);
    EXPECT_EQ(exponent.substr(exponent.size() - 4), "e+00");
    // Without a type no zeros are appended: the text ends with the 55 digits of the double's exact
    // expansion, although 200 were allowed.
    EXPECT_EQ(formatted(py::real(0.1), ".200"), "0.1000000000000000055511151231257827021181583404541015625");
}

// The width includes sign and prefix: "#06x" gives 0x00ff. "_" groups decimal digits by three but
// hexadecimal ones by four. A Bool prints as True with an empty spec and counts as a number with
// the others here.
TEST(FormatValue, Integers) {
    // A float type sends an integer through a double: 9007199254740993 is 2**53 + 1, halfway
    // between two doubles, and becomes 9007199254740992. INT64_MIN has no positive counterpart in
    // 64 bits, so its digits cannot be had by simply negating it.
    check_all({
        {py::integer(42), "08d", "00000042"},
        {py::integer(-42), "08d", "-0000042"},
        {py::integer(255), "#06x", "0x00ff"},
        {py::integer(255), "X", "FF"},
        {py::integer(255), "#X", "0XFF"},
        {py::integer(3735928559), "_x", "dead_beef"},
        {py::integer(1234567), "_", "1_234_567"},
        {py::integer(42), "+d", "+42"},
        {py::integer(0), " d", " 0"},
        {py::integer(5), ".2f", "5.00"},
        {py::integer(5), "e", "5.000000e+00"},
        {py::integer(65), "c", "A"},
        {py::integer(233), "c", "\xC3\xA9"},
        {py::integer(65), "3c", "A  "},
        {py::integer(5), "b", "101"},
        {py::integer(-5), "#b", "-0b101"},
        {py::integer(8), "#o", "0o10"},
        {py::integer(-255), "=+8x", "-     ff"},
        {py::integer(7), "*^6", "**7***"},
        {py::integer(7), "", "7"},
        {py::integer(INT64_MIN), ",", "-9,223,372,036,854,775,808"},
        {py::integer(9007199254740993), ".1f", "9007199254740992.0"},
        {py::integer(1), "10.2ff", "1.0"}, // invalid spec: formatted as a double
        {py::boolean(true), "d", "1"},
        {py::boolean(true), "", "True"},
        {py::boolean(false), ".1f", "0.0"},
        {pow10(30), ",", "1,000,000,000,000,000,000,000,000,000,000"},
        {pow10(30), ",d", "1,000,000,000,000,000,000,000,000,000,000"},
        {big("-18446744073709551616"), "x", "-10000000000000000"},
        {big("18446744073709551616"), ".3e", "1.845e+19"},
    });
}

// A Fraction under a spec such as ".5f" is rounded exactly, with ties to even: 5/2 gives 2, and
// 1/7 is right to 20 digits, more than a double holds. The sign survives rounding to zero, as in
// -0.00. Other specs go through a double. A Complex applies the spec to each part and drops the
// parentheses that the empty spec shows.
TEST(FormatValue, OtherKinds) {
    check_all({
        {fraction(1, 3), ".5f", "0.33333"},
        {fraction(5, 2), ".0f", "2"},
        {fraction(-5, 2), ".0f", "-2"},
        {fraction(-7, 4), ".0f", "-2"},
        {fraction(-1, 1000), ".2f", "-0.00"},
        {fraction(1, 3), ".3g", "0.333"},
        {fraction(1, 3), "", "1/3"},
        {fraction(6, 3), "", "2"},
        {fraction(2, 3), ".+3f", "0.667"},
        {fraction(1, 7), ".20f", "0.14285714285714285714"},
        {fraction(1, 3), "8.2f", "    0.33"}, // not the exact form: through the double
        {py::complex(1, -2), ".1f", "1.0-2.0j"},
        {py::complex(1, 2), "", "(1+2j)"},
        {py::complex(0, 2), ".1f", "0.0+2.0j"},
        {py::str("abc"), "", "abc"},
        {py::none(), "", "None"},
        {py::list({py::integer(1), py::str("a")}), "", "[1, 'a']"},
    });
}

// A spec that has to be refused, with the exact kind and message of the error.
struct ErrorCase {
    Value value;
    const char* spec;
    ErrorKind kind;
    std::string message;
};

// Where the runtime's layout differs from CPython on purpose: the texts it
// gives, with CPython's in the comments.
TEST(FormatValue, LayoutsThatDifferFromCPython) {
    // Grouping happens before zero padding: "1,234.5" has 7 characters, and "012,.1f" puts 5 plain
    // zeros in front of it, without separators among them.
    check_all({
        {py::real(1.0), ".3", "1"}, // CPython: 1.0
        {py::real(1.0 / 3.0), "+", "+0.333333333333"}, // CPython: +0.3333333333333333
        {py::real(12345.678), ".2E", "1.23e+04"}, // CPython: 1.23E+04
        {py::real(1e20), "G", "1e+20"}, // CPython: 1E+20
        {py::real(inf), "F", "inf"}, // CPython: INF
        {py::real(2.5), "n", "2.5"}, // the repr; CPython: 2.5 by "g"
        {py::real(2.0), "#.0f", "2.000000"}, // CPython: 2.
        {py::real(2.0), "-.2f", "2.000000"}, // CPython: 2.00
        {py::real(1234.5), "_.2f", "1234.500000"}, // CPython: 1_234.50
        {py::real(-0.001), "z.2f", "-0.001"}, // the repr; CPython: 0.00
        {py::real(1234.5), "012,.1f", "000001,234.5"}, // CPython: 0,001,234.5
        {py::integer(1234), "010,", "000001,234"}, // CPython: 00,001,234
        {py::integer(65), "5c", "A    "}, // CPython:     A
        {py::integer(65), "+c", "A"}, // CPython refuses the sign
        {py::integer(1234), ",n", "1,234"}, // CPython refuses the grouping
    });
    const ErrorCase cases[] = {
        // CPython reports the grouping first.
        {py::integer(5), ",.2x", ErrorKind::Value, "Precision not allowed in integer format specifier"},
        // CPython raises OverflowError.
        {py::integer(-1), "c", ErrorKind::Value, "%c arg not in range(0x110000)"},
    };
    for (const auto& c : cases) {
        // Kind and message are compared together here through PyError's own equality.
        auto r = pyfmt::format_value(c.value, c.spec);
        ASSERT_FALSE(r.has_value()) << c.spec;
        EXPECT_EQ(r.error(), (py::PyError{c.kind, c.message})) << c.spec;
    }
}

const char* const refusal =
    "Exceeds the limit (4300 digits) for integer string conversion; use sys.set_int_max_str_digits() to increase the limit";
// Same refusal, but with a run of blanks after "use". The Failures table expects this text for
// ">9" and the other one for "d", "" and ",", so the blanks have to be kept exactly.
const char* const refusal_26 =
    "Exceeds the limit (4300 digits) for integer string conversion; use                          "
    "sys.set_int_max_str_digits() to increase the limit";

TEST(FormatValue, Failures) {
    // 0x110000 is the first number past the last Unicode code point, and 0xD800 is a surrogate,
    // which UTF-8 cannot encode; both get the same message. 10**400 is beyond the largest double,
    // about 1.8e308, so float types overflow, and so does the spec that does not parse, since it
    // falls back to a double. 10**5000 has 5001 digits and breaks the limit of 4300. Values other
    // than numbers refuse the specs given here.
    const ErrorCase cases[] = {
        {py::integer(5), ".2d", ErrorKind::Value, "Precision not allowed in integer format specifier"},
        {py::integer(5), ".2", ErrorKind::Value, "Precision not allowed in integer format specifier"},
        {py::integer(255), ",x", ErrorKind::Value, "Cannot specify ',' with 'x'."},
        {py::integer(255), ",b", ErrorKind::Value, "Cannot specify ',' with 'b'."},
        {py::integer(-1), "c", ErrorKind::Value, "%c arg not in range(0x110000)"},
        {py::integer(0x110000), "c", ErrorKind::Value, "%c arg not in range(0x110000)"},
        {py::integer(0xD800), "c", ErrorKind::Value, "%c arg not in range(0x110000)"},
        {py::str("abc"), ">5", ErrorKind::Unsupported, "format spec >5 for this value"},
        {py::none(), "d", ErrorKind::Unsupported, "format spec d for this value"},
        {py::list({}), "s", ErrorKind::Unsupported, "format spec s for this value"},
        {pow10(400), "e", ErrorKind::Overflow, ""},
        {pow10(400), "10.2ff", ErrorKind::Overflow, ""},
        {pow10(5000), "d", ErrorKind::Value, refusal},
        {pow10(5000), "", ErrorKind::Value, refusal},
        {pow10(5000), ",", ErrorKind::Value, refusal},
        {pow10(5000), ">9", ErrorKind::Value, refusal_26},
    };
    for (const auto& c : cases) {
        auto r = pyfmt::format_value(c.value, c.spec);
        ASSERT_FALSE(r.has_value()) << c.spec << " gave " << py::repr_text(*r);
        EXPECT_EQ(r.error().kind, c.kind) << c.spec;
        EXPECT_EQ(r.error().message, c.message) << c.spec;
    }
    // Hexadecimal digits are not limited.
    auto hex = pyfmt::format_value(pow10(5000), "x");
    ASSERT_TRUE(hex.has_value());
    // 10**5000 has 16610 bits, or 4153 hexadecimal digits.
    EXPECT_GT(hex->as_str().size(), 4000u);
    // Plain text conversion does not fail on such a number but names its size: 5000 * 3.32193 =
    // 16609.6, hence 16610 bits.
    EXPECT_EQ(py::str_text(pow10(5000)), "<int of 16610 bits>");
}

TEST(ParseSpec, Fields) {
    // Uses the fields in their required order: fill, alignment, sign, "#", "0", width, grouping,
    // precision, type. The "0" sets its flag but does not override the fill and alignment already
    // given.
    auto s = pyfmt::parse_spec("*<+#012,.3f");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->fill, U'*');
    EXPECT_EQ(s->align, '<');
    EXPECT_EQ(s->sign, '+');
    EXPECT_TRUE(s->alternate);
    EXPECT_TRUE(s->zero);
    EXPECT_EQ(s->width, 12u);
    EXPECT_EQ(s->grouping, ',');
    EXPECT_EQ(s->precision, 3u);
    EXPECT_EQ(s->type, "f");

    // Without an explicit alignment a leading 0 also sets the fill to '0' and the alignment to
    // '=', which puts the zeros after the sign.
    auto zero = pyfmt::parse_spec("08");
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->fill, U'0');
    EXPECT_EQ(zero->align, '=');
    EXPECT_EQ(zero->width, 8u);

    // The fill is one code point, not one byte: the alignment character has to be looked for after
    // both bytes of the UTF-8 sequence.
    auto wide_fill = pyfmt::parse_spec("\xC3\xA9^5");
    ASSERT_TRUE(wide_fill);
    EXPECT_EQ(wide_fill->fill, U'\u00e9');
    EXPECT_EQ(wide_fill->align, '^');

    // A lone alignment character is not taken for a fill, which stays a blank.
    auto align_only = pyfmt::parse_spec("<");
    ASSERT_TRUE(align_only);
    EXPECT_EQ(align_only->fill, U' ');
    EXPECT_EQ(align_only->align, '<');

    // The "z" is accepted and skipped over; the precision after it must still be read.
    auto z = pyfmt::parse_spec("z.1f");
    ASSERT_TRUE(z);
    EXPECT_EQ(z->precision, 1u);

    // With no alignment character behind it, the same two-byte character is the type, which is why
    // type is a string.
    auto multibyte_type = pyfmt::parse_spec("\xC3\xA9");
    ASSERT_TRUE(multibyte_type);
    EXPECT_EQ(multibyte_type->type, "\xC3\xA9");
    EXPECT_FALSE(multibyte_type->align);

    EXPECT_TRUE(pyfmt::parse_spec(""));
    // 1048576, or 2**20, is the largest width; one more is refused below, and so is a digit run
    // too long for an integer. The other refused specs have a point without digits, two type
    // characters or an oversized precision.
    EXPECT_TRUE(pyfmt::parse_spec("1048576"));
    for (const char* invalid :
         {"1048577", "99999999999999999999999", ".", ".f", "ff", "10.2ff", ".99999999999999999999999f"})
        EXPECT_FALSE(pyfmt::parse_spec(invalid)) << invalid;
}

TEST(PadAlign, Alignments) {
    // One spec is reused and changed from check to check, so the order of the statements below
    // matters.
    pyfmt::FormatSpec spec;
    spec.width = 9;
    spec.fill = U'.';
    struct Case {
        std::optional<char> align;
        const char* text;
    };
    // "-0x1f" has 5 characters, which leaves 4 to fill at width 9: all on one side, two on each
    // side for '^', or between prefix and digits for '='. Without an alignment the last argument
    // of pad_align decides, here '<'.
    const Case cases[] = {
        {'<', "-0x1f...."}, {'>', "....-0x1f"}, {'=', "-0x....1f"}, {'^', "..-0x1f.."}, {std::nullopt, "-0x1f...."},
    };
    for (const auto& c : cases) {
        spec.align = c.align;
        EXPECT_EQ(pyfmt::pad_align(spec, "-", "0x", "1f", '<'), c.text);
    }
    spec.align = '>';
    // A width below the length of the text adds nothing and cuts nothing off.
    spec.width = 2;
    EXPECT_EQ(pyfmt::pad_align(spec, "-", "0x", "1f", '<'), "-0x1f");
    // Width counts characters, not bytes.
    spec.width = 3;
    // The text has two characters in four bytes, so width 3 leaves room for one fill character.
    EXPECT_EQ(pyfmt::pad_align(spec, "", "", "\xC3\xA9\xC3\xA9", '<'), ".\xC3\xA9\xC3\xA9");
}

// Just the digits before a point or an exponent are grouped, and the sign is not counted as a
// digit: "12345e+20" becomes 12,345e+20 and "-1234" becomes -1,234. Texts without leading digits,
// such as nan, -inf and the empty one, come back unchanged.
TEST(GroupThousands, Texts) {
    const std::pair<const char*, const char*> cases[] = {
        {"1234567.891", "1,234,567.891"},
        {"-1234", "-1,234"},
        {"123", "123"},
        {"1000", "1,000"},
        {"1.5e+20", "1.5e+20"},
        {"12345e+20", "12,345e+20"},
        {"nan", "nan"},
        {"-inf", "-inf"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(pyfmt::group_thousands(in), out) << in;
}

// The exact path accepts a point, an optional '+', digits and "f". For any other form tried here
// it returns no text, which lets format_value go through a double, as OtherKinds shows with
// "8.2f".
TEST(FormatFractionFixed, FormOfTheFormatSpec) {
    const mpq_class third(1, 3);
    EXPECT_EQ(pyfmt::format_fraction_fixed(third, ".2f"), "0.33");
    EXPECT_EQ(pyfmt::format_fraction_fixed(third, ".+2f"), "0.33");
    EXPECT_EQ(pyfmt::format_fraction_fixed(third, ".0f"), "0");
    // The whole digit run is the precision.
    EXPECT_EQ(pyfmt::format_fraction_fixed(third, ".123f")->size(), 125u);
    // Both are exact ties and go to the even digit: 0.125 to 0.12 and 0.375 to 0.38.
    EXPECT_EQ(pyfmt::format_fraction_fixed(mpq_class(-1, 8), ".2f"), "-0.12");
    EXPECT_EQ(pyfmt::format_fraction_fixed(mpq_class(3, 8), ".2f"), "0.38");
    EXPECT_EQ(pyfmt::format_fraction_fixed(mpq_class(123456789, 1), ".1f"), "123456789.0");
    // A width, another type, a stray character or an absent precision each rule the exact path
    // out, and so does a precision as large as 99999999.
    for (const char* other : {"f", ".f", ".2", "2f", ".2e", ".x2f", ".2xf", "8.2f", ".+f", ".99999999f"})
        EXPECT_FALSE(pyfmt::format_fraction_fixed(third, other)) << other;
}

// format() of CPython on the format specs where the runtime agrees with it.
TEST(FormatValue, MatchesCPythonFixture) {
    std::ifstream in(OLV_TEST_DATA "/format_spec.txt");
    // Stops with a clear message; otherwise an unreadable file would show up just as too few rows.
    ASSERT_TRUE(in) << "missing format_spec.txt";
    std::string line;
    int rows = 0, failures = 0;
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        std::size_t start = 0;
        // Splits by hand so that empty fields survive, also at the end of the line, where a
        // getline-based split would lose one. The piece after the last tab is added below the
        // loop.
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            f.push_back(line.substr(start, tab - start));
        f.push_back(line.substr(start));
        ASSERT_EQ(f.size(), 4u) << line;
        // A double is stored as the 16-digit hexadecimal form of its bits, so negative zero and
        // every last digit come back exactly. Any other tag means a decimal integer of any size.
        Value v = f[0] == "f" ? py::real(std::bit_cast<double>(std::stoull(f[1], nullptr, 16)))
                              : py::value_from_bigint(mpz_class(f[1]));
        std::string expected = f[3];
        std::string got;
        auto r = pyfmt::format_value(v, f[2]);
        // Builds the same form as the file's last column: the text itself, "!Overflow" without a
        // message, or "!" with the kind and message of the error.
        if (r) got = r->as_str();
        else if (r.error().kind == ErrorKind::Overflow) got = "!Overflow";
        else got = std::string("!") + py::error_kind_name(r.error().kind) + " " + r.error().message;
        ++rows;
        // Counts every mismatch but prints the first 30.
        if (got != expected && ++failures <= 30)
            ADD_FAILURE() << f[0] << " " << f[1] << " '" << f[2] << "': got '" << got << "', want '" << expected << "'";
    }
    // Catches a file that was cut short, which would otherwise pass with few or no rows compared.
    EXPECT_GE(rows, 4000);
    EXPECT_EQ(failures, 0);
}

} // namespace
