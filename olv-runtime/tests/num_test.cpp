/*
 * Checks how doubles are turned into decimal text and digits, and how short decimal texts are read
 * back by a quick path. The printing tests go through small tables of edge cases and then through
 * fixture files whose rows give a double as its bit pattern beside the expected text, so no
 * decimal parsing can blur the input. The digit and reading tests are measured against
 * std::to_chars and std::from_chars, first on chosen values and then on random ones from a fixed
 * seed, so the same build repeats the same cases. The fixture tests also demand a minimum number
 * of rows, since an empty file would otherwise pass.
 */
#include "olv/runtime/num.hpp"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Reads the text as a 64-bit integer in base 16 and reinterprets it: 3ff0000000000000 becomes 1.0.
// std::stoull throws if the text does not start with a number.
double from_bits_hex(const std::string& hex) { return std::bit_cast<double>(std::stoull(hex, nullptr, 16)); }

constexpr double inf = std::numeric_limits<double>::infinity();
const double nan_value = std::nan("");

struct ReprCase {
    double x;
    const char* text;
};

// The borders of the positional layout, the two-digit exponent and the
// special values.
TEST(FloatRepr, LayoutEdges) {
    // The layout turns on the exponent of the first digit. 9999999999999998.0 has exponent 15 and
    // stays positional, while 1e16 goes scientific; 0.0001 has exponent -4 and stays positional,
    // while 0.00001 goes scientific. A positional whole number still gets ".0", and a NaN never
    // shows a sign.
    const ReprCase cases[] = {
        {1e16, "1e+16"},
        {1e15, "1000000000000000.0"},
        {0.0001, "0.0001"},
        {0.00001, "1e-05"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-0.0, "-0.0"},
        {0.0, "0.0"},
        {5e-324, "5e-324"},
        {1e-7, "1e-07"},
        {1.2345678901234568e17, "1.2345678901234568e+17"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {2.0, "2.0"},
        {123.456, "123.456"},
        {-1.5e-5, "-1.5e-05"},
        {9999999999999998.0, "9999999999999998.0"},
        {0.5, "0.5"},
        {nan_value, "nan"},
        {-nan_value, "nan"},
        {inf, "inf"},
        {-inf, "-inf"},
    };
    for (const auto& c : cases) EXPECT_EQ(num::float_repr(c.x), c.text) << c.text;
}

// repr() of CPython for random bit patterns over every exponent, subnormals,
// powers of ten and two with their neighbours, and halfway decimals.
TEST(FloatRepr, MatchesCPythonFixture) {
    std::ifstream in(OLV_TEST_DATA "/float_repr.txt");
    // Stops the test here, so a missing file is reported as such and not as a low row count.
    ASSERT_TRUE(in) << "missing float_repr.txt";
    std::string line;
    int rows = 0, failures = 0;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string bits, expected;
        // The columns are separated by white space, which works because the expected text contains
        // none.
        fields >> bits >> expected;
        std::string got = num::float_repr(from_bits_hex(bits));
        ++rows;
        // The counter moves only on a mismatch, because && skips it otherwise. Counting goes on
        // after the twentieth report, so the final check still sees the full number.
        if (got != expected && ++failures <= 20) ADD_FAILURE() << bits << ": got " << got << ", want " << expected;
    }
    EXPECT_GE(rows, 10000);
    EXPECT_EQ(failures, 0);
}

struct SignificantCase {
    double x;
    // Number of significant digits wanted. Zero acts as one, as the rows for 2.5 and 3.5 show.
    std::size_t n;
    const char* text;
};

TEST(FormatSignificant, LayoutAndRounding) {
    // Rounding comes before the choice of layout. 123456 at 6 digits has exponent 5, below 6, and
    // stays positional; 1234567 has exponent 6 and goes scientific. 99999.5 at 5 digits is a tie
    // that rounds to the even 100000, whose exponent is 5, so it prints as 1e+05. The row with the
    // largest size_t means the count cannot simply be used as a buffer size.
    const SignificantCase cases[] = {
        {0.0, 6, "0"},
        {-0.0, 3, "-0"},
        {1234567.0, 6, "1.23457e+06"},
        {123456.0, 6, "123456"},
        {0.0001234, 3, "0.000123"},
        {0.00001234, 3, "1.23e-05"},
        {2.5, 0, "2"}, // one digit, ties to even
        {3.5, 0, "4"},
        {0.125, 2, "0.12"}, // an exact binary tie
        {2.675, 3, "2.67"}, // 2.67499999... in binary
        {100.0, 3, "100"},
        {1000.0, 3, "1e+03"},
        {9.9999995, 7, "9.999999"},
        {99999.5, 5, "1e+05"},
        {1.5e7, 3, "1.5e+07"},
        {1e-5, 1, "1e-05"},
        {-2.5, 12, "-2.5"},
        {nan_value, 6, "nan"},
        {inf, 6, "inf"},
        {-inf, 1, "-inf"},
        {5e-324, 17, "4.9406564584124654e-324"},
        // Counts beyond the exact expansion change nothing.
        {0.1, 100000, "0.1000000000000000055511151231257827021181583404541015625"},
        {1e300, std::numeric_limits<std::size_t>::max(),
         "1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371375080447864043704443832883878176942523235360430575644792184786706982848387200926575803737830233794788090059368953234970799945081119038967640880074652742780142494579258788820056842838115669472196386865459400540160"},
    };
    for (const auto& c : cases) EXPECT_EQ(num::format_significant(c.x, c.n), c.text) << c.x << " " << c.n;
}

// format(x, '.{N}g') of CPython, N from 0 to 17.
TEST(FormatSignificant, MatchesCPythonFixture) {
    std::ifstream in(OLV_TEST_DATA "/format_g.txt");
    ASSERT_TRUE(in) << "missing format_g.txt";
    std::string line;
    int rows = 0, failures = 0;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string bits, expected;
        std::size_t n = 0;
        // The digit count stands between the bits and the text, so one double can appear on
        // several rows with different counts.
        fields >> bits >> n >> expected;
        std::string got = num::format_significant(from_bits_hex(bits), n);
        ++rows;
        if (got != expected && ++failures <= 20)
            ADD_FAILURE() << bits << " N=" << n << ": got " << got << ", want " << expected;
    }
    EXPECT_GE(rows, 5000);
    EXPECT_EQ(failures, 0);
}

// The shortest digits as the standard library's shortest scientific form
// gives them, trailing zeros removed: the reference for the quicker path.
num::DecimalDigits shortest_by_to_chars(double x) {
    // Seventeen digits, a point and an exponent such as e-308 take 23 characters, so 40 are
    // enough. The sign is dropped by fabs, and x must be finite: "inf" has no exponent for the
    // last line to parse.
    std::array<char, 40> buf;
    const char* end =
        std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(x), std::chars_format::scientific).ptr;
    const std::string text(static_cast<const char*>(buf.data()), end);
    const std::size_t e = text.find('e');
    // Removes the point. "1.25e+00" has its e at index 4, giving "1" and "25"; "1e+22" has it at
    // index 1, so there is no fraction to take.
    std::string digits = text.substr(0, 1) + (e > 1 ? text.substr(2, e - 2) : "");
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // std::stoi accepts the leading plus and zeros of "+05". The exponent belongs to the first
    // digit, so 12.5 is "125" with exponent 1.
    return {digits, std::stoi(text.substr(e + 1))};
}

// Typed numbers and twelve-digit outputs take a path that proves a short
// decimal instead of searching; it must give exactly the shortest digits.
// The cases are decimals of 1 to 17 digits across the exact powers' reach and
// beyond, their neighbours one ulp away (which are not short decimals), the
// borders of that reach, and random bit patterns.
TEST(DecimalDigits, ShortDecimalsGiveTheShortestDigits) {
    std::mt19937_64 random(20261213);
    // Fixed values at the ends and at known borders: 5e-324 is the smallest double above zero and
    // 2.2250738585072014e-308 the smallest normal one. 9007199254740993 is 2^53 + 1, which no
    // double holds, so it is read as its even neighbour.
    std::vector<double> xs = {1.0,
                              0.1,
                              0.2,
                              0.3,
                              1e-9,
                              1e-10,
                              1e-11,
                              1e22,
                              1e23,
                              9.999999999999999e22,
                              1e35,
                              1e36,
                              123456789012345.0,
                              999999999999999.0,
                              9007199254740993.0,
                              0.30000000000000004,
                              5e-324,
                              2.2250738585072014e-308,
                              1.7976931348623157e308};
    for (int digits = 1; digits <= 17; ++digits) {
        std::uniform_int_distribution<std::uint64_t> mantissa(1,
                                                              static_cast<std::uint64_t>(std::pow(10.0, digits)) - 1);
        for (int exponent = -30; exponent <= 40; ++exponent)
            for (int i = 0; i < 40; ++i) {
                // Subtracting the digit count keeps the size of the value tied to the outer
                // exponent: 125 with 3 digits and exponent 2 becomes 125e-1 = 12.5, below 10^2.
                const std::string text = std::to_string(mantissa(random)) + "e" + std::to_string(exponent - digits);
                const double x = std::stod(text);
                xs.push_back(x);
                xs.push_back(std::nextafter(x, 0.0));
                xs.push_back(std::nextafter(x, inf));
            }
    }
    for (int i = 0; i < 200000; ++i) {
        const double x = std::bit_cast<double>(random());
        // Random bits can spell infinity or NaN, which have no digits to compare.
        if (std::isfinite(x) && x != 0.0) xs.push_back(x);
    }
    int failures = 0;
    for (const double x : xs) {
        // Both signs must give the same digits, since the sign is not part of DecimalDigits.
        for (const double signed_x : {x, -x}) {
            const num::DecimalDigits want = shortest_by_to_chars(signed_x);
            const num::DecimalDigits got = num::shortest_digits(signed_x);
            if (got.digits != want.digits || got.exponent != want.exponent) {
                // Hexfloat in the report names the exact double, which a rounded decimal would
                // not.
                if (++failures <= 5)
                    ADD_FAILURE() << std::hexfloat << signed_x << ": " << got.digits << "e" << got.exponent
                                  << " against " << want.digits << "e" << want.exponent;
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(DecimalDigits, SignificantDigitsPadBeyondTheExactExpansion) {
    // 0.5 has a single digit in its exact expansion, so the other 999 must be filled with zeros.
    num::DecimalDigits d = num::significant_digits(0.5, 1000);
    // The exponent is that of the first digit: 0.5 is 5 times 10^-1.
    EXPECT_EQ(d.exponent, -1);
    ASSERT_EQ(d.digits.size(), 1000u);
    EXPECT_EQ(d.digits.substr(0, 3), "500");
    // Searching from index 1 skips the leading 5; npos means that nothing but zeros follows.
    EXPECT_EQ(d.digits.find_first_not_of('0', 1), std::string::npos);

    num::DecimalDigits s = num::shortest_digits(-1234.5);
    EXPECT_EQ(s.digits, "12345");
    EXPECT_EQ(s.exponent, 3);
}

} // namespace

// The short path of decimal reading gives from_chars's double, bit for bit,
// or nothing: texts at each of its limits, then random ones around them.
TEST(ShortDecimal, EqualsTheGeneralReaderOrDeclines) {
    // Accepts a text only if from_chars uses all of it. Without the test of the end, "1.2.3" would
    // be read as 1.2.
    auto general = [](std::string_view text) -> std::optional<double> {
        double x = 0.0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), x);
        if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return x;
    };
    // Compares bits because == takes -0.0 for 0.0, and "-0" must keep its sign.
    auto same_bits = [](double a, double b) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    };
    // Returns whether the quick path took the text. Declining is no failure in itself; taking a
    // text that the general reader refuses, or giving other bits, is.
    auto check = [&](std::string_view text) {
        const std::optional<double> quick = num::short_decimal(text);
        if (!quick) return false;
        const std::optional<double> full = general(text);
        EXPECT_TRUE(full.has_value()) << text;
        if (full) {
            EXPECT_TRUE(same_bits(*quick, *full)) << text << ": " << *quick << " vs " << *full;
        }
        return true;
    };
    struct Case {
        const char* text;
        bool taken;
    };
    // A whole number up to 2^53 and a power of ten up to 10^22 are both exact in a double, so
    // joining them takes one rounding. Hence 9007199254740992 and 1e22 are taken, but
    // 9007199254740993 and 1e23 are not. Zero is taken with any exponent shown, as in 0e9999.
    // Padding zeros count against the length: 1.5 with a long tail of zeros is declined.
    const Case cases[] = {
        {"0", true},
        {"-0", true},
        {"0.0", true},
        {"-0.0e5", true},
        {"20.0", true},
        {"0.001", true},
        {"1.", true},
        {".5", true},
        {"-.5", true},
        {"1e22", true},
        {"1e23", false},
        {"1e-22", true},
        {"1e-23", false},
        {"1.5E+3", true},
        {"9007199254740992", true},
        {"9007199254740993", false},
        {"0.1", true},
        {"0.3", true},
        {"123456789012345.6", true},
        {"4.35", true},
        {"1e", false},
        {"1e+", false},
        {".", false},
        {"", false},
        {"-", false},
        {"+1", false},
        {"1.2.3", false},
        {"1 ", false},
        {"inf", false},
        {"nan", false},
        {"0x10", false},
        {"1e00001", false},
        {"0e9999", true},
        {"0000000000000000001", true},
        {"00000000000000000000001", false},
        {"1.50000000000000000000", false},
    };
    for (const Case& c : cases) EXPECT_EQ(check(c.text), c.taken) << c.text;

    std::mt19937_64 rng(20261213);
    // Goes up to 2^54, beyond the 2^53 border, so the random texts fall on both sides of it.
    std::uniform_int_distribution<std::uint64_t> mantissa(0, (std::uint64_t{1} << 54));
    std::uniform_int_distribution<int> digits(1, 17), point(0, 18), exponent(-30, 30), coin(0, 3);
    int taken = 0;
    for (int i = 0; i < 200000; ++i) {
        std::string text = std::to_string(mantissa(rng) % static_cast<std::uint64_t>(std::pow(10.0, digits(rng))));
        // A position past the end leaves the text without a point. Position 0 gives forms such as
        // ".5", and the position at the end gives "5.".
        if (const int at = point(rng); at <= static_cast<int>(text.size()) && coin(rng) != 0)
            text.insert(static_cast<std::size_t>(at), ".");
        // The sign goes on after the point is placed; the other way round, position 0 would give
        // ".-5".
        if (coin(rng) == 0) text = "-" + text;
        if (coin(rng) == 0) text += "e" + std::to_string(exponent(rng));
        taken += check(text) ? 1 : 0;
    }
    // Over half of the texts must take the quick path, or a version that declined everything would
    // pass the loop above.
    EXPECT_GT(taken, 100000);
}
