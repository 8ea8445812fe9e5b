/*
 * Checks how a solved request, held as JSON, is turned into the words of an explanation. Each
 * table row goes through parse() and then one explain function, and the outcome is compared with
 * an optional, where an empty optional means the text cannot be written. The tests cover whole
 * templates, the reading of a single placeholder, the writing of a single value, and the reading
 * of plain numbers. They share only constant text, so they can run in any order.
 */
#include "olv/engine/explain.hpp"

#include "olv/engine/json.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

// Bad JSON records a failure and yields a default Value, so the calling test carries on instead of
// reading an empty result. The check has to be EXPECT_TRUE: a fatal ASSERT returns without a
// value, which a function returning json::Value cannot do.
json::Value parse(std::string_view text) {
    auto value = json::parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(json::Value());
}

// One solved request as the explanation sees it. "x" is both an input and an
// output, so that {val:x} shows which one wins.
constexpr const char* result_document = R"({
  "inputs": {
    "HOG": {"value": 0.5, "unit": "m"},
    "x": {"value": 1, "unit": "kg"},
    "n": {"value": 3},
    "label": {"value": "feed", "unit": null},
    "flag": {"value": true}
  },
  "outputs": {
    "Z": {"value": 2.5, "unit": "m"},
    "x": {"value": 7, "unit": "s"},
    "ratio": {"value": 2.5, "unit": "1"},
    "missing_value": {"unit": "m"},
    "null_value": {"value": null, "unit": "m"},
    "not_an_entry": 5,
    "odd_unit": {"value": 1, "unit": {"a": 1}},
    "number_unit": {"value": 1, "unit": 2},
    "big": {"value": 1234567.5, "unit": "Pa"},
    "poles": {"value": [{"re": -1, "im": 2}, {"re": -1, "im": -2}]},
    "holes": {"value": [1, null], "unit": "m"}
  }
})";

TEST(FillTemplate, FillsPlaceholdersOrGivesNothing) {
    const json::Value result = parse(result_document);
    struct Case {
        const char* text;
        // Empty when the template must be given up. That differs from "", the correct result of an
        // empty template.
        std::optional<std::string> want;
    };
    // Text that fails as a placeholder loses only its "{" to the output, and reading resumes right
    // after it. In "{in:{out:Z}" the first brace is therefore copied along with "in:", and the
    // inner placeholder still becomes "2.5 m". A unit that is not a string is written as JSON, so
    // value 1 with unit 2 gives "1 2".
    const Case cases[] = {
        {"Height {out:Z}.", "Height 2.5 m."},
        {"Given {in:HOG} and {in:x}.", "Given 0.5 m and 1 kg."},
        {"{val:x}", "7 s"}, // outputs first
        {"{val:HOG}", "0.5 m"}, // then inputs
        {"{unit:Z}/{unit:HOG}", "m/m"},
        {"{in:n} stages", "3 stages"},
        {"{in:label}, {in:flag}", "feed, yes"},
        {"{out:big}", "1.23457e+06 Pa"},
        {"{out:poles}", "[-1 + 2i, -1 - 2i]"},
        {"{out:odd_unit}", R"(1 {"a":1})"},
        {"{out:number_unit}", "1 2"},
        {"{unit:number_unit}", "2"},
        // A unit "1" is no unit; asking for it alone makes the template unusable.
        {"Ratio {out:ratio}.", "Ratio 2.5."},
        {"{unit:ratio}", std::nullopt},
        {"{unit:n}", std::nullopt},
        {"{unit:label}", std::nullopt},
        // Entries that cannot be shown.
        {"Height {out:nothing}.", std::nullopt},
        {"{out:null_value}", std::nullopt},
        {"{out:missing_value}", std::nullopt},
        {"{out:not_an_entry}", std::nullopt},
        {"{out:holes}", std::nullopt},
        {"{in:Z}", std::nullopt}, // Z is an output only
        {"{out:HOG}", std::nullopt}, // HOG is an input only
        // One failure spoils the whole template, wherever it stands.
        {"{out:nothing} then {out:Z}", std::nullopt},
        {"{out:Z} then {out:nothing}", std::nullopt},
        // Ordinary text, copied as it stands.
        {"", ""},
        {"No placeholders here.", "No placeholders here."},
        {"a {x} b", "a {x} b"},
        {"{in:}", "{in:}"},
        {"{in:2x}", "{in:2x}"},
        {"{out:a-b}", "{out:a-b}"},
        {"{out:a b}", "{out:a b}"},
        {"{IN:x}", "{IN:x}"},
        {"{ in:x}", "{ in:x}"},
        {"open { brace", "open { brace"},
        {"{out:Z", "{out:Z"},
        {"}{", "}{"},
        // A doubled brace writes one brace and then the placeholder.
        {"{{out:Z}}", "{2.5 m}"},
        {"{in:{out:Z}", "{in:2.5 m"},
        {"{x: {out:Z}}", "{x: 2.5 m}"},
        {"{out:Z}{out:Z}", "2.5 m2.5 m"},
        {"é {out:Z} ü", "é 2.5 m ü"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(explain::fill_template(c.text, result), c.want);
    }
}

TEST(FillTemplate, MissingOrMalformedMapsAreEmpty) {
    struct Case {
        // Kept as JSON text in each row, because here the shape of the document itself is what
        // varies.
        const char* result;
        const char* text;
        std::optional<std::string> want;
    };
    // A map of the wrong type counts as empty without spoiling the other one: with "inputs" a
    // list, {in:x} finds nothing, yet {val:x} still reads 2 from "outputs".
    const Case cases[] = {
        {"null", "Plain text.", "Plain text."},
        {"null", "{in:x}", std::nullopt},
        {"[]", "{val:x}", std::nullopt},
        {R"({"inputs": [1], "outputs": {"x": {"value": 2}}})", "{in:x}", std::nullopt},
        {R"({"inputs": [1], "outputs": {"x": {"value": 2}}})", "{val:x}", "2"},
        {R"({"outputs": "x", "inputs": {"x": {"value": 3}}})", "{val:x}", "3"},
        {R"({"inputs": {"x": {"value": -0}}})", "{in:x}", "0"},
    };
    for (const Case& c : cases) {
        // Both parts are needed to identify a row, since the same document appears with different
        // templates.
        SCOPED_TRACE(std::string(c.result) + " / " + c.text);
        EXPECT_EQ(explain::fill_template(c.text, parse(c.result)), c.want);
    }
}

TEST(ParsePlaceholder, ReadsKindNameAndLength) {
    struct Case {
        const char* text; // what follows the "{"
        // Empty when the text is no placeholder; the row's name and length are then fillers that
        // are not compared.
        std::optional<explain::PlaceholderKind> kind;
        const char* name;
        // Counts from just after the "{" up to and including the first "}". For "unit:T_K}}" that
        // is 4 + 1 + 3 + 1 = 9, leaving the second brace as ordinary text.
        std::size_t length;
    };
    using K = explain::PlaceholderKind;
    const Case cases[] = {
        {"out:Z} rest", K::Out, "Z", 6},   {"in:HOG}", K::In, "HOG", 7},       {"val:_a1}", K::Val, "_a1", 8},
        {"unit:T_K}}", K::Unit, "T_K", 9}, {"in:}", std::nullopt, "", 0},      {"in:2x}", std::nullopt, "", 0},
        {"in:a-b}", std::nullopt, "", 0},  {"in:é}", std::nullopt, "", 0},     {"in:a", std::nullopt, "", 0},
        {"x}", std::nullopt, "", 0},       {"x} {in:y}", std::nullopt, "", 0}, // the kind runs to the first ":"
        {"In:x}", std::nullopt, "", 0},    {"value:x}", std::nullopt, "", 0},  {"", std::nullopt, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto got = explain::parse_placeholder(c.text);
        // Fatal on purpose: if only one side had a value, the lines below would dereference an
        // empty optional. A mismatch ends the whole test, so later rows do not run.
        ASSERT_EQ(got.has_value(), c.kind.has_value());
        if (!got) continue;
        EXPECT_EQ(got->kind, *c.kind);
        EXPECT_EQ(got->name, c.name);
        EXPECT_EQ(got->length, c.length);
    }
}

TEST(ValueText, WritesEachJsonKindAsExplanationsShowIt) {
    struct Case {
        const char* json;
        std::optional<std::string> want;
    };
    // The spelling decides how a number is written: 1234567 keeps all its digits, while 1234567.5
    // is cut to six. An object is complex only if "re" and "im" are its sole keys; a non-number in
    // either then gives nothing, whereas an extra key makes it an ordinary object. An "im" of -0.0
    // must give "- 0i", which a test for im < 0 would miss, as -0.0 < 0 is false.
    const Case cases[] = {
        {"null", std::nullopt},
        {"true", "yes"},
        {"false", "no"},
        // Integers as written; other numbers with six significant digits.
        {"1234567", "1234567"},
        {"12345678901234567890", "12345678901234567890"},
        {"-0", "0"},
        {"-42", "-42"},
        {"1234567.5", "1.23457e+06"},
        {"2.50", "2.5"},
        {"3.0", "3"},
        {"1e3", "1000"},
        {"1E3", "1000"},
        {"1e-7", "1e-07"},
        {"0.0001", "0.0001"},
        {"0.1234564", "0.123456"},
        {"1e400", "inf"},
        {R"("feed stream")", "feed stream"},
        {R"("")", ""},
        {"[1, 2.5]", "[1, 2.5]"},
        {"[]", "[]"},
        {R"([true, "a", [1]])", "[yes, a, [1]]"},
        {"[1, null]", std::nullopt},
        // Complex numbers, written re, sign, |im| and "i".
        {R"({"re": 1, "im": -2})", "1 - 2i"},
        {R"({"im": 2, "re": 1.5})", "1.5 + 2i"},
        {R"({"re": 0, "im": -0.0})", "0 - 0i"},
        {R"({"re": 0, "im": 0})", "0 + 0i"},
        {R"({"re": 1234567.5, "im": 1e-7})", "1.23457e+06 + 1e-07i"},
        {R"({"re": 1, "im": "2"})", std::nullopt},
        {R"({"re": null, "im": 2})", std::nullopt},
        // Other objects, key by key in order.
        {R"({"re": 1, "im": 2, "x": 3})", "{re: 1, im: 2, x: 3}"},
        {R"({"re": 1})", "{re: 1}"},
        {R"({"b": 1, "a": [true]})", "{b: 1, a: [yes]}"},
        {R"({"a": null})", std::nullopt},
        {"{}", "{}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(explain::value_text(parse(c.json)), c.want);
    }
}

TEST(ValueText, NumberOfReadsOnlyNumbers) {
    EXPECT_EQ(explain::number_of(parse("2.50")), 2.5);
    EXPECT_EQ(explain::number_of(parse("-7")), -7.0);
    // A literal beyond the double range reads as infinity, not as empty, so having a value does
    // not mean it is finite.
    EXPECT_EQ(explain::number_of(parse("1e400")), std::numeric_limits<double>::infinity());
    EXPECT_EQ(explain::number_of(parse(R"("2.5")")), std::nullopt);
    EXPECT_EQ(explain::number_of(parse("null")), std::nullopt);
    EXPECT_EQ(explain::number_of(parse("true")), std::nullopt);
    // The minus sign stays in the part itself, while value_text moves it into the operator, as in
    // "1 - 2i".
    EXPECT_EQ(explain::imaginary_part(parse(R"({"re": 1, "im": -2})")), parse("-2"));
}

} // namespace
