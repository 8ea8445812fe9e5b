// Request values and answers: reading values from JSON, splitting a value
// text into number and unit, the strict decimal reader, the answer builders
// and the answer's JSON forms.

#include "olv/engine/engine.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::Answer;
using engine::InputValue;

// NaN is unequal to itself, so rows that expect it are checked with isnan instead of EXPECT_EQ.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Throws on malformed JSON, so a typo in a row fails loudly instead of passing for a value the
// engine turned down.
InputValue from_json_text(std::string_view text) {
    auto value = json::parse(text);
    if (!value) throw std::runtime_error("bad JSON in test: " + value.error().message);
    return engine::input_value_from_json(*value);
}

// The longest leading number is taken and the trimmed rest is the unit; the default unit applies
// only when that rest is empty. Text without a leading number gives nothing.
TEST(SplitValueUnit, Table) {
    struct Row {
        const char* text;
        const char* default_unit;
        std::optional<std::pair<double, std::string>> expected;
    };
    // An exponent counts only when digits follow it: "2E-3 m" is 0.002 m, but "1e+ m" is 1 with
    // the unit "e+ m". A second point ends the number, so "12.5.3" splits into 12.5 and ".3". A
    // sign must touch its number, which rules out "- 5 m". The word "inf" is refused, yet "1e400
    // m" overflows to infinity and is accepted.
    const Row rows[] = {
        {"0.6 m", "K", std::pair{0.6, "m"}},
        {"0.6m", "K", std::pair{0.6, "m"}},
        {" 25 °C ", "K", std::pair{25.0, "°C"}},
        {"-3e5 Pa", "K", std::pair{-300000.0, "Pa"}},
        {"300", "K", std::pair{300.0, "K"}},
        {".5m", "K", std::pair{0.5, "m"}},
        {"5.", "K", std::pair{5.0, "K"}},
        {"+2 kg", "K", std::pair{2.0, "kg"}},
        {"1e", "K", std::pair{1.0, "e"}},
        {"3 em", "K", std::pair{3.0, "em"}},
        {"2E-3 m", "K", std::pair{0.002, "m"}},
        {"1e+ m", "K", std::pair{1.0, "e+ m"}},
        {"5.e3", "K", std::pair{5000.0, "K"}},
        {"-.25 s", "K", std::pair{-0.25, "s"}},
        {"12.5.3", "K", std::pair{12.5, ".3"}},
        {"1e400 m", "K", std::pair{inf, "m"}},
        {"1e-400 m", "K", std::pair{0.0, "m"}},
        {"\u00a0\u20037 m\u3000", "K", std::pair{7.0, "m"}}, // Unicode white space at both ends
        {"7 m/s^2", "", std::pair{7.0, "m/s^2"}},
        {"abc", "K", std::nullopt},
        {"- 5 m", "K", std::nullopt},
        {"e5", "K", std::nullopt},
        {"   ", "K", std::nullopt},
        {"", "K", std::nullopt},
        {".", "K", std::nullopt},
        {".e3", "K", std::nullopt},
        {"+-1", "K", std::nullopt},
        {"inf m", "K", std::nullopt},
        {"nan", "K", std::nullopt},
        {"١٢ m", "K", std::nullopt}, // digits other than ASCII
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const auto split = engine::split_value_unit(InputValue::Str{row.text}, row.default_unit);
        // Both sides must agree on whether there is a result. After this, a present split
        // guarantees a present expected pair, so the dereferences below are valid.
        ASSERT_EQ(split.has_value(), row.expected.has_value());
        if (!split) continue;
        // Exact comparison on purpose: the number read from the text must be the same double as
        // the C++ literal.
        EXPECT_EQ(split->first, row.expected->first);
        EXPECT_EQ(split->second, row.expected->second);
    }
}

TEST(SplitValueUnit, NumbersTakeTheDefaultUnitAndJsonGivesNothing) {
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(engine::split_value_unit(InputValue::Int{-7}, "m"), (std::pair{-7.0, std::string("m")}));
    EXPECT_EQ(engine::split_value_unit(InputValue::Float{2.5}, "K"), (std::pair{2.5, std::string("K")}));
    // A NaN Float still counts as a number: it comes back with the default unit instead of giving
    // nothing.
    const auto not_a_number = engine::split_value_unit(InputValue::Float{nan}, "K");
    ASSERT_TRUE(not_a_number.has_value());
    EXPECT_TRUE(std::isnan(not_a_number->first));
    // JSON true is refused along with null, arrays and objects; it is not read as 1.
    for (const char* json : {"null", "true", "[1]", "{}"}) {
        SCOPED_TRACE(json);
        EXPECT_FALSE(engine::split_value_unit(from_json_text(json), "m").has_value());
    }
}

// Unlike split_value_unit, the whole text must be one number: "1e" and "1 " are refused, where the
// splitter would read 1 from either. Here the words for infinity and NaN are accepted, but a
// partial word such as "infinit" is not.
TEST(ParseDecimal, Table) {
    struct Row {
        const char* text;
        std::optional<double> expected;
    };
    // Out-of-range numbers are not errors: "1e400" becomes infinity and "-1e-400" becomes negative
    // zero.
    const Row rows[] = {
        {"1", 1.0},
        {"-1.5", -1.5},
        {"+.5", 0.5},
        {"5.", 5.0},
        {"1e3", 1000.0},
        {"1E-3", 0.001},
        {"2.5e+2", 250.0},
        {"inf", inf},
        {"-Infinity", -inf},
        {"NaN", nan},
        {"1e400", inf},
        {"-1e-400", -0.0},
        {"0.1", 0.1},
        {"", std::nullopt},
        {".", std::nullopt},
        {"e3", std::nullopt},
        {"1e", std::nullopt},
        {"1_000", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"0x10", std::nullopt},
        {"infinit", std::nullopt},
        {"--1", std::nullopt},
        {"1.2.3", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const auto value = engine::parse_decimal(row.text);
        ASSERT_EQ(value.has_value(), row.expected.has_value());
        if (!value) continue;
        if (std::isnan(*row.expected)) {
            EXPECT_TRUE(std::isnan(*value));
        } else {
            EXPECT_EQ(*value, *row.expected);
            // -0.0 == 0.0 holds, so only the sign bit shows that the "-1e-400" row kept its sign.
            EXPECT_EQ(std::signbit(*value), std::signbit(*row.expected));
        }
    }
}

// The way a number is written picks its type: 3 is an Int, while 3.0 and 3e0 are Floats. Strings
// stay unparsed, and other JSON is carried along as it is.
TEST(InputValueFromJson, Table) {
    struct Row {
        const char* json;
        InputValue expected;
    };
    // The Int range is that of a signed 64-bit integer. 9223372036854775807 still fits; one more
    // becomes a Float, which holds that power of two exactly. "1e400" becomes NaN whatever its
    // sign, where parse_decimal gives an infinity.
    const Row rows[] = {
        {"3", InputValue::Int{3}},
        {"-0", InputValue::Int{0}},
        {"-9223372036854775808", InputValue::Int{std::numeric_limits<std::int64_t>::min()}},
        {"9223372036854775807", InputValue::Int{std::numeric_limits<std::int64_t>::max()}},
        {"9223372036854775808", InputValue::Float{9223372036854775808.0}},
        {"3.0", InputValue::Float{3.0}},
        {"3e0", InputValue::Float{3.0}},
        {"1e400", InputValue::Float{nan}},
        {"-1e400", InputValue::Float{nan}},
        {"\"3\"", InputValue::Str{"3"}},
        {"true", InputValue::Json{json::Value(true)}},
        {"null", InputValue::Json{json::Value()}},
        {"[1, 2]", InputValue::Json{*json::parse("[1, 2]")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.json);
        const InputValue value = from_json_text(row.json);
        // EXPECT_EQ would fail on two NaN values, so these rows check the type and isnan, then
        // skip the general comparison.
        if (row.expected.is<InputValue::Float>() && std::isnan(row.expected.as<InputValue::Float>().value)) {
            ASSERT_TRUE(value.is<InputValue::Float>());
            EXPECT_TRUE(std::isnan(value.as<InputValue::Float>().value));
            continue;
        }
        EXPECT_EQ(value, row.expected);
    }
}

// The text follows Python's repr: strings are quoted, with double quotes when the text holds an
// apostrophe, and JSON true and null appear as True and None. Numbers inside JSON are normalized
// too, so 2.50 is shown as 2.5.
TEST(InputValueText, Table) {
    struct Row {
        InputValue value;
        const char* text;
    };
    const Row rows[] = {
        {InputValue::Str{"0.6 m"}, "'0.6 m'"},
        {InputValue::Str{"it's"}, "\"it's\""},
        {InputValue::Int{-12}, "-12"},
        {InputValue::Float{2.5}, "2.5"},
        {InputValue::Float{1e16}, "1e+16"},
        {InputValue::Float{nan}, "nan"},
        {from_json_text("[1, 2.50, \"a\", null]"), "[1, 2.5, 'a', None]"},
        {from_json_text("{\"a\": true}"), "{'a': True}"},
    };
    for (const Row& row : rows) EXPECT_EQ(engine::input_value_text(row.value), row.text);
}

// --- builders ---------------------------------------------------------------

TEST(AnswerBuilders, Messages) {
    // The underscore in the kind's name becomes a space in the message, and its unit K serves in
    // the example '3 K'.
    pack::QuantityKind kind{"temperature_difference", "K", units::Dim{}, true};
    EXPECT_EQ(engine::unreadable_input_answer("dT", from_json_text("[1, 2]"), kind).message,
              "cannot read dT=[1, 2]: give a number and a unit of temperature difference (e.g. '3 K').");
    EXPECT_EQ(engine::unreadable_input_answer("dT", InputValue::Str{"warm"}, kind).outcome,
              engine::Outcome::invalid_input);

    pack::Procedure procedure;
    procedure.name = "Pump power";
    procedure.primary = "P";
    // The procedure's name is put before the reason and a full stop after it. The primary symbol
    // becomes solved_for, and the given pairs are echoed under si.
    const Answer refused = engine::invalid_input_answer(procedure, {{"Q", 0.5}}, "the head must be positive");
    EXPECT_EQ(engine::answer_text(refused),
              R"({"outcome":"INVALID_INPUT","message":"Pump power: the head must be positive.","value":null,)"
              R"("unit":null,"solved_for":"P","si":[["Q",0.5]]})");

    EXPECT_EQ(engine::answer_text(engine::internal_error_answer()),
              R"({"outcome":"INTERNAL_ERROR","message":"Internal error: this is a defect in the engine, not a )"
              R"(property of your question. Please report it with the question.","value":null,"unit":null})");
    // Without a procedure there is no solved_for or si, but value and unit are still written, as
    // null.
    EXPECT_EQ(engine::answer_text(engine::new_answer(engine::Outcome::needs_input, "x")),
              R"({"outcome":"NEEDS_INPUT","message":"x","value":null,"unit":null})");
}

TEST(AnswerBuilders, UnitOfKind) {
    pack::Package package;
    package.kinds["length"] = pack::QuantityKind{"length", "m", units::Dim{}, false};
    package.kinds["number"] = pack::QuantityKind{"number", "1", units::Dim{}, false};
    // The unit comes from the package's entry for the kind. The kind "number" gives an empty unit
    // although its entry says "1", and an unknown or empty kind gives an empty unit rather than an
    // error.
    EXPECT_EQ(engine::unit_of_kind(package, "length"), "m");
    EXPECT_EQ(engine::unit_of_kind(package, "number"), ""); // even when the package defines it
    EXPECT_EQ(engine::unit_of_kind(package, "speed"), "");
    EXPECT_EQ(engine::unit_of_kind(package, ""), "");
}

// finish_answer on its own, for what the engine's own tests cannot reach:
// outputs without a primary declaration and the order of the given inputs.
TEST(AnswerBuilders, FinishAnswer) {
    pack::Package package;
    package.kinds["length"] = pack::QuantityKind{"length", "m", units::Dim{}, false};
    pack::Procedure procedure;
    procedure.name = "P";
    procedure.method = "M";
    procedure.primary = "y";
    // The inputs are declared as b, a but passed as a, b below, so the order of the result shows
    // which of the two is followed.
    procedure.inputs.resize(2);
    procedure.inputs[0].symbol = "b";
    procedure.inputs[0].kind = "length";
    procedure.inputs[1].symbol = "a";
    procedure.inputs[1].kind = "number";
    // No output named "y" is declared: the unit is present but empty.
    const Answer answer = engine::finish_answer(procedure, {{"y", json::Value(-0.0), ""}}, 0.0,
                                                {{"a", 1.0}, {"b", 2.0}}, {{"t", "text"}}, package);
    // The value is taken from the output named by primary, and its negative zero survives into the
    // text. The procedure's method is written as equation.
    EXPECT_EQ(engine::answer_text(answer),
              R"({"outcome":"SOLVED","message":"","value":-0.0,"unit":"","solved_for":"y",)"
              R"("si":[["a",1.0],["b",2.0]],"values":[["y",-0.0,""]],"target":"y","name":"P","equation":"M"})");
    // The given inputs follow the order of the passed numbers, with the text inputs after them.
    // Stopping here on a wrong size keeps the indexing below in range.
    ASSERT_EQ(answer.given.size(), 3u);
    EXPECT_EQ(answer.given[0].symbol, "a");
    // Each unit is looked up through the input's declared kind: a is a "number" and gets none, b
    // is a "length" and gets m.
    EXPECT_EQ(answer.given[0].unit, "");
    EXPECT_EQ(answer.given[1].symbol, "b");
    EXPECT_EQ(answer.given[1].unit, "m");
    EXPECT_EQ(answer.given[1].value, 2.0);
    EXPECT_EQ(answer.given[2].symbol, "t");
    EXPECT_EQ(answer.given[2].text, "text");
    // A text input has no number, and NaN marks that in its value field.
    EXPECT_TRUE(std::isnan(answer.given[2].value));
}

// --- writing ------------------------------------------------------------------

TEST(AnswerText, MembersInOrderOnlyWhenPresent) {
    Answer answer;
    answer.outcome = engine::Outcome::solved;
    answer.value = 1e16;
    // An empty unit that has been set is written as "", whereas an unset one is written as null.
    answer.unit = "";
    answer.target = "t";
    answer.equation = "e";
    EXPECT_EQ(engine::answer_text(answer),
              R"({"outcome":"SOLVED","message":"","value":1e+16,"unit":"","target":"t","equation":"e"})");

    // solved_for is set after target yet must be written before it: the order of the members is
    // fixed and does not depend on the order of assignment.
    answer.solved_for = "s";
    // Covers the number forms: 0.00001 stays plain, 2.5e-6 uses an exponent, the large value
    // becomes 1.2345678901234568e+17, and NaN and infinity turn into null.
    answer.si = {{"a", 2.5e-6}, {"b", nan}, {"c", -inf}, {"d", 0.00001}, {"e", 123456789012345680.0}};
    answer.values = {{"s", *json::parse(R"({"re":1,"im":-2})"), "W"}, {"u", json::Value("text"), ""}};
    answer.phrase = "p";
    answer.assumptions = {"one \"quoted\"", "two"};
    answer.name = "n";
    // The given inputs are filled in here but do not appear in the expected text.
    answer.given = {{"a", "m", 1.0, ""}};
    EXPECT_EQ(engine::answer_text(answer),
              R"({"outcome":"SOLVED","message":"","value":1e+16,"unit":"","solved_for":"s",)"
              R"("si":[["a",2.5e-6],["b",null],["c",null],["d",0.00001],["e",1.2345678901234568e+17]],)"
              R"("values":[["s",{"re":1,"im":-2},"W"],["u","text",""]],"target":"t","phrase":"p",)"
              R"("assumptions":["one \"quoted\"","two"],"name":"n","equation":"e"})");

    // A value that is not finite is written as null.
    answer.value = nan;
    EXPECT_TRUE(engine::answer_json(answer)["value"].is_null());
}

// answer_text and the tree from answer_json must give the same characters, first for a bare answer
// and then with optional members filled in.
TEST(AnswerText, TextAndValueFormsAgree) {
    Answer answer = engine::new_answer(engine::Outcome::solved, "");
    EXPECT_EQ(engine::answer_text(answer), json::write(engine::answer_json(answer)));
    answer.assumptions = {"a"};
    answer.si = {{"x", 0.1}};
    answer.values = {{"x", json::Value::array({json::Value(1), json::Value(nullptr)}), "m"}};
    answer.phrase = "é";
    EXPECT_EQ(engine::answer_text(answer), json::write(engine::answer_json(answer)));
    const json::Value object = engine::answer_json(answer);
    std::vector<std::string> keys;
    for (const json::Member& member : object.members()) keys.push_back(member.key);
    // value and unit are listed although neither was set, while unset members such as solved_for
    // and target leave no key at all.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"outcome", "message", "value", "unit", "si", "values", "phrase",
                                        "assumptions"}));
}

TEST(AnswerText, AssumptionsMember) {
    std::string out = "{";
    engine::serialize_answer_assumptions(out, {"a", "b\n"});
    // No comma follows the opening brace and no closing brace is added, so the caller has to
    // finish the object. The newline is written as the two characters of its escape.
    EXPECT_EQ(out, R"({"assumptions":["a","b\n"])");
    out.clear();
    // Called directly, the function writes an empty list as [], whereas an answer without
    // assumptions has no such member.
    engine::serialize_answer_assumptions(out, {});
    EXPECT_EQ(out, R"("assumptions":[])");
}

// The key is the compact array of key, inputs and target, in that order however the request orders
// them. Other members such as budget and ms are left out, so requests that differ only there share
// a key.
TEST(RequestKey, Table) {
    struct Row {
        const char* request;
        const char* key;
    };
    // Numbers keep their written form, so 1.50 is not shortened to 1.5. An absent member becomes
    // null, and a request that is not an object gives three nulls.
    const Row rows[] = {
        {R"({"key": "k", "inputs": {"a": "1 m", "b": 2}, "target": "y"})", R"(["k",{"a":"1 m","b":2},"y"])"},
        {R"({"target": "y", "budget": 5, "inputs": {"a": 1.50}, "key": "k", "ms": 3})", R"(["k",{"a":1.50},"y"])"},
        {R"({"key": "k"})", R"(["k",null,null])"},
        {R"({})", R"([null,null,null])"},
        {R"([1, 2])", R"([null,null,null])"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.request);
        EXPECT_EQ(figures::request_key(*json::parse(row.request)), row.key);
    }
}

} // namespace
