// Documented questions: value readers, comparisons, templates and matching.
#include "olv/ask/ask/reader.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// A text that does not parse records a failure and gives a null value, so the remaining rows of a
// table still run.
json::Value parse(std::string_view text) {
    auto value = json::parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value ? *value : json::Value();
}

// "none" cannot be mistaken for a result, because a list is written with a leading bracket.
std::string list_text(std::string_view text) {
    auto list = ask::read_list_text(text);
    return list ? json::write(*list) : "none";
}

TEST(ReadListText, AcceptsWrittenNumberLists) {
    // The expected text shows which way a list was read. Where the text is JSON once round
    // brackets count as square ones, integers stay integers: "(1, 2, 3)" gives [1,2,3]. Looser
    // writing, such as a trailing comma or "+3", gives floats: "[1, 2,]" becomes [1.0,2.0]. That
    // is also why 1e400 survives in "[1e400]" but is refused in "[1e400,]". Three levels of
    // nesting are accepted, four are not.
    const std::pair<const char*, const char*> cases[] = {
        {"(1, 2, 3)", "[1,2,3]"},
        {"[1, 2,]", "[1.0,2.0]"},
        {"[ ]", "[]"},
        {" [[1, 2], [3, 4]] ", "[[1,2],[3,4]]"},
        {"[[[1]]]", "[[[1]]]"},
        {"[1e2, -.5, +3]", "[100.0,-0.5,3.0]"},
        {"[1,,2]", "none"},
        {"[1; 2]", "none"},
        {"[[[[1]]]]", "none"},
        {"[\"a\"]", "none"},
        {"[1e400]", "[1e400]"},
        {"[1e400,]", "none"},
        {"[1 2]", "none"},
        {"0.9, 0.1; 0.2, 0.8", "none"},
        {"()", "[]"},
        {"[1,\u00a02 ,\u2003]", "[1.0,2.0]"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(list_text(text), expected) << text;

    // The trailing comma sends this list down the looser path, where 2001 numbers are one too
    // many.
    std::string many = "[";
    for (int i = 0; i < 2001; ++i) many += "1,";
    EXPECT_EQ(list_text(many + "]"), "none");
    // Without its last comma the same list is strict JSON, so the limit has to hold on that path
    // too.
    many.pop_back();
    EXPECT_EQ(list_text(many + "]"), "none") << "2001 numbers as strict JSON";
    many = "[";
    for (int i = 0; i < 2000; ++i) many += "1,";
    // Exactly 2000 numbers are still accepted, so the limit itself is allowed.
    EXPECT_NE(list_text(many + "]"), "none");
}

TEST(ValueComparisons, ApproximateAndTolerantEquality) {
    // The sides are not interchangeable by name: read is the value taken from a question,
    // documented the one it is held against. Both are JSON texts, so a string needs its own
    // quotes.
    struct Case {
        const char* read;
        const char* documented;
        bool equal;
    };
    // The rows fence in the tolerance: 1.0 and 1.0000005 differ by 5e-7 and are equal, while
    // 1.00001 differs by 1e-5 and is not. A list written as text equals the list itself, with or
    // without brackets, but the text "4" is not the number 4. An overflowing 1e400 does not even
    // equal itself.
    const Case cases[] = {
        {R"("0.6 m")", R"("0.60 m")", true},
        {"1.0", "1.0000005", true},
        {"1.0", "1.00001", false},
        {R"("[1, 2]")", "[1.0, 2.0]", true},
        {"[1.0, 2.0]", R"("1, 2")", true},
        {R"("0.6 m")", R"("0.6 M")", false},
        {R"("ch4")", R"("ch4")", true},
        {R"("4")", "4", false},
        {"true", "true", true},
        {"1e400", "1e400", false},
        {"[1, [2, 3]]", "[1, [2, 3.000001]]", true},
        {"[1, 2]", "[1, 2, 3]", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ask::values_equal(parse(c.read), parse(c.documented), false), c.equal)
            << c.read << " vs " << c.documented;

    // In this mode the numbers under "si" are compared with the same kind of tolerance: 2.0 and
    // 2.000001 differ by 5e-7 of their size.
    EXPECT_TRUE(ask::values_equal(parse(R"({"si": 2.0})"), parse(R"({"si": 2.000001})"), true));
    EXPECT_FALSE(ask::values_equal(parse("2.0"), parse("2.0"), true)) << "si mode needs objects";

    // Compares numbers and lists of numbers only, so even two identical strings are not equal
    // here.
    EXPECT_FALSE(ask::json_approx_eq(parse(R"("a")"), parse(R"("a")")));
    EXPECT_TRUE(ask::json_approx_eq(parse("[]"), parse("[]")));
    EXPECT_TRUE(ask::json_approx_eq(parse("[1, [2]]"), parse("[1.0000000001, [2.0]]")));
    // A difference of 1e-4 in one element is too much, while the 1e-10 in the row above passes.
    EXPECT_FALSE(ask::json_approx_eq(parse("[1]"), parse("[1.0001]")));
}

TEST(ReadUnitText, ReadsTheLongestUnitWrittenAfterAValue) {
    // position is the token of the value, so the unit is looked for from the next token on. count
    // says how many tokens the unit takes up in the question: "m/s^2" is m, /, s, ^ and 2, so
    // five.
    struct Case {
        const char* text;
        std::size_t position;
        const char* unit; // "" for none
        std::size_t count;
    };
    // The unit text may differ from what was written, but count still follows the question. "J/kg
    // K" becomes "J/(kg*K)" and takes 4 tokens, since the added brackets and star are not in the
    // question. "3 kgs" gives nothing rather than "kg", because a unit must match whole tokens.
    const Case cases[] = {
        {"9.81 m/s^2 .", 0, "m/s^2", 5},
        {"2 m s", 0, "m", 1},
        {"5 (m)", 0, "", 0},
        {"25 \u00b0C", 0, "\u00b0C", 2},
        {"20 %", 0, "%", 1},
        {"8.314 J/(mol*K)", 0, "J/(mol*K)", 7},
        {"3 kgs", 0, "", 0},
        {"3 kg", 1, "", 0},
        {"3", 0, "", 0},
        {"4 m [1]", 0, "m", 1},
        // A reciprocal opens with its "1"; a number alone after a value is
        // another value, and so is "1" with a blank before its "/".
        {"0.1 1/s", 0, "1/s", 3},
        {"1e-9 1/Pa,", 0, "1/Pa", 3},
        {"0.3 1/yr", 0, "1/yr", 3},
        {"2 1 apples", 0, "", 0},
        {"2 1 /s", 0, "", 0},
        {"0.002 s^-1", 0, "s^-1", 4},
        // Units longer than seven tokens are read whole.
        {"5e-6 m^3/(mol*s)", 0, "m^3/(mol*s)", 9},
        {"2 kJ/(kg*K)/s", 0, "kJ/(kg*K)/s", 9},
        // A kelvin spaced after a unit with one slash is below the slash;
        // one a value is assigned to, or after no slash, is not.
        {"4180 J/kg K", 0, "J/(kg*K)", 4},
        {"25 W/m2 K,", 0, "W/(m^2*K)", 4},
        {"2 mol/L K = 5", 0, "mol/L", 3},
        {"3 kg K", 0, "kg", 1},
    };
    for (const Case& c : cases) {
        const ask::Tokens tokens = ask::tokenize(c.text);
        const auto unit = ask::read_unit_text(tokens, c.position);
        // A missing unit is compared as an empty text, which is how the table writes it. The count
        // is checked only where a unit was found.
        EXPECT_EQ(unit ? unit->text : std::string(), c.unit) << c.text;
        if (unit) {
            EXPECT_EQ(unit->count, c.count) << c.text;
        }
    }
}

TEST(UnitTextMarks, MarkTheUnitOfEveryStatedValue) {
    const ask::Tokens tokens = ask::tokenize("k = 0.002 s^-1 and v0 = 0.005 m^3/s, 3 stages, n0 = [2, 1] mol/s");
    // The marks run parallel to the tokens, one for each, so the same position can be used in
    // both.
    const std::vector<bool> marks = ask::unit_text_marks(tokens);
    std::string marked;
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (marks[i]) marked += tokens[i].text + " ";
    // The sign and digits of an exponent belong to the unit and are marked, so they cannot be
    // taken for stated values. The values themselves are not marked, nor is "stages", which is no
    // unit. A unit after a list counts as well.
    EXPECT_EQ(marked, "s ^ - 1 m ^ 3 / s mol / s ");
}

TEST(ValueJson, WritesEveryInputKind) {
    EXPECT_EQ(json::write(ask::value_json(engine::InputValue::Int{-4})), "-4");
    // A whole float keeps its ".0", so it can still be told from an integer when read back.
    EXPECT_EQ(json::write(ask::value_json(engine::InputValue::Float{2.0})), "2.0");
    // JSON has no way to write infinity, so a value that is not finite becomes null.
    EXPECT_EQ(json::write(ask::value_json(engine::InputValue::Float{1.0 / 0.0})), "null");
    EXPECT_EQ(json::write(ask::value_json(engine::InputValue::Str{"0.6 m"})), "\"0.6 m\"");
    EXPECT_EQ(json::write(ask::value_json(engine::InputValue::Json{parse("[1,2]")})), "[1,2]");
}

// ---------------------------------------------------------------- templates

const pack::Package& empty_package() {
    // Without relations, no key in a form can name a formula capability, so templates built
    // against this package compare plain documented values.
    static const pack::Package package;
    return package;
}

// Gives nullopt for a form that cannot become a template, which the tests on malformed forms rely
// on.
std::optional<ask::QuestionTemplate> build(std::string_view form) {
    return ask::build_templates(empty_package(), parse(form));
}

// The question read through the template, as "name=json" pairs, or "none".
std::string read(const ask::QuestionTemplate& tmpl, std::string_view question) {
    // The tokens need a name of their own here, because the span passed to the matcher only refers
    // to them.
    ask::Tokens tokens = ask::tokenize(question);
    // Returns the range that is left after polite openings and closing punctuation, so "Please
    // compute ...?" is matched from its first real word. The end is exclusive, hence the
    // subtraction for the length.
    const auto [start, end] = ask::strip_phrases(tokens);
    const auto inputs = ask::match_template(tmpl, std::span(tokens).subspan(start, end - start));
    // A question that matches without any input gives an empty text, so "none" and "" mean
    // different things to the tests.
    if (!inputs) return "none";
    std::string out;
    for (const auto& [name, value] : *inputs)
        out += (out.empty() ? "" : " ") + name + "=" + json::write(ask::value_json(value));
    return out;
}

// Each slot as name@position:kind, or name=fixed.
std::string slots(const ask::QuestionTemplate& tmpl) {
    // Indexed by the tag of the slot kind, so the names must stay in the order in which the kinds
    // are declared. A kind added there needs its name at the same place here.
    static const char* const kinds[] = {"number", "percent", "qtext", "si", "element", "json", "text"};
    std::string out;
    for (const ask::TemplateSlot& slot : tmpl.slots) {
        out += out.empty() ? "" : " ";
        if (const auto* token = std::get_if<ask::SlotSource::Token>(&slot.source.value))
            out += slot.name + "@" + std::to_string(token->position) + ":" + kinds[static_cast<int>(token->kind.tag())];
        else out += slot.name + "=fixed";
    }
    return out;
}

// Each of the six checks changes one input and keeps the other five at their documented values. In
// this way every input is seen to follow its own token, for example y1 from 0.02 to 0.127, and
// every slot is confirmed.
constexpr const char* absorber = R"({
  "outcome": "SOLVED", "key": "chemeng_absorber_transfer_units",
  "q": "Absorber transfer units: y1 = 0.02, y2 = 0.001, x2 = 0.0, m = 1.2, A = 1.5, HOG = 0.6 m",
  "inputs": {"y1": 0.02, "y2": 0.001, "x2": 0.0, "m": 1.2, "A": 1.5, "HOG": "0.6 m"},
  "checks": [
    {"q": "Absorber transfer units: y1 = 0.127, y2 = 0.001, x2 = 0.0, m = 1.2, A = 1.5, HOG = 0.6 m",
     "inputs": {"y1": 0.127, "y2": 0.001, "x2": 0.0, "m": 1.2, "A": 1.5, "HOG": "0.6 m"}},
    {"q": "Absorber transfer units: y1 = 0.02, y2 = 0.1014, x2 = 0.0, m = 1.2, A = 1.5, HOG = 0.6 m",
     "inputs": {"y1": 0.02, "y2": 0.1014, "x2": 0.0, "m": 1.2, "A": 1.5, "HOG": "0.6 m"}},
    {"q": "Absorber transfer units: y1 = 0.02, y2 = 0.001, x2 = 0.10, m = 1.2, A = 1.5, HOG = 0.6 m",
     "inputs": {"y1": 0.02, "y2": 0.001, "x2": 0.1, "m": 1.2, "A": 1.5, "HOG": "0.6 m"}},
    {"q": "Absorber transfer units: y1 = 0.02, y2 = 0.001, x2 = 0.0, m = 1.74, A = 1.5, HOG = 0.6 m",
     "inputs": {"y1": 0.02, "y2": 0.001, "x2": 0.0, "m": 1.74, "A": 1.5, "HOG": "0.6 m"}},
    {"q": "Absorber transfer units: y1 = 0.02, y2 = 0.001, x2 = 0.0, m = 1.2, A = 2.16, HOG = 0.6 m",
     "inputs": {"y1": 0.02, "y2": 0.001, "x2": 0.0, "m": 1.2, "A": 2.16, "HOG": "0.6 m"}},
    {"q": "Absorber transfer units: y1 = 0.02, y2 = 0.001, x2 = 0.0, m = 1.2, A = 1.5, HOG = 0.92 m",
     "inputs": {"y1": 0.02, "y2": 0.001, "x2": 0.0, "m": 1.2, "A": 1.5, "HOG": "0.92 m"}}
  ]})";

TEST(Templates, ConfirmedSlotsReadOtherValues) {
    const auto tmpl = build(absorber);
    ASSERT_TRUE(tmpl);
    EXPECT_EQ(tmpl->key, "chemeng_absorber_transfer_units");
    // Positions count tokens from 0: three words and a colon come first, then "y1" at 4, "=" at 5
    // and its number at 6. Each further input adds four tokens, with the comma.
    EXPECT_EQ(slots(*tmpl), "y1@6:number y2@10:number x2@14:number m@18:number A@22:number HOG@26:qtext");
    // Token 27 is the "m" after the HOG value. The number itself, at 26, is the slot and carries
    // no unit mark.
    EXPECT_TRUE(tmpl->unit_marks[27]);
    EXPECT_FALSE(tmpl->unit_marks[26]);
    EXPECT_FALSE(tmpl->target);

    // A word may differ in the case of its first letter, as in "Transfer" or "a" for "A", but
    // "TRANSFER", "Y1" and the unit "M" are refused. The unit must be the documented one, so "60
    // cm" does not match although it is also a length. "y1 = 1" gives 1.0, because the documented
    // value is a float. HOG is passed on as text, so 1e400 is no obstacle there.
    const std::pair<const char*, const char*> questions[] = {
        {"Absorber transfer units: y1 = 0.05, y2 = 0.001, x2 = 0.0, m = 1.2, A = 1.5, HOG = 0.6 m",
         R"(y1=0.05 y2=0.001 x2=0.0 m=1.2 A=1.5 HOG="0.6 m")"},
        {"Please compute absorber Transfer units: y1 = 1, y2 = 2, x2 = 3, m = 4, A = 5, HOG = 6.5 m?",
         R"(y1=1.0 y2=2.0 x2=3.0 m=4.0 A=5.0 HOG="6.5 m")"},
        {"Absorber transfer units: y1 = 0.05, y2 = 0.001, x2 = 0.0, m = 1.2, A = 1.5, HOG = 0.6 M", "none"},
        {"Absorber TRANSFER units: y1 = 0.05, y2 = 0.001, x2 = 0.0, m = 1.2, A = 1.5, HOG = 0.6 m", "none"},
        {"Absorber transfer units: Y1 = 0.05, y2 = 0.001, x2 = 0.0, m = 1.2, A = 1.5, HOG = 0.6 m", "none"},
        {"Absorber transfer units: y1 = 0.05, y2 = 0.001, x2 = 0.0, m = 1.2, a = 1.5, HOG = 0.6 m",
         R"(y1=0.05 y2=0.001 x2=0.0 m=1.2 A=1.5 HOG="0.6 m")"},
        {"Absorber transfer units: y1 = 0.05, y2 = 0.001, x2 = 0.0, m = 1.2, A = 1.5, HOG = 60 cm", "none"},
        {"Absorber transfer units: y1 = 0.05, y2 = 0.001, x2 = 0.0, m = 1.2, A = 1.5, HOG = 0.6 m extra", "none"},
        {"Absorber transfer units: y1 = 0.05, y2 = 0.001, x2 = 0.0, m = 1.2, A = 1.5, HOG = 0.6", "none"},
        {"Absorber transfer units: y1 = 0.05, y2 = 0.001, x2 = 0.0, m = 1.2, A = 1.5, HOG = 1e400 m",
         R"(y1=0.05 y2=0.001 x2=0.0 m=1.2 A=1.5 HOG="1e400 m")"},
    };
    for (const auto& [question, inputs] : questions) EXPECT_EQ(read(*tmpl, question), inputs) << question;
}

TEST(Templates, SlotsNeedOneUnambiguousConfirmedToken) {
    struct Case {
        const char* name;
        const char* form;
        const char* slots;
    };
    // An input gets a slot only if its value occurs at one place and no other input claims that
    // place. With a "checks" list, a slot must also be confirmed by a check: y1 is confirmed by
    // 0.05 but then lost, because a question saying 0.07 is documented with 0.0701. A missing list
    // keeps the slots, while an empty one removes them. A bracketed list is one token, which puts
    // the second list at 6.
    const Case cases[] = {
        {"two inputs with one value stay fixed",
         R"({"outcome":"SOLVED","key":"k","q":"p = 1.5, r = 1.5, s = 2",
             "inputs":{"p":1.5,"r":1.5,"s":2},
             "checks":[{"q":"p = 3, r = 1.5, s = 2","inputs":{"p":3,"r":1.5,"s":2}},
                       {"q":"p = 1.5, r = 3, s = 2","inputs":{"p":1.5,"r":3,"s":2}},
                       {"q":"p = 1.5, r = 1.5, s = 7","inputs":{"p":1.5,"r":1.5,"s":7}}]})",
         "p=fixed r=fixed s@10:number"},
        {"a value written twice stays fixed",
         R"({"outcome":"SOLVED","key":"k","q":"2 tanks: s = 2, t = 3",
             "inputs":{"s":2,"t":3},
             "checks":[{"q":"2 tanks: s = 5, t = 3","inputs":{"s":5,"t":3}},
                       {"q":"2 tanks: s = 2, t = 4","inputs":{"s":2,"t":4}}]})",
         "s=fixed t@9:number"},
        {"a choice never gets a slot; a whole number as text neither",
         R"({"outcome":"SOLVED","key":"k","q":"fuel = CH4, n = 4, N = 5",
             "inputs":{"fuel":"CH4","n":"4","N":5},
             "checks":[{"q":"fuel = CH4, n = 6, N = 5","inputs":{"fuel":"CH4","n":"6","N":5}},
                       {"q":"fuel = CH4, n = 4, N = 7","inputs":{"fuel":"CH4","n":"4","N":7}}]})",
         "fuel=fixed n=fixed N@10:number"},
        {"a matrix as text stays fixed",
         R"({"outcome":"SOLVED","key":"k","q":"P = [[0.9, 0.1], [0.2, 0.8]] and Q = 0.9, 0.1; 0.2, 0.8",
             "inputs":{"Q":"0.9, 0.1; 0.2, 0.8"},"checks":[]})",
         "Q=fixed"},
        {"a check with one token more is ignored",
         R"({"outcome":"SOLVED","key":"k","q":"y1 = 0.02, m = 1.2",
             "inputs":{"y1":0.02,"m":1.2},
             "checks":[{"q":"y1 = 0.05 now, m = 1.2","inputs":{"y1":0.05,"m":1.2}},
                       {"q":"y1 = 0.02, m = 1.3","inputs":{"y1":0.02,"m":1.3}}]})",
         "y1=fixed m@6:number"},
        {"a contradicting check removes the slot for good",
         R"({"outcome":"SOLVED","key":"k","q":"y1 = 0.02, m = 1.2",
             "inputs":{"y1":0.02,"m":1.2},
             "checks":[{"q":"y1 = 0.05, m = 1.2","inputs":{"y1":0.05,"m":1.2}},
                       {"q":"y1 = 0.07, m = 1.2","inputs":{"y1":0.0701,"m":1.2}},
                       {"q":"y1 = 0.02, m = 1.3","inputs":{"y1":0.02,"m":1.3}}]})",
         "y1=fixed m@6:number"},
        {"without checks every kept slot stays",
         R"({"outcome":"SOLVED","key":"k","q":"T = 250 K, x = 20 %, L = 2 km, v = [1.0, 2.0, 0.0]",
             "inputs":{"T":"250 K","x":0.2,"L":2000,"v":"[1.0, 2.0, 0.0]"}})",
         "T@2:qtext x@7:percent L@12:si v@17:text"},
        {"with a checks list that confirms nothing no slot survives",
         R"({"outcome":"SOLVED","key":"k","q":"T = 250 K","inputs":{"T":"250 K"},"checks":[]})", "T=fixed"},
        {"list elements and whole lists",
         R"j({"outcome":"SOLVED","key":"k","q":"n0 = [1.0, 2.0, 0.0], w = (3, 4)",
             "inputs":{"a":2.0,"w":[3,4]},
             "checks":[{"q":"n0 = [1.0, 2.47, 0.0], w = (3, 4)","inputs":{"a":2.47,"w":[3,4]}},
                       {"q":"n0 = [1.0, 2.0, 0.0], w = (3, 5)","inputs":{"a":2.0,"w":[3,5]}}]})j",
         "a@2:element w@6:json"},
        {"an exponent is no slot",
         R"({"outcome":"SOLVED","key":"k","q":"g = 9.81 m/s^2","inputs":{"g":2},"checks":[]})", "g=fixed"},
    };
    for (const Case& c : cases) {
        const auto tmpl = build(c.form);
        ASSERT_TRUE(tmpl) << c.name;
        // The row's name is printed on a mismatch, since the forms are long and look alike.
        EXPECT_EQ(slots(*tmpl), c.slots) << c.name;
    }
}

TEST(Templates, ReadsEachSlotKind) {
    // The form has no "checks" member, so each unambiguous slot is kept without being confirmed.
    const auto tmpl = build(R"({"outcome":"SOLVED","key":"k",
        "q":"T = 250 K, x = 20 %, L = 2 km, v = [1.0, 2.0, 0.0], n0 = [1.0, 2.0, 0.0], N = 4, f = 0.5",
        "inputs":{"T":"250 K","x":0.2,"L":2000,"v":"[1.0, 2.0, 0.0]","N":4,"f":0.5}})");
    ASSERT_TRUE(tmpl);
    // The two equal lists rival each other: the list text "v" gets no slot.
    const auto lists = build(R"j({"outcome":"SOLVED","key":"k","q":"v = [3.0, 4.0], a = (1, 2)",
        "inputs":{"v":"[3.0, 4.0]","a":"1, 2"}})j");
    ASSERT_TRUE(lists);
    EXPECT_EQ(slots(*lists), "v@2:text a@6:text");
    // The text follows the documented style: v was written with brackets and keeps them, a was
    // documented as "1, 2" and drops its round ones. The number of elements may change, but not
    // the depth of nesting.
    EXPECT_EQ(read(*lists, "v = [3, 4, 5], a = (1, 2, 3)"), R"(v="[3, 4, 5]" a="1, 2, 3")");
    EXPECT_EQ(read(*lists, "v = [[3, 4]], a = (1, 2)"), "none") << "a list of lists where a flat list was documented";

    // v stays fixed because the same list also stands after "n0", so its place is not certain.
    EXPECT_EQ(slots(*tmpl), "T@2:qtext x@7:percent L@12:si v=fixed N@25:number f@29:number");
    // The percentage is divided by 100, so 35 % gives 0.35, and the length is converted, so 1.5 km
    // gives 1500.0. T keeps its unit as text. N was documented as an integer and stays one, while
    // f turns 4 into 4.0.
    EXPECT_EQ(read(*tmpl, "T = 300 K, x = 35 %, L = 1.5 km, v = [1.0, 2.0, 0.0], n0 = [1.0, 2.0, 0.0], N = 5, f = 4"),
              R"(T="300 K" x=0.35 L=1500.0 v="[1.0, 2.0, 0.0]" N=5 f=4.0)");
    EXPECT_EQ(read(*tmpl, "T = 300 k, x = 35 %, L = 1.5 km, v = [1.0, 2.0, 0.0], n0 = [1.0, 2.0, 0.0], N = 5, f = 4"),
              "none");
    // The number would fit, but 573 in degrees Celsius is another temperature than 573 K, so a
    // changed unit refuses the whole question.
    EXPECT_EQ(read(*tmpl,
                   "T = 573 \u00b0C, x = 35 %, L = 1.5 km, v = [1.0, 2.0, 0.0], n0 = [1.0, 2.0, 0.0], N = 5, f = 4"),
              "none");
    // A slot documented as an integer does not take 4.5. The question is refused, not rounded.
    EXPECT_EQ(read(*tmpl, "T = 300 K, x = 35 %, L = 1.5 km, v = [1.0, 2.0, 0.0], n0 = [1.0, 2.0, 0.0], N = 4.5, f = 4"),
              "none");
    // v is fixed, so the output shows the documented text with its blanks, not the closer spacing
    // of this question.
    EXPECT_EQ(read(*tmpl, "T = 300 K, x = 35 %, L = 1.5 km, v = [1.0,2.0,0.0], n0 = [1.0, 2.0, 0.0], N = 5, f = 4"),
              R"(T="300 K" x=0.35 L=1500.0 v="[1.0, 2.0, 0.0]" N=5 f=4.0)")
        << "list tokens agree without their white space";

    const auto element = build(R"({"outcome":"SOLVED","key":"k","q":"n0 = [1.0, 2.0, 0.0]","inputs":{"a":2}})");
    ASSERT_TRUE(element);
    EXPECT_EQ(read(*element, "n0 = [1.0, 2.47, 0.0]"), "none") << "documented as an integer";
    const auto element_float = build(R"({"outcome":"SOLVED","key":"k","q":"n0 = [1.0, 2.0, 0.0]","inputs":{"a":2.0}})");
    ASSERT_TRUE(element_float);
    // The input is the second element of the list, so the new value is taken from there.
    EXPECT_EQ(read(*element_float, "n0 = [1.0, 2.47, 0.0]"), "a=2.47");
    // The elements that are not the slot must keep their documented values: 1.5 in place of 1.0
    // refuses the question, and so does a list of another length below.
    EXPECT_EQ(read(*element_float, "n0 = [1.5, 2.47, 0.0]"), "none");
    EXPECT_EQ(read(*element_float, "n0 = [1.0, 2.47]"), "none");
}

TEST(Templates, NonAnswersAndMalformedForms) {
    // An outcome other than "SOLVED" needs neither a key nor inputs, because there is nothing to
    // calculate.
    const auto needs = build(R"({"outcome":"NEEDS_INPUT","q":"What is the packed height with y1 = 0.02?"})");
    ASSERT_TRUE(needs);
    EXPECT_EQ(needs->outcome, "NEEDS_INPUT");
    EXPECT_TRUE(needs->key.empty());
    EXPECT_TRUE(needs->slots.empty());
    // The empty text means a match with no inputs. The opening "Please", the small "w" and the
    // missing question mark do not get in the way.
    EXPECT_EQ(read(*needs, "Please what is the packed height with y1 = 0.02"), "");
    // There are no slots, so the number is part of the fixed wording and must be the documented
    // one.
    EXPECT_EQ(read(*needs, "What is the packed height with y1 = 0.03?"), "none");

    // A solved form is refused without its question here, without its key in the next line, and
    // with inputs that are not an object in the one after that.
    EXPECT_FALSE(build(R"({"outcome":"SOLVED","inputs":{}})"));
    EXPECT_FALSE(build(R"({"outcome":"SOLVED","q":"x = 1","inputs":{"x":1}})"));
    EXPECT_FALSE(build(R"({"outcome":"SOLVED","q":"x = 1","key":"k","inputs":[1]})"));
    // A missing outcome is accepted as an empty one, and then, as with other outcomes than
    // "SOLVED", no key is asked for.
    const auto no_outcome = build(R"({"q":"x = 1"})");
    ASSERT_TRUE(no_outcome);
    EXPECT_EQ(no_outcome->outcome, "");
    const auto target = build(R"({"outcome":"SOLVED","q":"x = 1","key":"k","inputs":{"x":1},"target":"y"})");
    // Checks the template and its target together, since the next line dereferences both.
    ASSERT_TRUE(target && target->target);
    EXPECT_EQ(*target->target, "y");
}

// A formula capability: its documented values are SI objects, its slots
// read the number with its unit as text.
TEST(Templates, FormulaCapabilitiesReadSiValues) {
    pack::Package package;
    pack::QuantityKind length{"length", "m", {}, false};
    // Gives the kind its dimension, so that a length written in km can be converted and compared
    // with the documented SI number.
    length.dim.exponents[units::Dim::length] = units::Rational{1, 1};
    package.kinds.emplace("length", length);
    package.kinds.emplace("number", pack::QuantityKind{"number", "", {}, false});
    pack::Relation relation;
    // The same key as in the forms below. It is this match with a relation of the package that
    // makes the capability a formula one.
    relation.key = "f_rel";
    const std::pair<const char*, const char*> symbols[] = {{"L", "length"}, {"n", "number"}};
    for (const auto& [name, kind] : symbols) {
        pack::SymbolSpec symbol;
        symbol.name = name;
        symbol.kind = kind;
        relation.symbols.push_back(symbol);
    }
    package.relations.push_back(relation);

    // The first check changes only L and the second only n, so each slot is confirmed separately.
    // 2 km is compared with the documented 2000 after conversion.
    const auto tmpl = ask::build_templates(package, parse(R"({"outcome":"SOLVED","key":"f_rel",
        "q":"L = 2 km and n = -3","inputs":{"L":{"si":2000},"n":{"si":3}},
        "checks":[{"q":"L = 5 km and n = -3","inputs":{"L":{"si":5000},"n":{"si":3}}},
                  {"q":"L = 2 km and n = -4","inputs":{"L":{"si":2000},"n":{"si":4}}}]})"));
    ASSERT_TRUE(tmpl);
    EXPECT_EQ(slots(*tmpl), "L@2:qtext n@7:qtext");
    // L is handed over as the text "7 km", not as 7000. A plain capability with a converted slot
    // differs here: it gave 1500.0 for 1.5 km.
    EXPECT_EQ(read(*tmpl, "L = 7 km and n = -9"), R"(L="7 km" n="9")");

    // n is given as a bare 3 instead of an object with "si". That refuses the whole template,
    // although the input L is well formed.
    EXPECT_FALSE(ask::build_templates(package, parse(R"({"outcome":"SOLVED","key":"f_rel",
        "q":"L = 2 km","inputs":{"L":{"si":2000},"n":3},"checks":[]})")))
        << "a fixed input of a formula capability needs its SI value";
}

} // namespace
