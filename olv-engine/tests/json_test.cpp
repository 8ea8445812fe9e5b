/*
 * Feeds literal texts through the JSON reader, the value type and the writer, mostly from tables
 * of input and expected output. Text enters through json::parse, is held as a json::Value in which
 * a number keeps its spelling, and leaves through json::write, so many checks compare bytes and
 * not just values. Values built in code take the same way out, which tests the constructors and
 * the escaping without the reader. The lower-level helpers for doubles and strings are also called
 * directly and must agree with what the writer gives. The tests share no state, but the CPython
 * table needs its data file under OLV_TEST_DATA.
 */
#include "olv/engine/json.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

// Uses EXPECT_TRUE because the fatal ASSERT macros only work in functions returning void. When the
// text does not parse, the failure is recorded and a null value is returned, so the caller's own
// checks still run and usually fail as well.
json::Value parse_ok(std::string_view text) {
    auto v = json::parse(text);
    EXPECT_TRUE(v.has_value()) << text << ": " << (v ? "" : v.error().message);
    return v ? *v : json::Value();
}

// Documents already in compact form: reading and writing them again must give
// the same bytes, numbers included.
TEST(JsonRoundTrip, CompactDocumentsComeBackByteForByte) {
    // 1e400, 1e-400 and the 23-digit integer fit neither a double nor a 64-bit integer exactly, so
    // they come back only because the number's text is kept. Spellings such as 1E5, 2.50 and 1e-07
    // would likewise be lost by converting. The object with keys b, a, c shows that members are
    // not sorted, and the raw \x7f that DEL needs no escape.
    const char* documents[] = {
        "null",
        "true",
        "false",
        "0",
        "-0",
        "0.0",
        "-0.0",
        "1e400",
        "-1e400",
        "1e-400",
        "1E5",
        "2.50",
        "1.0e+10",
        "1e-07",
        "0.9500000000000001",
        "12345678901234567890123",
        "-9223372036854775809",
        "\"\"",
        "\"plain\"",
        "\"quote \\\" backslash \\\\ slash / tab \\t newline \\n cr \\r bs \\b ff \\f\"",
        "\"nul \\u0000 unit \\u001f del \x7f\"",
        "\"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\"",
        "[]",
        "{}",
        "[[]]",
        "[{}]",
        "[1,2.0,-3e-5,\"x\",null,true,false,[],{}]",
        "{\"b\":1,\"a\":2,\"c\":{\"z\":[1,{\"y\":null}],\"x\":0.10}}",
        "{\"\":\"empty key\",\"k\\\"q\":\"escaped key\"}",
        "{\"forms\":[{\"id\":\"f1\",\"min\":0.0,\"max\":1e+16}],\"version\":\"1.0.3\"}",
    };
    for (const char* text : documents) {
        auto v = json::parse(text);
        // Fatal, because the next check dereferences v. It ends the whole test, so the documents
        // after a failing one are not tried.
        ASSERT_TRUE(v.has_value()) << text << ": " << v.error().message;
        EXPECT_EQ(json::write(*v), text);
    }
}

TEST(JsonRoundTrip, ReadingNormalisesOnlyLayoutAndEscapes) {
    struct Case {
        const char* text;
        const char* compact;
    };
    const Case cases[] = {
        {" \t\r\n{ \"a\" : [ 1 , 2 ] ,\n \"b\" : { } }\n", "{\"a\":[1,2],\"b\":{}}"},
        {"\"\\/\"", "\"/\""},
        {"\"\\u0041\\u00e9\\u20AC\"", "\"A\xC3\xA9\xE2\x82\xAC\""},
        {"\"\\ud83d\\ude00\"", "\"\xF0\x9F\x98\x80\""},
        {"\"\\uDBFF\\uDFFF\"", "\"\xF4\x8F\xBF\xBF\""},
        {"\"\\u0007\\u001F\\u0020\"", "\"\\u0007\\u001f \""},
        // Duplicate keys: the last value, in the first key's place.
        {"{\"a\":1,\"b\":2,\"a\":3}", "{\"a\":3,\"b\":2}"},
        {"{\"a\":{\"x\":1},\"a\":[2]}", "{\"a\":[2]}"},
    };
    for (const Case& c : cases) EXPECT_EQ(json::write(parse_ok(c.text)), c.compact) << c.text;
}

TEST(JsonRoundTrip, DuplicateKeysInALargeObjectKeepTheFirstPlace) {
    // Large enough for the reader's key index, with duplicates before and
    // after the index is built.
    std::string text = "{\"k0\":\"first\"";
    // Keys k1 to k39 hold their own number, so with k0 there are 40 distinct keys, and a value put
    // in the wrong place would show.
    for (int i = 1; i < 40; ++i) text += ",\"k" + std::to_string(i) + "\":" + std::to_string(i);
    // Repeats a middle key, the first and the last one. The text then has 43 members, of which 40
    // remain, each repeated key with its later value.
    text += ",\"k3\":\"late\",\"k0\":\"last\",\"k39\":\"end\"}";
    json::Value v = parse_ok(text);
    // Fatal, since the checks below index up to member 39.
    ASSERT_EQ(v.size(), 40u);
    EXPECT_EQ(v.members()[0].key, "k0");
    EXPECT_EQ(v.members()[0].value.as_string(), "last");
    EXPECT_EQ(v.members()[3].value.as_string(), "late");
    EXPECT_EQ(v.members()[39].value.as_string(), "end");
}

// Fixes the wording and the position of each error, so a change in either the reader's messages or
// the place it blames shows up here.
TEST(JsonParse, RejectsMalformedDocumentsWithLineAndColumn) {
    struct Case {
        const char* text;
        // Line and column both count from 1. An error at the end of the text points one past the
        // last character: three blanks give column 4.
        std::size_t line;
        std::size_t column;
        const char* reason;
    };
    // The position is that of the token at fault, not of where the reader noticed it. A trailing
    // comma is blamed on the comma, so [1,2,] gives column 5 and not 6, and the comma may stand on
    // an earlier line than the bracket. An unterminated string points at its opening quote, a bad
    // escape at its backslash, and a misspelt word at its first letter. In the row with \xC3\xA9
    // and \xE2\x82\xAC, five bytes count as two columns, which puts x at 8.
    const Case cases[] = {
        {"", 1, 1, "expected a value, found end of text"},
        {"   ", 1, 4, "expected a value, found end of text"},
        {"[1,2,]", 1, 5, "trailing comma before ']'"},
        {"{\"a\":1,}", 1, 7, "trailing comma before '}'"},
        {"{\n  \"a\": 1,\n  \"b\": 2,\n}", 3, 9, "trailing comma before '}'"},
        {"[1 2]", 1, 4, "expected ',' or ']', found '2'"},
        {"{\"a\" 1}", 1, 6, "expected ':' after an object key, found '1'"},
        {"{a:1}", 1, 2, "expected a string key, found 'a'"},
        {"{\"a\":1", 1, 7, "expected ',' or '}', found end of text"},
        {"[1", 1, 3, "expected ',' or ']', found end of text"},
        {"01", 1, 1, "a number must not have leading zeros"},
        {"-01", 1, 2, "a number must not have leading zeros"},
        {"[00]", 1, 2, "a number must not have leading zeros"},
        {"-", 1, 2, "expected a digit"},
        {"-a", 1, 2, "expected a digit"},
        {"+1", 1, 1, "expected a value, found '+'"},
        {".5", 1, 1, "expected a value, found '.'"},
        {"1.", 1, 3, "expected a digit after the decimal point"},
        {"1.e5", 1, 3, "expected a digit after the decimal point"},
        {"1e", 1, 3, "expected a digit in the exponent"},
        {"1e+", 1, 4, "expected a digit in the exponent"},
        {"NaN", 1, 1, "expected a value, found 'N'"},
        {"[Infinity]", 1, 2, "expected a value, found 'I'"},
        {"-Infinity", 1, 2, "expected a digit"},
        {"nul", 1, 1, "expected a value, found 'n' (not 'null')"},
        {"True", 1, 1, "expected a value, found 'T'"},
        {"1 2", 1, 3, "unexpected '2' after the end of the document"},
        {"{} x", 1, 4, "unexpected 'x' after the end of the document"},
        {"[]]", 1, 3, "unexpected ']' after the end of the document"},
        {"\"abc", 1, 1, "unterminated string"},
        {"[\"ab\\", 1, 2, "unterminated string"},
        {"\"a\nb\"", 1, 3, "control character U+000A in a string must be escaped"},
        {"\"a\tb\"", 1, 3, "control character U+0009 in a string must be escaped"},
        {"\"\\x\"", 1, 2, "invalid escape '\\' followed by 'x'"},
        {"\"\\'\"", 1, 2, "invalid escape '\\' followed by '''"},
        {"\"\\u12\"", 1, 2, "expected four hex digits after \\u"},
        {"\"\\u12G4\"", 1, 2, "expected four hex digits after \\u"},
        {"\"\\ud800\"", 1, 2, "unpaired surrogate \\ud800 (a high surrogate needs a low one after it)"},
        {"\"\\ud800\\u0041\"", 1, 2, "unpaired surrogate \\ud800 (a high surrogate needs a low one after it)"},
        {"\"\\ud800\\ud800\"", 1, 2, "unpaired surrogate \\ud800 (a high surrogate needs a low one after it)"},
        {"\"x\\udc00\"", 1, 3, "unpaired surrogate \\udc00 (a low surrogate needs a high one before it)"},
        // Columns count characters, not bytes.
        {"[\"\xC3\xA9\xE2\x82\xAC\", x]", 1, 8, "expected a value, found 'x'"},
        {"\"\xFF\"", 1, 2, "invalid UTF-8 in a string"},
        {"\"\xC0\xAF\"", 1, 2, "invalid UTF-8 in a string"}, // overlong "/"
        {"\"\xED\xA0\x80\"", 1, 2, "invalid UTF-8 in a string"}, // encoded surrogate
        {"\"\xF4\x90\x80\x80\"", 1, 2, "invalid UTF-8 in a string"}, // above U+10FFFF
        {"\"\xE2\x82\"", 1, 2, "invalid UTF-8 in a string"}, // cut short
        {"\xEF\xBB\xBF{}", 1, 1, "expected a value, found U+FEFF"}, // byte-order mark
        {"\xFF", 1, 1, "expected a value, found invalid UTF-8 byte 0xff"},
        {"[1,\n\n   @]", 3, 4, "expected a value, found '@'"},
    };
    for (const Case& c : cases) {
        auto v = json::parse(c.text);
        // Fatal, because error() may only be read when there is no value.
        ASSERT_FALSE(v.has_value()) << c.text;
        const json::ParseError& e = v.error();
        EXPECT_EQ(e.reason, c.reason) << c.text;
        EXPECT_EQ(e.line, c.line) << c.text;
        EXPECT_EQ(e.column, c.column) << c.text;
        EXPECT_EQ(e.message,
                  std::string(c.reason) + " at line " + std::to_string(c.line) + ", column " + std::to_string(c.column))
            << c.text;
    }
}

TEST(JsonParse, NestingIsLimited) {
    // Gives depth opening brackets followed by as many closing ones: nested(2, '[', ']') is [[]].
    auto nested = [](std::size_t depth, char open, char close) {
        std::string text(depth, open);
        text += std::string(depth, close);
        return text;
    };
    // The limit is inclusive: 512 levels are read, and the 513th opening bracket is the one
    // refused, hence column 513 below.
    EXPECT_TRUE(json::parse(nested(512, '[', ']')).has_value());
    auto deep = json::parse(nested(513, '[', ']'));
    ASSERT_FALSE(deep.has_value());
    EXPECT_EQ(deep.error().reason, "arrays and objects nested deeper than 512 levels");
    EXPECT_EQ(deep.error().column, 513u);

    // Far beyond any stack: still an error, not a crash.
    EXPECT_FALSE(json::parse(std::string(1'000'000, '[')).has_value());
    // Like the row of brackets above, this text is never closed and would be refused at any depth.
    // What counts is that the reader gives up at its limit and returns, without recursing 100,000
    // levels.
    std::string objects;
    for (int i = 0; i < 100'000; ++i) objects += "{\"a\":";
    EXPECT_FALSE(json::parse(objects).has_value());

    // Only arrays and objects count as levels. With a limit of 2, the number inside [{"a":1}] is
    // allowed, while the empty array in the second text opens a third level and is refused
    // although it holds nothing.
    json::ParseOptions shallow;
    shallow.max_depth = 2;
    EXPECT_TRUE(json::parse("[{\"a\":1}]", shallow).has_value());
    EXPECT_FALSE(json::parse("[{\"a\":[]}]", shallow).has_value());
}

TEST(JsonNumber, AccessorsReadTheKeptText) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* text;
        double value;
        // Present only when the text is a plain integer within the signed 64-bit range. 3.0 and
        // 3e0 have whole values but give none, as does 9223372036854775808, one past the maximum.
        std::optional<std::int64_t> integer;
    };
    // The exponent alone does not decide overflow or underflow: 0.000000001e400 is 1e391 and still
    // infinite, 100000e-330 is 1e-325 and rounds to zero, but 1000000000e-330 is 1e-321, which a
    // subnormal double can hold. The two texts starting 2.47032822920623 lie on either side of
    // half the smallest double, so one rounds to 0 and the other to 5e-324. The last two rows do
    // the same around the largest double.
    const Case cases[] = {
        {"3", 3.0, 3},
        {"-7", -7.0, -7},
        {"-0", -0.0, 0},
        {"3.0", 3.0, std::nullopt},
        {"3e0", 3.0, std::nullopt},
        {"9223372036854775807", 9223372036854775807.0, INT64_MAX},
        {"-9223372036854775808", -9223372036854775808.0, INT64_MIN},
        {"9223372036854775808", 9223372036854775808.0, std::nullopt},
        {"12345678901234567890123", 1.2345678901234568e22, std::nullopt},
        {"0.1", 0.1, std::nullopt},
        {"1e400", inf, std::nullopt},
        {"-1e400", -inf, std::nullopt},
        {"1E+999999999999999999999", inf, std::nullopt},
        {"0.000000001e400", inf, std::nullopt},
        {"1e-400", 0.0, std::nullopt},
        {"-1e-400", -0.0, std::nullopt},
        {"100000e-330", 0.0, std::nullopt},
        {"1000000000e-330", 1e-321, std::nullopt},
        {"0e999999", 0.0, std::nullopt},
        {"5e-324", 5e-324, std::nullopt},
        {"2.4703282292062327e-324", 0.0, std::nullopt},
        {"2.4703282292062328e-324", 5e-324, std::nullopt},
        {"1.7976931348623157e308", 1.7976931348623157e308, std::nullopt},
        {"1.7976931348623159e308", inf, std::nullopt},
    };
    for (const Case& c : cases) {
        json::Value v = parse_ok(c.text);
        ASSERT_TRUE(v.is_number()) << c.text;
        EXPECT_EQ(v.number_text(), c.text);
        double x = v.as_double();
        // Compares bit patterns because 0.0 == -0.0 holds, so a lost sign would pass an ordinary
        // comparison.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(x), std::bit_cast<std::uint64_t>(c.value)) << c.text << " read as " << x;
        EXPECT_EQ(v.as_int64(), c.integer) << c.text;
    }
    // A string that looks like a number is still a string: there is no conversion between kinds.
    EXPECT_EQ(json::Value("3").as_int64(), std::nullopt);
    EXPECT_EQ(json::Value().as_int64(), std::nullopt);
}

TEST(JsonNumber, MadeFromTextOnlyWhenItIsAJsonNumber) {
    // An accepted text is kept as it stands, so 1E400 and 0.50 are written back without being
    // evaluated or shortened.
    for (const char* ok : {"0", "-0", "1180591620717411303424", "-1.5e-7", "1E400", "0.50"}) {
        auto v = json::Value::number(ok);
        ASSERT_TRUE(v.has_value()) << ok;
        EXPECT_EQ(json::write(*v), ok);
    }
    // The text must be a number and nothing else. Blanks around a number are fine in a document,
    // yet " 1" and "1 " are refused here, since the text is written out as given.
    for (const char* bad : {"", "+1", "01", "1.", ".5", "1e", "nan", "inf", " 1", "1 ", "0x10", "1_000", "--1"}) {
        EXPECT_FALSE(json::Value::number(bad).has_value()) << bad;
    }
}

TEST(JsonNumber, MadeFromIntegersAndDoubles) {
    EXPECT_EQ(json::write(json::Value(0)), "0");
    EXPECT_EQ(json::write(json::Value(-7)), "-7");
    EXPECT_EQ(json::write(json::Value(INT64_MIN)), "-9223372036854775808");
    // Above the signed maximum: going through a signed 64-bit integer would turn it into -1.
    EXPECT_EQ(json::write(json::Value(UINT64_MAX)), "18446744073709551615");
    EXPECT_EQ(json::write(json::Value(std::size_t{3})), "3");
    // A double keeps a decimal point even when it is whole, so 2.0 and the integer 2 are written
    // differently and stay distinct values.
    EXPECT_EQ(json::write(json::Value(2.0)), "2.0");
    EXPECT_EQ(json::write(json::Value(-0.0)), "-0.0");
    // Under the default rounding -0.0 + 0.0 is +0.0, so the sign must be gone here while the line
    // above keeps it.
    EXPECT_EQ(json::write(json::Value(-0.0 + 0.0)), "0.0");
    // Not-a-number and the infinities have no JSON form.
    EXPECT_TRUE(json::Value(std::nan("")).is_null());
    EXPECT_TRUE(json::Value(std::numeric_limits<double>::infinity()).is_null());
    EXPECT_TRUE(json::Value(-std::numeric_limits<double>::infinity()).is_null());
    // Not a number, whatever the overloads might prefer.
    EXPECT_TRUE(json::Value(true).is_bool());
    // A string literal decays to a pointer, and the built-in conversion from pointer to bool
    // outranks a user-defined one to a string class. Without an overload that takes the literal,
    // this could become true.
    EXPECT_TRUE(json::Value("x").is_string());
}

TEST(JsonDoubleText, HandTable) {
    struct Case {
        double x;
        const char* text;
    };
    const Case cases[] = {
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {1.0, "1.0"},
        {-2.5, "-2.5"},
        {100.0, "100.0"},
        {0.1, "0.1"},
        {0.0001, "0.0001"},
        {0.00001, "0.00001"},
        {0.000001, "1e-6"},
        {0.000012345, "0.000012345"},
        {1.5e-7, "1.5e-7"},
        {2.5e-6, "2.5e-6"},
        {123456789.0, "123456789.0"},
        {1e15, "1000000000000000.0"},
        {999999999999999.9, "999999999999999.9"},
        {1e16, "1e+16"},
        {-1e16, "-1e+16"},
        {123456789012345680.0, "1.2345678901234568e+17"},
        {5e-324, "5e-324"},
        {2.2250738585072014e-308, "2.2250738585072014e-308"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {0.9500000000000001, "0.9500000000000001"},
        {1.0 / 3.0, "0.3333333333333333"},
    };
    for (const Case& c : cases) EXPECT_EQ(json::double_text(c.x), c.text);
}

// Texts derived from CPython's repr (see tests/data/json_double_text.py):
// the layout must match and every text must read back to the same double.
TEST(JsonDoubleText, TableFromCPython) {
    // Each row holds the bits of a double in hexadecimal, a tab, and the expected text. Giving the
    // bits keeps the input exact without relying on any decimal reader.
    std::ifstream in(std::string(OLV_TEST_DATA) + "/json_double_text.tsv");
    ASSERT_TRUE(in) << "missing json_double_text.tsv";
    std::string line;
    std::size_t rows = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::size_t tab = line.find('\t');
        // Fatal, because without a tab the position is npos and the pointer arithmetic below would
        // leave the line.
        ASSERT_NE(tab, std::string::npos) << line;
        std::uint64_t bits = 0;
        // Base 16 with no 0x in front, which from_chars does not accept. The digits
        // 3ff0000000000000 would stand for 1.0.
        std::from_chars(line.data(), line.data() + tab, bits, 16);
        double x = std::bit_cast<double>(bits);
        std::string expected = line.substr(tab + 1);
        std::string text = json::double_text(x);
        EXPECT_EQ(text, expected) << line;
        json::Value v(x);
        // Also requires the table to hold finite doubles only, since an infinity or not-a-number
        // becomes null.
        ASSERT_TRUE(v.is_number()) << line;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(v.as_double()), bits) << line;
        ++rows;
    }
    // An empty or cut-off table would otherwise pass, as the loop simply runs fewer times.
    EXPECT_GT(rows, 4000u);
}

TEST(JsonWrite, EscapesStringsMinimally) {
    json::Value s(std::string("q\" b\\ / \b\f\n\r\t \x01\x1f\x7f \xC3\xA9 \xF0\x9F\x98\x80"));
    EXPECT_EQ(json::write(s), "\"q\\\" b\\\\ / \\b\\f\\n\\r\\t \\u0001\\u001f\x7f \xC3\xA9 \xF0\x9F\x98\x80\"");
    // The length is given because the constructor from a plain literal would stop at the NUL and
    // keep only the a.
    EXPECT_EQ(json::write(json::Value(std::string("a\0b", 3))), "\"a\\u0000b\"");

    json::WriteOptions ascii;
    ascii.ascii_only = true;
    EXPECT_EQ(json::write(s, ascii), "\"q\\\" b\\\\ / \\b\\f\\n\\r\\t \\u0001\\u001f\x7f \\u00e9 \\ud83d\\ude00\"");
    EXPECT_EQ(json::write(parse_ok("{\"\xE2\x82\xAC\":\"\xEF\xBF\xBF\"}"), ascii), "{\"\\u20ac\":\"\\uffff\"}");
    // The ASCII form reads back to the same strings.
    EXPECT_EQ(parse_ok(json::write(s, ascii)), s);

    // Bytes that are not UTF-8 can only come from code; they are written as
    // U+FFFD so the output stays valid.
    json::Value bad(std::string("a\xFF"
                                "b\xC3"));
    // Each stray byte gives one U+FFFD: the 0xFF in the middle and the 0xC3 whose second byte is
    // missing. The literals are split before b because b is a hexadecimal digit and would be read
    // as part of the escape in front of it.
    EXPECT_EQ(json::write(bad),
              "\"a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD\"");
    EXPECT_EQ(json::write(bad, ascii), "\"a\\ufffdb\\ufffd\"");
    EXPECT_TRUE(json::parse(json::write(bad)).has_value());
}

// Plain runs are scanned many bytes at a time, with short texts and the tail
// of a long one gathered into one register: a byte that needs escaping (or
// starts a UTF-8 sequence) must be found wherever it falls, in texts of every
// length, both when writing and when reading back. Writing into a buffer of
// the promised room gives the same text.
TEST(JsonWrite, SpecialBytesAnywhereInARun) {
    // The first seven rows must interrupt a plain run, the last three must not. Those sit at the
    // edges of the plain range: the blank 0x20 is the first byte after the control characters, !
    // is 0x21, just below the quote, and 0x7f is the last byte before the UTF-8 ones.
    const struct {
        std::string byte;
        std::string escaped;
    } cases[] = {
        {"\"", "\\\""},
        {"\\", "\\\\"},
        {"\n", "\\n"},
        {std::string("\0", 1), "\\u0000"},
        {"\x1f", "\\u001f"},
        {"\xC3\xA9", "\xC3\xA9"},
        {"\xFF", "\xEF\xBF\xBD"},
        {"\x7f", "\x7f"},
        {" ", " "},
        {"!", "!"},
    };
    for (const auto& c : cases) {
        // Tries 0 to 39 letters around the byte with every split of them before and after it, 820
        // texts for each row, so the byte falls at many offsets from the start and from the end.
        for (std::size_t length = 0; length < 40; ++length) {
            for (std::size_t before = 0; before <= length; ++before) {
                const std::string text = std::string(before, 'a') + c.byte + std::string(length - before, 'z');
                const std::string expected =
                    "\"" + std::string(before, 'a') + c.escaped + std::string(length - before, 'z') + "\"";
                const std::string where = "byte " + std::to_string(static_cast<unsigned char>(c.byte[0])) + " after " +
                    std::to_string(before) + " of " + std::to_string(length);
                const std::string written = json::write(json::Value(text));
                EXPECT_EQ(written, expected) << where;
                // Left out because 0xFF is written as U+FFFD and therefore reads back as a
                // different string.
                if (c.byte != "\xFF") {
                    EXPECT_EQ(parse_ok(written), json::Value(text)) << where;
                }
                // A raw control byte is refused by the reader wherever it stands.
                if (static_cast<unsigned char>(c.byte[0]) < 0x20) {
                    EXPECT_FALSE(json::parse("\"" + text + "\"").has_value()) << where;
                }
                // After a prefix, and into a buffer of the promised room.
                std::string appended = "[1,";
                // append_string must add to what is there, so the prefix has to survive in front
                // of the quoted text.
                json::append_string(appended, text);
                EXPECT_EQ(appended, "[1," + expected) << where;
                // string_room has to cover the longest form the text can take, quotes included,
                // because put_string gets only a pointer and cannot check the size. It returns the
                // end of what it wrote, and the bytes from there on are not looked at.
                std::string buffer(json::string_room(text), '#');
                char* end = json::put_string(buffer.data(), text);
                EXPECT_EQ(std::string(buffer.data(), end), expected) << where;
                // Where the plain run ends, from every start: at the first byte
                // that needs escaping or belongs to a UTF-8 sequence.
                for (std::size_t at = 0; at <= text.size(); ++at) {
                    // A byte-by-byte search serves as the reference. For aa"zzz, starts 0 to 2 all
                    // give 2, and start 3 gives 6, the end of the text. The loop also starts at
                    // text.size(), where the answer must be that same position.
                    std::size_t plain_end = at;
                    while (plain_end < text.size()) {
                        const unsigned char b = static_cast<unsigned char>(text[plain_end]);
                        if (b < 0x20 || b >= 0x80 || b == '"' || b == '\\') break;
                        ++plain_end;
                    }
                    EXPECT_EQ(json::plain_text_end(text, at), plain_end) << where << " from " << at;
                }
            }
        }
    }
}

TEST(JsonWrite, Layouts) {
    json::Value v = parse_ok("{\"a\":1,\"b\":[1,2.50,{}],\"c\":{\"d\":null,\"e\":[]},\"f\":\"x\"}");
    EXPECT_EQ(json::write(v), "{\"a\":1,\"b\":[1,2.50,{}],\"c\":{\"d\":null,\"e\":[]},\"f\":\"x\"}");
    // Two blanks for each level, one member or element to a line, and no newline at the end. Empty
    // arrays and objects stay closed on one line, and 2.50 keeps its zero.
    EXPECT_EQ(json::write_pretty(v),
              "{\n"
              "  \"a\": 1,\n"
              "  \"b\": [\n"
              "    1,\n"
              "    2.50,\n"
              "    {}\n"
              "  ],\n"
              "  \"c\": {\n"
              "    \"d\": null,\n"
              "    \"e\": []\n"
              "  },\n"
              "  \"f\": \"x\"\n"
              "}");
    // Still a single line, with one blank after each comma and colon and none inside the brackets.
    json::WriteOptions spaced;
    spaced.spaced = true;
    EXPECT_EQ(json::write(v, spaced),
              "{\"a\": 1, \"b\": [1, 2.50, {}], \"c\": {\"d\": null, \"e\": []}, \"f\": \"x\"}");
    EXPECT_EQ(json::write_pretty(json::Value(3)), "3");
    EXPECT_EQ(json::write_pretty(json::Value::array()), "[]");
    // The pretty form reads back to the same value.
    EXPECT_EQ(parse_ok(json::write_pretty(v)), v);
}

TEST(JsonValue, ObjectsKeepOrderAndSetReplacesInPlace) {
    // Members stay in the order they were added. Setting z a second time changes its value, and
    // even its kind, without moving it, so three members result from four calls.
    json::Value o = json::Value::object();
    o.set("z", 1);
    o.set("a", "two");
    o.append("m", json::Value::array({json::Value(1), json::Value(2.5), json::Value()}));
    o.set("z", true); // replaced, still first
    EXPECT_EQ(json::write(o), "{\"z\":true,\"a\":\"two\",\"m\":[1,2.5,null]}");

    std::vector<std::string> keys;
    for (const auto& [key, value] : o.members()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "m"}));

    EXPECT_EQ(o.size(), 3u);
    ASSERT_NE(o.find("a"), nullptr);
    EXPECT_EQ(o.find("a")->as_string(), "two");
    EXPECT_EQ(o.find("missing"), nullptr);
    EXPECT_TRUE(o.contains("m"));
    EXPECT_EQ(o["m"].at(1).number_text(), "2.5");
    EXPECT_EQ(o["m"].size(), 3u);
    // Lookups through missing members or non-objects give null, not a fault.
    EXPECT_TRUE(o["missing"]["deeper"].is_null());
    EXPECT_TRUE(o["a"]["x"].is_null());
    EXPECT_EQ(o["z"].find("x"), nullptr);
    EXPECT_EQ(json::Value(5).size(), 0u);

    // find on a non-const object returns a pointer to the stored member, so the element pushed
    // here shows up in o itself.
    if (json::Value* m = o.find("m")) m->push_back("tail");
    EXPECT_EQ(json::write(o["m"]), "[1,2.5,null,\"tail\"]");
}

// Numbers are compared by their text, so 1.0 and 1 differ although they are numerically equal, and
// the order of an object's members counts. The round-trip checks above rely on this strictness.
TEST(JsonValue, EqualityIsStructuralAndKeepsNumberText) {
    EXPECT_EQ(parse_ok("{\"a\":[1,{\"b\":null}]}"), parse_ok(" { \"a\" : [ 1 , { \"b\" : null } ] } "));
    EXPECT_NE(parse_ok("1.0"), parse_ok("1"));
    EXPECT_NE(parse_ok("{\"a\":1,\"b\":2}"), parse_ok("{\"b\":2,\"a\":1}"));
    EXPECT_NE(parse_ok("\"1\""), parse_ok("1"));
    EXPECT_NE(parse_ok("[]"), parse_ok("{}"));
    EXPECT_NE(parse_ok("null"), parse_ok("false"));
}

} // namespace
