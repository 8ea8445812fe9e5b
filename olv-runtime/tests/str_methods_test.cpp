/*
 * Checks the text methods by calling them by name on a str value and comparing the rendered result
 * or error, mostly through tables of one call per row. The remaining tests call the helpers
 * beneath the methods directly: the case mappings, the encoder from code points to UTF-8 and the
 * trimming of trailing white space. Upper and lower case are also compared with a data file of
 * CPython results, read row by row. Several rows pin behaviour that differs from Python on
 * purpose, such as an ignored end argument or maxsplit, so an expected value should not be
 * corrected just because Python gives another.
 */
#include "olv/runtime/py/str_methods.hpp"

#include "method_test_support.hpp"
#include "olv/runtime/strings.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using method_test::call;
using method_test::render;
using py::integer;
using py::none;
using py::str;
using py::Value;

// One call on a text receiver. There is no column for the receiver afterwards, as there is for
// sets, because these methods return their result instead of changing the text.
struct StrCase {
    std::string receiver;
    std::string method;
    std::vector<Value> args;
    std::string expected; // render() of the result or of the error
};

void run_cases(const std::vector<StrCase>& cases) {
    for (const StrCase& c : cases) {
        // The trace names the receiver and the method but not the arguments; rows that share both
        // are told apart by the expected value in the failure.
        SCOPED_TRACE("'" + c.receiver + "'." + c.method);
        EXPECT_EQ(render(call(str(c.receiver), c.method, c.args)), c.expected);
    }
}

// 2 to the power 70 does not fit in 64 bits, so reading it as a start or a width has to fail
// rather than wrap to a small number.
Value big_int() { return py::value_from_bigint(mpz_class(1) << 70); }

// A negative start counts from the end and stops at 0: in the six characters of abcabc, -1 becomes
// 5 and finds the last c, while -100 becomes 0 and finds the c at 2. An empty substring matches at
// each position up to and including the end, so in abc it is found from 3 but not from 4, and
// count gives 4 from the beginning and 3 from position 1. Matches that count finds do not overlap,
// so aa occurs twice in aaaa. None as the start means 0.
TEST(StrMethods, FindIndexCountCountCharactersAndHonourTheStart) {
    run_cases({
        {"héllo", "find", {str("l")}, "2"},
        {"abcabc", "find", {str("c"), integer(3)}, "5"},
        {"abcabc", "find", {str("c"), integer(-1)}, "5"},
        {"abcabc", "find", {str("c"), integer(-100)}, "2"},
        {"abc", "find", {str("a"), integer(10)}, "-1"},
        {"abc", "find", {str(""), integer(3)}, "3"},
        {"abc", "find", {str(""), integer(4)}, "-1"},
        {"abc", "find", {str("b"), py::boolean(true)}, "1"},
        {"abc", "find", {str("a"), none()}, "0"},
        {"abc", "find", {str("a"), integer(INT64_MIN)}, "0"},
        {"abc", "find", {str("a"), integer(INT64_MAX)}, "-1"},
        {"abcabc", "find", {str("b"), integer(0), integer(2)}, "1"}, // an end argument is ignored
        {"abcabc", "find", {str("c"), integer(0), integer(1)}, "2"},
        {"abc", "index", {str("c")}, "2"},
        {"abc", "index", {str("z")}, "Value: substring not found"},
        {"abc", "index", {str("a"), integer(1)}, "Value: substring not found"},
        {"abc", "find", {}, "Type: missing argument"},
        {"abc", "index", {}, "Type: missing argument"},
        {"abc", "count", {}, "Type: missing argument"},
        {"abc", "find", {integer(1)}, "Type: a str is required"},
        {"abc", "find", {none()}, "Type: a str is required"},
        {"abc", "find", {str("a"), py::real(1.5)}, "Type: an integer is required"},
        {"abc", "find", {str("a"), big_int()}, "Unsupported: an integer beyond 64 bits"},
        // The substring is checked before the start.
        {"abc", "find", {integer(1), py::real(1.5)}, "Type: a str is required"},
        {"aaaa", "count", {str("aa")}, "2"},
        {"abc", "count", {str("")}, "4"},
        {"abc", "count", {str(""), integer(1)}, "3"},
        {"abc", "count", {str("a"), integer(5)}, "0"},
        {"abc", "count", {str(""), integer(5)}, "0"},
        {"", "count", {str("")}, "1"},
        {"abab", "count", {str("ab"), integer(-2)}, "1"},
    });
}

// In the first receiver y is character 4 but byte 6, because the minus sign before it takes three
// bytes. A start of -1 is resolved against the nine characters and gives 8, the position of z.
// Padding widths follow the same rule: é already fills one of the three columns, so ljust adds two
// spaces.
TEST(StrMethods, PositionsInNonAsciiTextAreCharacterPositions) {
    // En dash, minus sign and Greek letters take two or three bytes each; every
    // position and count is in characters.
    run_cases({
        {"x − y – z", "find", {str("y")}, "4"},
        {"x − y – z", "find", {str("–")}, "6"},
        {"x − y – z", "find", {str("z"), integer(-1)}, "8"},
        {"x − y – z", "find", {str(" "), integer(4)}, "5"},
        {"x − y – z", "index", {str("−")}, "2"},
        {"αβγαβγ", "find", {str("γ"), integer(3)}, "5"},
        {"αβγαβγ", "find", {str("βγ"), integer(-2)}, "4"},
        {"αβγ", "find", {str(""), integer(3)}, "3"},
        {"αβγ", "find", {str(""), integer(4)}, "-1"},
        {"αβγ", "count", {str("")}, "4"},
        {"αβγ", "count", {str(""), integer(-1)}, "2"},
        {"ααα–ααα", "count", {str("αα")}, "2"},
        {"a−b−c", "split", {str("−")}, "['a', 'b', 'c']"},
        {"é", "ljust", {integer(3)}, "'é  '"},
        {"αβ", "rjust", {integer(4), str("γδ")}, "'γγαβ'"},
        {"ab", "center", {integer(5), str("–")}, "'––ab–'"},
        {"−5", "zfill", {integer(4)}, "'00−5'"}, // a minus sign is not a '-'
        {"–x–", "strip", {str("–")}, "'x'"},
        {"αβγ", "join", {py::list({str("–"), str("−")})}, "'–αβγ−'"},
    });
}

// Without an argument split breaks on runs of white space and drops empty pieces, so blank text
// gives an empty list. With a separator the empty pieces stay, so the empty text gives one empty
// piece. Matching runs from left to right: aaa split on aa gives an empty piece and then a. An
// explicit None is a type error, not a request for the white space form. join walks its argument
// like any iterable, so a str gives its characters and a dict its keys.
TEST(StrMethods, SplitAndJoin) {
    run_cases({
        {"  a  b ", "split", {}, "['a', 'b']"},
        {"", "split", {}, "[]"},
        {" \t\n ", "split", {}, "[]"},
        {"a,b,,c", "split", {str(",")}, "['a', 'b', '', 'c']"},
        {"a,b,", "split", {str(",")}, "['a', 'b', '']"},
        {"", "split", {str(",")}, "['']"},
        {"abc", "split", {str(",")}, "['abc']"},
        {"aaa", "split", {str("aa")}, "['', 'a']"},
        {"ab", "split", {str("")}, "['', 'a', 'b', '']"},
        {"", "split", {str("")}, "['', '']"},
        {"a b c", "split", {str(" "), integer(1)}, "['a', 'b', 'c']"}, // maxsplit ignored
        {"a b", "split", {none()}, "Type: a str is required"},
        {"a b", "split", {integer(1)}, "Type: a str is required"},
        {", ", "join", {py::list({str("a"), str("b")})}, "'a, b'"},
        {"-", "join", {str("abc")}, "'a-b-c'"},
        {"-", "join", {py::list({})}, "''"},
        {"-", "join", {py::dict({{str("k"), integer(1)}, {str("l"), integer(2)}})}, "'k-l'"},
        {"-", "join", {py::tuple({str("x")})}, "'x'"},
        {",", "join", {py::list({integer(1), integer(2)})}, "Type: a str is required"},
        {",", "join", {py::list({str("a"), none()})}, "Type: a str is required"},
        {",", "join", {integer(5)}, "Type: object is not iterable"},
        {"", "join", {}, "Type: join"},
    });
}

// The literals with \x1f before a b are written in two parts because a hex escape takes in every
// hex digit that follows, and b is one.
TEST(StrMethods, WhiteSpaceIsTheUnicodePropertyNotPythonsSet) {
    run_cases({
        {"a\u00A0b\u3000c\u2003d\u0085e\u2028f\u1680g", "split", {}, "['a', 'b', 'c', 'd', 'e', 'f', 'g']"},
        {"a\x1f"
         "b",
         "split",
         {},
         "['a\x1f"
         "b']"}, // U+001F: Python splits here, we do not
        {"a\u200Bb", "split", {}, "['a\u200Bb']"}, // zero-width space is not white space
        {"a\u180Eb", "split", {}, "['a\u180Eb']"}, // nor is the Mongolian vowel separator
        {"hi\u00A0", "rstrip", {}, "'hi'"},
        {"hi\x1f", "rstrip", {}, "'hi\x1f'"},
        {"\u3000 hi\u205F\u202F", "strip", {}, "'hi'"},
        {" hi ", "lstrip", {}, "'hi '"},
        {" hi ", "rstrip", {}, "' hi'"},
        {"\x0b\x0c\r\n\thi", "lstrip", {}, "'hi'"},
    });
}

// The argument is a set of characters, not a prefix or suffix, so yx and xy strip the same text.
// An empty argument strips nothing, which differs from leaving it out, and an explicit None is a
// type error.
TEST(StrMethods, StripWithCharacterSet) {
    run_cases({
        {"xxhixx", "strip", {str("x")}, "'hi'"},
        {"xyhiyx", "strip", {str("yx")}, "'hi'"},
        {"xxhixx", "lstrip", {str("x")}, "'hixx'"},
        {"xxhixx", "rstrip", {str("x")}, "'xxhi'"},
        {"xxx", "strip", {str("x")}, "''"},
        {" hi ", "strip", {str("")}, "' hi '"},
        {" hi ", "strip", {none()}, "Type: a str is required"},
        {" hi ", "rstrip", {integer(1)}, "Type: a str is required"},
    });
}

// When the padding is odd, center puts the extra character on the left for an odd width and on the
// right for an even one: ab in 5 has three to place and gets two on the left, while abc in 6 also
// has three and gets one. Just the first character of a longer fill is used, and an empty fill
// means a space. zfill puts its zeros after a leading + or -, and the sign counts towards the
// width, so -42 in 5 gains two zeros.
TEST(StrMethods, PaddingAndZeroFill) {
    run_cases({
        {"-42", "zfill", {integer(5)}, "'-0042'"},
        {"+7", "zfill", {integer(3)}, "'+07'"},
        {"42", "zfill", {integer(1)}, "'42'"},
        {"42", "zfill", {integer(-3)}, "'42'"},
        {"", "zfill", {integer(2)}, "'00'"},
        {"-", "zfill", {integer(3)}, "'-00'"},
        {"7", "zfill", {py::boolean(true)}, "'7'"},
        {"7", "zfill", {}, "Type: zfill"},
        {"7", "zfill", {str("3")}, "Type: an integer is required"},
        {"ab", "center", {integer(5), str("*")}, "'**ab*'"},
        {"abc", "center", {integer(6)}, "' abc  '"},
        {"abc", "center", {integer(7)}, "'  abc  '"},
        {"ab", "center", {integer(7)}, "'   ab  '"},
        {"a", "center", {integer(4)}, "' a  '"},
        {"x", "ljust", {integer(3), str("ab")}, "'xaa'"},
        {"x", "ljust", {integer(3), str("")}, "'x  '"},
        {"x", "rjust", {integer(3)}, "'  x'"},
        {"abc", "rjust", {integer(2)}, "'abc'"},
        {"abc", "ljust", {integer(-2)}, "'abc'"},
        {"abc", "rjust", {integer(2), integer(0)}, "Type: a str is required"},
        {"abc", "ljust", {}, "Type: width"},
        {"abc", "rjust", {}, "Type: width"},
        {"abc", "center", {}, "Type: width"},
        {"abc", "ljust", {big_int()}, "Unsupported: an integer beyond 64 bits"},
        {"abc", "ljust", {py::real(5.0)}, "Type: an integer is required"},
        // The width is read before the fill.
        {"abc", "ljust", {py::real(5.0), integer(1)}, "Type: an integer is required"},
    });
}

// The size has to be checked before any fill is built: padding one character to INT64_MAX would
// take 2^63 - 2 more.
TEST(StrMethods, HugeWidthsAreRefusedInsteadOfAllocated) {
    // Python would run out of memory; the runtime reports an out-of-range
    // result rather than taking the process down.
    run_cases({
        {"x", "ljust", {integer(INT64_MAX)}, "Overflow"},
        {"x", "center", {integer(INT64_MAX), str("ab")}, "Overflow"},
        {"x", "zfill", {integer(INT64_MAX)}, "Overflow"},
    });
}

// In title the space is what starts a new word; the rows with a hyphen and a tab keep the next
// letter small. The first letter takes its upper mapping rather than a separate title form, which
// is why the ligature in ﬁne becomes two capitals. The rest of the word is lowered.
TEST(StrMethods, CaseMappings) {
    // Every ASCII character, the case ICU is not asked for: only the 26
    // letters change (Python's str.lower and str.upper).
    std::string ascii;
    // The first character is NUL. Appending it as a char keeps it, since std::string carries its
    // own length, so the mappings are tested on it too.
    for (int c = 0; c < 128; ++c) ascii += static_cast<char>(c);
    std::string lower = ascii, upper = ascii;
    // Each character sits at the index equal to its code, so c serves as both. The expected text
    // comes from plain arithmetic and depends on neither the locale nor the code under test.
    for (int c = 'A'; c <= 'Z'; ++c) lower[c] = static_cast<char>(c - 'A' + 'a');
    for (int c = 'a'; c <= 'z'; ++c) upper[c] = static_cast<char>(c - 'a' + 'A');
    EXPECT_EQ(py::lower_text(ascii), lower);
    EXPECT_EQ(py::upper_text(ascii), upper);
    EXPECT_EQ(py::lower_text("Kelvin \u212a"), "kelvin k"); // one non-ASCII character sends it all to ICU

    run_cases({
        {"straße", "upper", {}, "'STRASSE'"},
        {"ΟΔΟΣ", "lower", {}, "'οδος'"},
        {"ΟΔΟΣ ΟΔΟΣ.", "lower", {}, "'οδος οδος.'"},
        {"ΣΑ", "lower", {}, "'σα'"},
        {"İ", "lower", {}, "'i\u0307'"}, // root locale: no Turkish tailoring
        {"ıi", "upper", {}, "'II'"},
        {"hello wORLD", "title", {}, "'Hello World'"},
        {"a  b", "title", {}, "'A  B'"},
        {" x ", "title", {}, "' X '"},
        {"", "title", {}, "''"},
        {"hello-world", "title", {}, "'Hello-world'"},
        {"a\tb", "title", {}, "'A\tb'"},
        {"ßa", "title", {}, "'SSa'"}, // full upper mapping of the first letter
        {"ǆemal", "title", {}, "'Ǆemal'"},
        {"ﬁne", "title", {}, "'FIne'"},
        {"İSTANBUL", "title", {}, "'İstanbul'"},
        {"ΑΣ", "title", {}, "'Ας'"}, // final sigma sees the first letter
        {"ΑΣ ΣΑ", "title", {}, "'Ας Σα'"},
        {"1st PLACE", "title", {}, "'1st Place'"},
        {"abc", "upper", {integer(1)}, "'ABC'"}, // extra arguments are ignored
    });
}

// Names must match exactly, so a different capital, a trailing space and the empty name are all
// refused. Both arguments are valid strings, which leaves the name as the reason for the error.
TEST(StrMethods, NamesThatAreNotTextMethods) {
    for (const char* name : {"replace", "startswith", "endswith", "format", "isdigit", "Upper", "upper ", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(render(call(str("abc"), name, {str("a"), str("b")})), std::string("Unsupported: str.") + name);
    }
}

// Reads hexadecimal code points separated by white space, so 0053 0053 gives two characters and an
// empty column gives an empty string. std::stoul throws on a word that does not start with a hex
// number, which fails the test.
std::u32string parse_code_points(const std::string& column) {
    std::u32string out;
    std::istringstream in(column);
    std::string hex;
    while (in >> hex) out.push_back(static_cast<char32_t>(std::stoul(hex, nullptr, 16)));
    return out;
}

std::string utf8(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        // string_from_chars takes the same three-slot array that CaseMapping holds. Just the first
        // slot is filled, and the range 0 to 1 keeps the two zero slots out of the output.
        std::array<char32_t, 3> buffer{c};
        out += py::string_from_chars(buffer, 0, 1);
    }
    return out;
}

// Every character with a case mapping, and words where context matters,
// against CPython's str.upper() and str.lower().
TEST(StrMethods, UpperAndLowerMatchCPython) {
    std::ifstream in(std::string(OLV_TEST_DATA) + "/str_case.tsv");
    // Without this check a missing file would skip the loop and show up only as a row count of
    // zero.
    ASSERT_TRUE(in) << "missing str_case.tsv";
    std::string line;
    int rows = 0, failures = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        // If the line has no tab, t1 is npos and t1 + 1 wraps to 0, so the second search fails as
        // well. Checking t2 therefore covers both separators.
        std::size_t t1 = line.find('\t'), t2 = line.find('\t', t1 + 1);
        ASSERT_NE(t2, std::string::npos) << line;
        std::string method = line.substr(0, t1);
        std::string input = utf8(parse_code_points(line.substr(t1 + 1, t2 - t1 - 1)));
        std::string expected = utf8(parse_code_points(line.substr(t2 + 1)));
        ++rows;
        // The first column is used directly as the method name, so a misspelt one fails the
        // assertion below with the whole row in the message.
        py::PyResult got = call(str(input), method);
        ASSERT_TRUE(got.has_value()) << line;
        // The counter rises on each mismatch, but only the first 20 are printed, so a broad
        // breakage stays readable while the final check still sees the full number.
        if (got->as_str() != expected && ++failures <= 20)
            ADD_FAILURE() << line << "  got '" << got->as_str() << "' expected '" << expected << "'";
    }
    // Guards against a shortened data file, which would otherwise pass with few rows compared.
    EXPECT_GT(rows, 2500);
    EXPECT_EQ(failures, 0);
}

// Comparing the data pointers shows that nothing is copied: the view starts at the first byte of
// the text even when everything is trimmed. Leading white space stays, and so does U+001F, as in
// the method tests above.
TEST(StrMethods, TrimEndIsAViewWithoutTrailingWhiteSpace) {
    struct Case {
        std::string text, expected;
    };
    const Case cases[] = {
        {"", ""},           {"   ", ""},  {"a b \t\n", "a b"}, {"a\u00A0", "a"}, {"a\u3000\u2029", "a"},
        {"a\x1f", "a\x1f"}, {" a", " a"}, {"–\u2003", "–"},
    };
    // Bound by reference, so the text the view points into lives in the table and not in a
    // temporary.
    for (const Case& c : cases) {
        std::string_view trimmed = strings::trim_end(c.text);
        EXPECT_EQ(trimmed, c.expected);
        EXPECT_EQ(trimmed.data(), c.text.data());
    }
}

// One character can map to as many as three here, and count says how many slots of chars are in
// use; a character without an upper form, such as 1 or the en dash, maps to itself with a count
// that covers it.
TEST(StrMethods, SingleCharacterUpperMappings) {
    struct Case {
        char32_t c;
        std::string expected;
    };
    const Case cases[] = {
        {U'a', "A"},   {U'ß', "SS"}, {U'\u0390', "\u0399\u0308\u0301"}, // one letter to three
        {U'ﬃ', "FFI"}, {U'1', "1"},  {U'–', "–"},
        {U'ǆ', "Ǆ"},
    };
    for (const Case& c : cases) {
        py::CaseMapping m = py::upper_mapping(c.c);
        EXPECT_EQ(py::string_from_chars(m.chars, 0, m.count), c.expected);
    }
    // The range is half open and counts characters, not bytes: 1 to 3 takes the last two, and 2 to
    // 2 is empty.
    std::array<char32_t, 3> buffer{U'a', U'β', U'–'};
    EXPECT_EQ(py::string_from_chars(buffer, 1, 3), "β–");
    EXPECT_EQ(py::string_from_chars(buffer, 2, 2), "");
}

} // namespace
