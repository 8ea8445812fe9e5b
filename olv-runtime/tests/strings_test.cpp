#include "olv/runtime/strings.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TrimCase {
    std::string input, start, end, both;
};

// White space is Python's: ASCII controls 9-13, NEL, NBSP, the Unicode spaces
// and the line and paragraph separators; a byte that is not well-formed UTF-8
// is never white space, so it stops a trim from either side.
TEST(Strings, TrimsPythonWhiteSpaceFromEitherEnd) {
    const std::vector<TrimCase> cases = {
        {"", "", "", ""},
        {" \t\n\v\f\r", "", "", ""},
        {"  a b  ", "a b  ", "  a b", "a b"},
        {"\u00A0x\u3000", "x\u3000", "\u00A0x", "x"},
        {"\u2028\u2029\u0085y\u202F", "y\u202F", "\u2028\u2029\u0085y", "y"},
        {"\x1c"
         "z",
         "\x1c"
         "z",
         "\x1c"
         "z",
         "\x1c"
         "z"}, // str.strip() keeps U+001C
        {"\u200Bw", "\u200Bw", "\u200Bw", "\u200Bw"}, // zero width space is not white
        {" \xE2\x80", "\xE2\x80", " \xE2\x80", "\xE2\x80"}, // a cut sequence stays
        {"\x80 ", "\x80 ", "\x80", "\x80"},
        {"é ", "é ", "é", "é"},
    };
    for (const TrimCase& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(strings::trim_start(c.input), c.start);
        EXPECT_EQ(strings::trim_end(c.input), c.end);
        EXPECT_EQ(strings::trim(c.input), c.both);
    }
}

TEST(Strings, DecodesEverySequenceLengthAndStepsOverBadBytes) {
    const std::string s = "a\u00E9\u20AC\U0001F600\xFF\xE2\x82";
    std::vector<char32_t> seen;
    for (std::size_t at = 0; at < s.size();) seen.push_back(strings::decode_at(s, at));
    const std::vector<char32_t> expected = {U'a', 0xE9, 0x20AC, 0x1F600, 0xFF, 0xE2, 0x82};
    EXPECT_EQ(seen, expected);
}

TEST(Strings, JoinsComparesAndRemoves) {
    EXPECT_EQ(strings::join(std::vector<std::string>{}, ", "), "");
    EXPECT_EQ(strings::join(std::vector<std::string>{"a"}, ", "), "a");
    EXPECT_EQ(strings::join(std::vector<std::string>{"a", "", "c"}, ", "), "a, , c");
    EXPECT_TRUE(strings::equals_ignoring_ascii_case("Flash-2", "fLASH-2"));
    EXPECT_FALSE(strings::equals_ignoring_ascii_case("flash", "flashes"));
    EXPECT_FALSE(strings::equals_ignoring_ascii_case("\u00C9", "\u00E9")); // only ASCII folds
    EXPECT_EQ(strings::without("don't 'x'", '\''), "dont x");
    EXPECT_TRUE(strings::is_ascii_digit('7'));
    EXPECT_FALSE(strings::is_ascii_digit(U'\u0663')); // Arabic-Indic three
    EXPECT_TRUE(strings::is_ascii_letter('z') && strings::is_ascii_letter('A') && strings::is_ascii_letter(U'Q'));
    EXPECT_FALSE(strings::is_ascii_letter('@') || strings::is_ascii_letter('[') || strings::is_ascii_letter('`'));
    EXPECT_FALSE(strings::is_ascii_letter(U'\u00E9') || strings::is_ascii_letter(static_cast<char>(0xC3)));
}

} // namespace
