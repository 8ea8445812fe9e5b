#include "num.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

namespace {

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
    ASSERT_TRUE(in) << "missing float_repr.txt";
    std::string line;
    int rows = 0, failures = 0;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string bits, expected;
        fields >> bits >> expected;
        std::string got = num::float_repr(from_bits_hex(bits));
        ++rows;
        if (got != expected && ++failures <= 20) ADD_FAILURE() << bits << ": got " << got << ", want " << expected;
    }
    EXPECT_GE(rows, 10000);
    EXPECT_EQ(failures, 0);
}

struct SignificantCase {
    double x;
    std::size_t n;
    const char* text;
};

TEST(FormatSignificant, LayoutAndRounding) {
    const SignificantCase cases[] = {
        {0.0, 6, "0"},
        {-0.0, 3, "-0"},
        {1234567.0, 6, "1.23457e+06"},
        {123456.0, 6, "123456"},
        {0.0001234, 3, "0.000123"},
        {0.00001234, 3, "1.23e-05"},
        {2.5, 0, "2"},  // one digit, ties to even
        {3.5, 0, "4"},
        {0.125, 2, "0.12"},  // an exact binary tie
        {2.675, 3, "2.67"},  // 2.67499999... in binary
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
        {1e300, std::numeric_limits<std::size_t>::max(), "1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371375080447864043704443832883878176942523235360430575644792184786706982848387200926575803737830233794788090059368953234970799945081119038967640880074652742780142494579258788820056842838115669472196386865459400540160"},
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
        fields >> bits >> n >> expected;
        std::string got = num::format_significant(from_bits_hex(bits), n);
        ++rows;
        if (got != expected && ++failures <= 20)
            ADD_FAILURE() << bits << " N=" << n << ": got " << got << ", want " << expected;
    }
    EXPECT_GE(rows, 5000);
    EXPECT_EQ(failures, 0);
}

TEST(DecimalDigits, SignificantDigitsPadBeyondTheExactExpansion) {
    num::DecimalDigits d = num::significant_digits(0.5, 1000);
    EXPECT_EQ(d.exponent, -1);
    ASSERT_EQ(d.digits.size(), 1000u);
    EXPECT_EQ(d.digits.substr(0, 3), "500");
    EXPECT_EQ(d.digits.find_first_not_of('0', 1), std::string::npos);

    num::DecimalDigits s = num::shortest_digits(-1234.5);
    EXPECT_EQ(s.digits, "12345");
    EXPECT_EQ(s.exponent, 3);
}

} // namespace
