#include "olv/engine/coerce.hpp"

#include "olv/engine/input_value.hpp"
#include "olv/engine/json.hpp"
#include "olv/engine/pack.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace coerce {

// Readable failures: the coerced value as a short literal.
void PrintTo(const Arg& arg, std::ostream* os) {
    const auto numbers = [os](const std::vector<double>& xs) {
        *os << "[";
        for (std::size_t i = 0; i < xs.size(); ++i) *os << (i ? ", " : "") << xs[i];
        *os << "]";
    };
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::same_as<T, Arg::Number>) *os << "Number " << v.value;
            if constexpr (std::same_as<T, Arg::Integer>) *os << "Integer " << v.value;
            if constexpr (std::same_as<T, Arg::Text>) *os << "Text '" << v.value << "'";
            if constexpr (std::same_as<T, Arg::Boolean>) *os << "Boolean " << v.value;
            if constexpr (std::same_as<T, Arg::Vector>) {
                *os << "Vector ";
                numbers(v.values);
            }
            if constexpr (std::same_as<T, Arg::Matrix>) {
                *os << "Matrix ";
                for (const auto& row : v.rows) numbers(row);
            }
            if constexpr (std::same_as<T, Arg::Edges>) {
                *os << "Edges";
                for (const Edge& e : v.edges) {
                    *os << " (" << e.u << ", " << e.v;
                    if (e.weight) *os << ", " << *e.weight;
                    *os << ")";
                }
            }
        },
        arg.value);
}

} // namespace coerce

namespace {

using coerce::Arg;
using coerce::Edge;
using engine::InputValue;

// Raw request values.
InputValue S(std::string text) { return InputValue::Str{std::move(text)}; }
InputValue I(std::int64_t n) { return InputValue::Int{n}; }
InputValue F(double x) { return InputValue::Float{x}; }
// A number sent beyond the range of doubles: NaN, with its text kept.
InputValue F_sent(std::string text) {
    return InputValue::Float{std::numeric_limits<double>::quiet_NaN(), std::move(text)};
}
InputValue J(std::string_view text) {
    auto value = json::parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return InputValue::Json{value.value_or(json::Value())};
}

constexpr double na_n = std::numeric_limits<double>::quiet_NaN();
constexpr double positive_infinity = std::numeric_limits<double>::infinity();

// An input declaration with only what coercion reads.
struct Spec {
    pack::InputSpec s;
    explicit Spec(std::string type, std::string symbol = "x") {
        s.symbol = std::move(symbol);
        s.type = std::move(type);
    }
    Spec& choices(std::vector<std::string> c) {
        s.choices = std::move(c);
        return *this;
    }
    Spec& min(double value, std::string text) {
        s.min = pack::InputBound{value, std::move(text)};
        return *this;
    }
    Spec& max(double value, std::string text) {
        s.max = pack::InputBound{value, std::move(text)};
        return *this;
    }
    Spec& lengths(std::optional<std::uint64_t> min_length, std::optional<std::uint64_t> max_length) {
        s.min_length = min_length;
        s.max_length = max_length;
        return *this;
    }
    operator const pack::InputSpec&() const { return s; }
};

struct Accepted {
    pack::InputSpec spec;
    InputValue raw;
    Arg want;
};

struct Refused {
    pack::InputSpec spec;
    InputValue raw;
    std::optional<std::string> message; // none: a refusal without a message
};

std::string shown(const InputValue& raw) { return engine::input_value_text(raw); }

void expect_accepted(const std::vector<Accepted>& cases) {
    for (const Accepted& c : cases) {
        SCOPED_TRACE(c.spec.type + " given " + shown(c.raw));
        auto got = coerce::coerce_input(c.spec, c.raw);
        ASSERT_TRUE(got.has_value()) << got.error().message.value_or("(refused without a message)");
        EXPECT_EQ(*got, c.want);
    }
}

void expect_refused(const std::vector<Refused>& cases) {
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.spec.type + " given " + shown(c.raw));
        auto got = coerce::coerce_input(c.spec, c.raw);
        ASSERT_FALSE(got.has_value()) << ::testing::PrintToString(*got);
        EXPECT_EQ(got.error().message, c.message);
    }
}

// ---------------------------------------------------------------------------
// Raw values as messages show them, and JSON as Python literals

TEST(JsonLiteral, WritesPythonLiterals) {
    struct Case {
        const char* json;
        const char* want;
    };
    const Case cases[] = {
        {"null", "None"},
        {"true", "True"},
        {"false", "False"},
        {"10", "10"},
        {"-0", "0"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"9223372036854775808", "9.223372036854776e+18"},
        {"2.50", "2.5"},
        {"3.0", "3.0"},
        {"3e0", "3.0"},
        {"1e16", "1e+16"},
        {"0.00001", "1e-05"},
        {"-1e-400", "-0.0"},
        {"1e999", "nan"},
        {"-1e999", "nan"},
        {R"("a")", "'a'"},
        {R"("it's")", R"("it's")"},
        {R"("line\nbreak")", R"('line\nbreak')"},
        {R"([1, 2.5, "a", null])", "[1, 2.5, 'a', None]"},
        {"[]", "[]"},
        {R"({"a": true})", "{'a': True}"},
        {R"({"b": [1, {"c": null}], "a": 2})", "{'b': [1, {'c': None}], 'a': 2}"},
        {"{}", "{}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(coerce::json_literal(json::parse(c.json).value()), c.want);
    }
}

TEST(InputValue, FromJsonKeepsIntegersExactAndRefusesOutOfRangeDoubles) {
    struct Case {
        const char* json;
        InputValue want;
    };
    const Case cases[] = {
        {"3", I(3)},
        {"-0", I(0)},
        {"-9223372036854775808", I(std::numeric_limits<std::int64_t>::min())},
        {"9223372036854775807", I(std::numeric_limits<std::int64_t>::max())},
        {"9223372036854775808", F(9223372036854775808.0)},
        {"3.0", F(3.0)},
        {"3e0", F(3.0)},
        {"-0.0", F(-0.0)},
        {"1e400", F_sent("1e400")},
        {"-1e400", F_sent("-1e400")},
        {"1e-400", F(0.0)},
        {R"("3")", S("3")},
        {"true", J("true")},
        {"null", J("null")},
        {"[1]", J("[1]")},
        {R"({"a": 1})", J(R"({"a": 1})")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(engine::input_value_from_json(json::parse(c.json).value()), c.want) << shown(c.want);
    }
}

TEST(InputValue, TextQuotesTextsAndWritesNumbersAsPythonDoes) {
    struct Case {
        InputValue raw;
        const char* want;
    };
    const Case cases[] = {
        {S("0.6 m"), "'0.6 m'"},
        {S(""), "''"},
        {S("it's"), R"("it's")"},
        {I(-5), "-5"},
        {I(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {F(2.5), "2.5"},
        {F(1.0), "1.0"},
        {F(1e300), "1e+300"},
        {F(na_n), "nan"},
        {F(positive_infinity), "inf"},
        {F(-positive_infinity), "-inf"},
        {J("[1, 2]"), "[1, 2]"},
        {J("null"), "None"},
    };
    for (const Case& c : cases) EXPECT_EQ(shown(c.raw), c.want);
}

TEST(CoerceHelpers, ValueTextIsThePlainTextOfEachKind) {
    EXPECT_EQ(coerce::value_text(S(" A ")), " A ");
    EXPECT_EQ(coerce::value_text(I(-2)), "-2");
    EXPECT_EQ(coerce::value_text(F(1.0)), "1.0");
    EXPECT_EQ(coerce::value_text(J("null")), "None");
    EXPECT_EQ(coerce::value_text(J(R"(["a"])")), "['a']");
}

TEST(CoerceHelpers, ListItemsOfArraysAndObjectsOnly) {
    using Items = std::vector<InputValue>;
    EXPECT_EQ(coerce::list_items(J(R"([1, "2.5", 2.5, 1e400, null, [1]])")),
              (Items{I(1), S("2.5"), F(2.5), F_sent("1e400"), J("null"), J("[1]")}));
    EXPECT_EQ(coerce::list_items(J(R"({"b": 1, "a": 2})")), (Items{S("b"), S("a")}));
    EXPECT_EQ(coerce::list_items(J("[]")), Items{});
    for (const InputValue& raw : {S("1 2"), I(1), F(1.0), J("null"), J("true"), J("false")}) {
        SCOPED_TRACE(shown(raw));
        EXPECT_EQ(coerce::list_items(raw), std::nullopt);
    }
}

TEST(CoerceHelpers, ShowItemsWritesEachItemAsMessagesShowIt) {
    EXPECT_EQ(coerce::show_items(std::vector<InputValue>{S("A"), S("B"), I(3)}), "['A', 'B', 3]");
    EXPECT_EQ(coerce::show_items(std::vector<InputValue>{F(0.5), J("null")}), "[0.5, None]");
    EXPECT_EQ(coerce::show_items(std::vector<InputValue>{}), "[]");
}

TEST(CoerceHelpers, SplitEntriesCutsAtBlanksCommasAndSemicolons) {
    struct Case {
        const char* text;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"1, 2; 3", {"1", "2", "3"}},
        {"[1 2 3]", {"1", "2", "3"}},
        {"1,,2", {"1", "2"}},
        {"  [ 1\t2\n3 ]  ", {"1", "2", "3"}},
        {"\u00a01\u20032\u3000", {"1", "2"}}, // Unicode blanks trim and separate
        {"", {}},
        {"   ", {}},
        {"[]", {}},
        {"[", {"["}}, // one character: no bracket pair to remove
        {"[[1]]", {"[1]"}},
        {"[1, 2], [3]", {"1", "2]", "[3"}},
        {"1e3 −2", {"1e3", "−2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<InputValue> want;
        for (const std::string& s : c.want) want.push_back(S(s));
        EXPECT_EQ(coerce::split_entries(c.text), want);
    }
}

TEST(CoerceHelpers, IntegerTextIsASignThenDigitsCommasAndUnderscores) {
    struct Case {
        const char* text;
        bool want;
    };
    const Case cases[] = {
        {"1,000", true}, {"+12", true},    {"−3", true}, {"-3", true},   {"1_000_000", true},
        {" 42 ", true},  {"0", true},      {"1,", true}, {"1__2", true}, {"1.0", false},
        {"1e3", false},  {"-", false},     {"", false},  {"  ", false},  {",1", false},
        {"+-1", false},  {"1 000", false}, {"٣", false}, {"−", false},   {"--1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(coerce::is_integer_text(c.text), c.want);
    }
}

TEST(CoerceHelpers, MatrixRowsEndAtABracketPairBetweenRows) {
    struct Case {
        const char* text;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"1, 2], [3, 4", {"1, 2", "3, 4"}},
        {"1 2] [3 4", {"1 2", "3 4"}},
        {"1 2][3 4", {"1 2", "3 4"}},
        {"1, 2] ,\n [3, 4] , [5, 6", {"1, 2", "3, 4", "5, 6"}},
        {"1, 2], 3", {"1, 2], 3"}}, // a "]" not followed by "[" stays
        {"1], ,[2", {"1], ,[2"}}, // at most one comma between the brackets
        {"], [1", {"1"}}, // rows of blanks are dropped
        {"", {}},
        {"  ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(coerce::matrix_rows(c.text), c.want);
    }
}

// ---------------------------------------------------------------------------
// Number entries

TEST(NumberEntry, ReadsNumbersAndNamesWhatItCannotRead) {
    struct Ok {
        InputValue raw;
        double want;
    };
    const Ok ok[] = {
        {I(-7), -7.0},    {F(2.5), 2.5},   {S("1,000.5"), 1000.5}, {S(" −2.5e3 "), -2500.0},
        {S("1_0"), 10.0}, {S("+.5"), 0.5}, {S("-0"), -0.0},
    };
    for (const Ok& c : ok) {
        SCOPED_TRACE(shown(c.raw));
        auto got = coerce::number_entry("x", c.raw);
        ASSERT_TRUE(got.has_value()) << got.error();
        EXPECT_EQ(*got, c.want);
        EXPECT_EQ(std::signbit(*got), std::signbit(c.want));
    }

    struct Bad {
        InputValue raw;
        const char* message;
    };
    const Bad bad[] = {
        {S("abc"), "x: 'abc' is not a number"},
        {S(""), "x: '' is not a number"},
        {S("1−2"), "x: '1−2' is not a number"},
        {S("1 000"), "x: '1 000' is not a number"},
        {J("true"), "x: expected a number, got True"},
        {J("false"), "x: expected a number, got False"},
        {J("null"), "x: None is not a number"},
        {J("[1, 2]"), "x: [1, 2] is not a number"},
        {J(R"({"a": 1})"), "x: {'a': 1} is not a number"},
        {F(na_n), "x: nan is not a finite number"},
        {F(-positive_infinity), "x: -inf is not a finite number"},
        {S("nan"), "x: 'nan' is not a finite number"},
        {S("1e400"), "x: '1e400' is not a finite number"},
        {S("-Infinity"), "x: '-Infinity' is not a finite number"},
    };
    for (const Bad& c : bad) {
        SCOPED_TRACE(shown(c.raw));
        auto got = coerce::number_entry("x", c.raw);
        ASSERT_FALSE(got.has_value());
        EXPECT_EQ(got.error(), c.message);
    }
}

// ---------------------------------------------------------------------------
// Choosing the rule

TEST(CoerceInput, TypeTextsOutsideTheSevenAreRefusedQuoted) {
    expect_refused({
        {Spec("number"), S("1"), "x: unknown input type 'number'"},
        {Spec(""), S("1"), "x: unknown input type ''"},
        {Spec("Text"), S("1"), "x: unknown input type 'Text'"},
        {Spec("it's"), I(1), R"(x: unknown input type "it's")"},
    });
}

// ---------------------------------------------------------------------------
// "text"

TEST(CoerceInput, TextKeepsItsBlanksAndCountsCharacters) {
    expect_accepted({
        {Spec("text"), S("  keep  "), Arg::Text{"  keep  "}},
        {Spec("text"), S(""), Arg::Text{""}},
        {Spec("text").lengths(1, 1), S("é"), Arg::Text{"é"}},
        {Spec("text").lengths(3, 3), S("日本語"), Arg::Text{"日本語"}},
    });
    expect_refused({
        {Spec("text", "s").lengths(1, std::nullopt), S(""), "s: needs at least 1 entries, got 0"},
        {Spec("text", "s").lengths(std::nullopt, 1), S("ab"), "s: allows at most 1 entries, got 2"},
        {Spec("text", "s").lengths(std::nullopt, 2), S("日本語"), "s: allows at most 2 entries, got 3"},
        {Spec("text", "s"), I(3), "s: expected text, got 3"},
        {Spec("text", "s"), F(2.5), "s: expected text, got 2.5"},
        {Spec("text", "s"), J("null"), "s: expected text, got None"},
        {Spec("text", "s"), J(R"(["a"])"), "s: expected text, got ['a']"},
    });
}

// ---------------------------------------------------------------------------
// "choice"

TEST(CoerceInput, ChoiceMatchesWithoutCaseOrBlanksAndGivesTheDeclaredText) {
    const auto controller = Spec("choice", "controller").choices({"P", "PI", "PID"});
    expect_accepted({
        {controller, S(" pi "), Arg::Text{"PI"}},
        {controller, S("pid"), Arg::Text{"PID"}},
        {controller, S("P"), Arg::Text{"P"}},
        {controller, S("\u00a0PI\t"), Arg::Text{"PI"}},
        {Spec("choice").choices({"1", "2"}), I(2), Arg::Text{"2"}},
        {Spec("choice").choices({"0.5"}), F(0.5), Arg::Text{"0.5"}},
        {Spec("choice").choices({"None"}), J("null"), Arg::Text{"None"}},
        // Full Unicode lower-casing: the final sigma and accented capitals.
        {Spec("choice").choices({"Οδός"}), S(" ΟΔΌΣ "), Arg::Text{"Οδός"}},
        {Spec("choice").choices({"Émile"}), S("ÉMILE"), Arg::Text{"Émile"}},
        // The first equal choice wins.
        {Spec("choice").choices({"Alpha", "ALPHA"}), S("alpha"), Arg::Text{"Alpha"}},
    });
    expect_refused({
        {controller, S("pd"), "controller: one of P, PI, PID; got 'pd'"},
        {controller, I(1), "controller: one of P, PI, PID; got 1"},
        {controller, J("[1]"), "controller: one of P, PI, PID; got [1]"},
        // Declared choices are compared lower-cased but not trimmed.
        {Spec("choice").choices({" a"}), S("a"), "x: one of  a; got 'a'"},
        {Spec("choice"), S("a"), "x: one of ; got 'a'"},
    });
}

// ---------------------------------------------------------------------------
// "boolean"

TEST(CoerceInput, BooleanReadsJsonBooleansAndSixWords) {
    const auto flag = Spec("boolean", "flag");
    expect_accepted({
        {flag, J("true"), Arg::Boolean{true}},
        {flag, J("false"), Arg::Boolean{false}},
        {flag, S("TRUE"), Arg::Boolean{true}},
        {flag, S("Yes"), Arg::Boolean{true}},
        {flag, S(" Yes "), Arg::Boolean{true}},
        {flag, S("1"), Arg::Boolean{true}},
        {flag, I(1), Arg::Boolean{true}},
        {flag, S("no"), Arg::Boolean{false}},
        {flag, S("False"), Arg::Boolean{false}},
        {flag, S("0"), Arg::Boolean{false}},
        {flag, I(0), Arg::Boolean{false}},
    });
    expect_refused({
        {flag, S("y"), "flag: expected true or false, got 'y'"},
        {flag, S("on"), "flag: expected true or false, got 'on'"},
        {flag, S(""), "flag: expected true or false, got ''"},
        {flag, I(2), "flag: expected true or false, got 2"},
        {flag, I(-1), "flag: expected true or false, got -1"},
        {flag, F(1.0), "flag: expected true or false, got 1.0"},
        {flag, J("null"), "flag: expected true or false, got None"},
        {flag, J("[true]"), "flag: expected true or false, got [True]"},
    });
}

// ---------------------------------------------------------------------------
// "integer"

TEST(CoerceInput, IntegerReadsDigitTextsAndWholeNumbers) {
    const auto n = Spec("integer", "N");
    constexpr std::int64_t int64_max = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t int64_min = std::numeric_limits<std::int64_t>::min();
    expect_accepted({
        {n, I(5), Arg::Integer{5}},
        {n, I(int64_min), Arg::Integer{int64_min}},
        {n, S("1,000"), Arg::Integer{1000}},
        {n, S("+12"), Arg::Integer{12}},
        {n, S("−3"), Arg::Integer{-3}},
        {n, S("1_000_000"), Arg::Integer{1000000}},
        {n, S(" 42\n"), Arg::Integer{42}},
        {n, S("9223372036854775807"), Arg::Integer{int64_max}},
        {n, S("-9,223,372,036,854,775,808"), Arg::Integer{int64_min}},
        // Not digit texts: read as numbers, which must be whole and within 2^53.
        {n, S("3.0"), Arg::Integer{3}},
        {n, F(3.0), Arg::Integer{3}},
        {n, S("1e3"), Arg::Integer{1000}},
        {n, S("-0.0"), Arg::Integer{0}},
        {n, F(9007199254740992.0), Arg::Integer{9007199254740992}},
        {n, F(-9007199254740992.0), Arg::Integer{-9007199254740992}},
        {n, S("9.007199254740992e15"), Arg::Integer{9007199254740992}},
    });
}

TEST(CoerceInput, IntegerRefusalsNameWhatWasGiven) {
    const auto n = Spec("integer", "N");
    expect_refused({
        {n, J("true"), "N: expected a whole number, got True"},
        {n, J("false"), "N: expected a whole number, got False"},
        {n, S("1 000"), "N: '1 000' is not a number"},
        {n, S("abc"), "N: 'abc' is not a number"},
        {n, S("−"), "N: '−' is not a number"},
        {n, J("null"), "N: None is not a number"},
        {n, J("[7]"), "N: [7] is not a number"},
        {n, F(na_n), "N: nan is not a finite number"},
        {n, S("1e400"), "N: '1e400' is not a finite number"},
        {n, S("2.5"), "N: expected a whole number written exactly, got '2.5'"},
        {n, F(2.5), "N: expected a whole number written exactly, got 2.5"},
        {n, F(1e300), "N: expected a whole number written exactly, got 1e+300"},
        {n, F(9007199254740994.0), "N: expected a whole number written exactly, got 9007199254740994.0"},
        {n, F(-9007199254740994.0), "N: expected a whole number written exactly, got -9007199254740994.0"},
        {n, S("99999999999999999999"), "N: expected a whole number written exactly, got '99999999999999999999'"},
        {n, S("9223372036854775808"), "N: expected a whole number written exactly, got '9223372036854775808'"},
        {n, S("-9223372036854775809"), "N: expected a whole number written exactly, got '-9223372036854775809'"},
    });
}

TEST(CoerceInput, IntegerBoundsShowTheBoundTextAndSixDigits) {
    const auto n = Spec("integer", "N").min(1, "1").max(200, "200");
    expect_accepted({
        {n, I(1), Arg::Integer{1}},
        {n, I(200), Arg::Integer{200}},
        {n, S("1e2"), Arg::Integer{100}},
        {Spec("integer", "N").min(0.5, "0.5"), I(1), Arg::Integer{1}},
    });
    expect_refused({
        {n, I(0), "N: must be at least 1, got 0"},
        {n, I(-5), "N: must be at least 1, got -5"},
        {n, I(201), "N: must be at most 200, got 201"},
        {n, I(1234567), "N: must be at most 200, got 1.23457e+06"},
        {n, S("1,000,000"), "N: must be at most 200, got 1e+06"},
        {n, I(std::numeric_limits<std::int64_t>::max()), "N: must be at most 200, got 9.22337e+18"},
        {Spec("integer", "N").min(0.5, "0.5"), I(0), "N: must be at least 0.5, got 0"},
        {Spec("integer", "N").min(1e-05, "1e-05"), I(0), "N: must be at least 1e-05, got 0"},
        // The bound is checked only after a value was read.
        {n, S("x"), "N: 'x' is not a number"},
    });
}

// ---------------------------------------------------------------------------
// "vector"

TEST(CoerceInput, VectorReadsTextsAndJsonLists) {
    const auto x = Spec("vector");
    expect_accepted({
        {x, S("1, 2; 3"), Arg::Vector{{1, 2, 3}}},
        {x, S("[1e3 −2]"), Arg::Vector{{1000, -2}}},
        {x, S(" [ 1\n2 ] "), Arg::Vector{{1, 2}}},
        {x, J(R"([1, "2.5", 3])"), Arg::Vector{{1, 2.5, 3}}},
        {x, J(R"(["1,000"])"), Arg::Vector{{1000}}},
        {x, J(R"({"1": null, "2": null})"), Arg::Vector{{1, 2}}},
        {x, S(""), Arg::Vector{{}}},
        {x, S("[]"), Arg::Vector{{}}},
        {x, J("[]"), Arg::Vector{{}}},
        {Spec("vector").lengths(2, 10), S("1 2"), Arg::Vector{{1, 2}}},
    });
    expect_refused({
        {x, I(7), std::nullopt},
        {x, F(1.0), std::nullopt},
        {x, J("null"), std::nullopt},
        {x, J("true"), std::nullopt},
        {x, J("[true]"), "x: expected a number, got True"},
        {x, S("nan"), "x: 'nan' is not a finite number"},
        {x, S("1−2"), "x: '1−2' is not a number"},
        {x, S("1, a, b"), "x: 'a' is not a number"}, // the first bad entry
        {x, J("[null]"), "x: None is not a number"},
        {x, J("[[1, 2]]"), "x: [1, 2] is not a number"},
        {x, J("[1e400]"), "x: 1e400 is not a finite number"},
        {Spec("vector").lengths(2, 10), S("5"), "x: needs at least 2 entries, got 1"},
        {Spec("vector").lengths(2, 10), S(""), "x: needs at least 2 entries, got 0"},
        {Spec("vector").lengths(2, 10), J("[1,2,3,4,5,6,7,8,9,10,11]"), "x: allows at most 10 entries, got 11"},
        // Entries are read before the count is checked.
        {Spec("vector").lengths(2, 10), S("a"), "x: 'a' is not a number"},
    });
}

// ---------------------------------------------------------------------------
// "matrix"

TEST(CoerceInput, MatrixReadsBracketedAndSemicolonRows) {
    const auto m = Spec("matrix");
    const Arg two_by_two = Arg::Matrix{{{1, 2}, {3, 4}}};
    expect_accepted({
        {m, S("[[1, 2], [3, 4]]"), two_by_two},
        {m, S("[[1 2] [3 4]]"), two_by_two},
        {m, S("1 2; 3 4"), two_by_two},
        {m, S("1 2; 3 4;"), two_by_two},
        {m, S(" ; 1 2;;3 4 "), two_by_two},
        {m, S("[[1, 2],\n [3, 4]]"), two_by_two},
        {m, S("[[1, 2]\n\n[3, 4]]"), two_by_two},
        {m, S("[[[1, 2], [3, 4]]]"), two_by_two},
        {m, S("[[1,000, 2]]"), Arg::Matrix{{{1, 0, 2}}}}, // "," separates entries
        {m, S("[[5]]"), Arg::Matrix{{{5}}}},
        {m, S("[1 2]; [3 4]"), two_by_two},
        {m, J("[[1, 2], [3, 4]]"), two_by_two},
        {m, J(R"(["12", "34"])"), two_by_two},
        {m, J(R"([["1", "−2"], [3.5, 4]])"), Arg::Matrix{{{1, -2}, {3.5, 4}}}},
        {m, J(R"([{"1": 0, "2": 0}])"), Arg::Matrix{{{1, 2}}}},
    });
}

TEST(CoerceInput, MatrixRefusesRaggedEmptyAndShapelessValues) {
    const auto m = Spec("matrix");
    const char* ragged = "x: expected a rectangular matrix (rows of equal length)";
    expect_refused({
        {m, S("[[1, 2], [3]]"), ragged},
        {m, S("1 2; 3"), ragged},
        {m, S("[]"), ragged},
        {m, S(""), ragged},
        {m, S("[[]]"), ragged},
        {m, J("[]"), ragged},
        {m, J("[[]]"), ragged},
        {m, J("[[], [1]]"), ragged},
        {m, J("[[1], []]"), ragged},
        {m, S("[1, 2], [3, 4]"), "x: '2]' is not a number"},
        {m, S("[[1, x], [3]]"), "x: 'x' is not a number"}, // cells before shape
        {m, J("[[1, true]]"), "x: expected a number, got True"},
        {m, J("[[1, 2], 3]"), std::nullopt},
        {m, J("[null]"), std::nullopt},
        {m, I(5), std::nullopt},
        {m, F(5.0), std::nullopt},
        {m, J("null"), std::nullopt},
    });
}

// ---------------------------------------------------------------------------
// "edges"

TEST(CoerceInput, EdgesReadDashAndSpaceFormsAndJsonLists) {
    const auto e = Spec("edges");
    expect_accepted({
        {e, S("A-B 4, B-C 2"), Arg::Edges{{{"A", "B", 4.0}, {"B", "C", 2.0}}}},
        {e, S("A B; B C"), Arg::Edges{{{"A", "B", {}}, {"B", "C", {}}}}},
        {e, S("CO-2 X 1"), Arg::Edges{{{"CO-2", "X", 1.0}}}},
        {e, S("A–B 2"), Arg::Edges{{{"A", "B", 2.0}}}},
        {e, S("A B −2"), Arg::Edges{{{"A", "B", -2.0}}}},
        {e, S("A - B +1.5e2"), Arg::Edges{{{"A", "B", 150.0}}}},
        {e, S("A-B;"), Arg::Edges{{{"A", "B", {}}}}},
        {e, S(" A-B ,, ; B-C\n"), Arg::Edges{{{"A", "B", {}}, {"B", "C", {}}}}},
        {e, S(""), Arg::Edges{{}}},
        {e, S("Ä Ö"), Arg::Edges{{{"Ä", "Ö", {}}}}},
        {e, J(R"([["A", "B", 2], [1, 2, 3]])"), Arg::Edges{{{"A", "B", 2.0}, {"1", "2", 3.0}}}},
        {e, J(R"([[" A ", "B\t"]])"), Arg::Edges{{{"A", "B", {}}}}},
        {e, J(R"([["A", "B", "1,5"]])"), Arg::Edges{{{"A", "B", 15.0}}}},
        {e, J(R"(["AB", "BC"])"), Arg::Edges{{{"A", "B", {}}, {"B", "C", {}}}}},
        {e, J("[[1.5, null]]"), Arg::Edges{{{"1.5", "None", {}}}}},
        {e, J("[]"), Arg::Edges{{}}},
    });
}

TEST(CoerceInput, EdgesRefusalsShowTheEdge) {
    const auto e = Spec("edges");
    expect_refused({
        {e, S("A-B-C"), "x: cannot read the edge 'A-B-C'; write 'A-B 4' or 'A B 4'"},
        {e, S("A-B, C"), "x: cannot read the edge 'C'; write 'A-B 4' or 'A B 4'"},
        {e, S("A-B-C , X Y"), "x: cannot read the edge 'A-B-C '; write 'A-B 4' or 'A B 4'"},
        {e, S("A B C D"), "x: cannot read the edge 'A B C D'; write 'A-B 4' or 'A B 4'"},
        {e, S("A B ."), "x: '.' is not a number"},
        {e, S("A-B 1, B-C"), "x: give a weight for every edge or for none"},
        // A text item gives one element per character: "A-B" is read as the
        // nodes "A" and "-" with the weight "B".
        {e, J(R"(["A-B"])"), "x: 'B' is not a number"},
        {e, J(R"(["A-BC"])"), "x: each edge is (u, v) or (u, v, weight); got ['A', '-', 'B', 'C']"},
        {e, J(R"([["A"]])"), "x: each edge is (u, v) or (u, v, weight); got ['A']"},
        {e, J(R"([["A", "B", 1, 2]])"), "x: each edge is (u, v) or (u, v, weight); got ['A', 'B', 1, 2]"},
        {e, J(R"([[" ", "B"]])"), "x: an edge needs two node names; got [' ', 'B']"},
        {e, J(R"([["A", ""]])"), "x: an edge needs two node names; got ['A', '']"},
        {e, J(R"([["A", "B", "w"]])"), "x: 'w' is not a number"},
        {e, J(R"([["A", "B", true]])"), "x: expected a number, got True"},
        {e, J(R"([["A", "B", null]])"), "x: None is not a number"},
        {e, J(R"([["A", "B", 1], ["B", "C"]])"), "x: give a weight for every edge or for none"},
        {Spec("edges").lengths(2, std::nullopt), S("A-B"), "x: needs at least 2 entries, got 1"},
        {Spec("edges").lengths(std::nullopt, 1), S("A-B, B-C"), "x: allows at most 1 entries, got 2"},
        {e, I(3), std::nullopt},
        {e, J("[5]"), std::nullopt},
        {e, J("true"), std::nullopt},
    });
}

// The patterns are compiled once per thread; the cache must not change what a
// second coercion reads.
TEST(CoerceInput, EdgesReadTheSameAfterThePatternsAreCached) {
    const auto e = Spec("edges");
    for (int round = 0; round < 3; ++round) {
        auto got = coerce::coerce_input(e, S("A-B 4, B-C 2"));
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, (Arg::Edges{{{"A", "B", 4.0}, {"B", "C", 2.0}}}));
    }
}

} // namespace
