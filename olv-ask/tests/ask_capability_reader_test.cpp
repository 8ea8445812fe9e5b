// The capability reader on a small synthetic package: how values are placed
// on declared inputs (assignments, lists, numbers with units, choices), what
// is left open or unread, and the doubts about the asked quantity and words.
#include "olv/ask/ask/reader.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Four strings in a row: swapping kind and type still compiles and shows up only as a failing
// case. Kind names an entry added with add_kind, while type gives the form of the value, such as
// "number", "vector", "matrix" or "choice". An input is required unless the call says otherwise,
// and choices are passed only for the "choice" type.
pack::InputSpec input(std::string symbol, std::string kind, std::string type, std::string meaning, bool required = true,
                      std::vector<std::string> choices = {}) {
    pack::InputSpec spec;
    spec.symbol = std::move(symbol);
    spec.kind = std::move(kind);
    spec.type = std::move(type);
    spec.meaning = std::move(meaning);
    spec.required = required;
    spec.choices = std::move(choices);
    return spec;
}

// The kind is fixed to "number", so in these tests results differ only by symbol and meaning. The
// asked-quantity checks depend on the words given here.
pack::OutputSpec output(std::string symbol, std::string meaning) {
    pack::OutputSpec out;
    out.symbol = std::move(symbol);
    out.kind = "number";
    out.meaning = std::move(meaning);
    return out;
}

// In each capability below, primary repeats the symbol of its first output. The topic is the same
// for all of them, so it cannot help to tell one from another.
pack::Procedure procedure(std::string key, std::string name, std::string primary, std::vector<pack::InputSpec> inputs,
                          std::vector<pack::OutputSpec> outputs) {
    pack::Procedure p;
    p.key = std::move(key);
    p.name = std::move(name);
    p.primary = std::move(primary);
    p.topic = "Test topic";
    p.inputs = std::move(inputs);
    p.outputs = std::move(outputs);
    return p;
}

// Each pair is a base dimension and its whole exponent, so velocity is passed as length 1 and time
// -1. An empty list declares a quantity without dimension. The name is copied into the kind, not
// moved, because it is needed again as the key.
void add_kind(pack::Package& package, std::string name, std::initializer_list<std::pair<units::Dim::Base, int>> dims) {
    pack::QuantityKind kind{name, "", {}, false};
    // Exponents are stored as fractions; a denominator of 1 keeps the whole number as given.
    for (const auto& [base, exponent] : dims) kind.dim.exponents[base] = units::Rational{exponent, 1};
    package.kinds.emplace(name, kind);
}

// Built once, on first use, and handed out by reference, so every read sees the same package at
// the same address and the index looked up for it can be shared. The expected texts hang on the
// exact words in here: changing a single word of a name or meaning can move a number to another
// input or add a doubt somewhere in the table.
const pack::Package& test_package() {
    static const pack::Package package = [] {
        pack::Package p;
        p.model = "test";
        p.version = "1";
        add_kind(p, "mass", {{units::Dim::mass, 1}});
        add_kind(p, "velocity", {{units::Dim::length, 1}, {units::Dim::time, -1}});
        add_kind(p, "length", {{units::Dim::length, 1}});
        // Fraction and number both have no dimension, so a unit such as kg cannot fit them. That
        // is what makes "eff = 80 kg" a refused value, while "eff = 80 %" is read as 0.8.
        add_kind(p, "fraction", {});
        add_kind(p, "number", {});
        p.procedures.push_back(procedure("chemeng_ke", "Kinetic energy", "KE",
                                         {input("m", "mass", "number", "mass of the object"),
                                          input("v", "velocity", "number", "speed at which the object moves")},
                                         {output("KE", "kinetic energy of the object")}));
        // L and D have the same dimension and share the word "pipe", so a length can be told apart
        // only by "length" or "diameter", or by its symbol. The input rough is optional: left
        // empty, it never shows among the needs, only in a doubt.
        p.procedures.push_back(
            procedure("chemeng_pipe", "Pipe pressure drop", "dp",
                      {input("L", "length", "number", "pipe length"), input("D", "length", "number", "pipe diameter"),
                       input("eff", "fraction", "number", "pump efficiency"),
                       input("rough", "fraction", "number", "wall roughness", false)},
                      {output("dp", "frictional pressure drop"), output("Re", "reynolds number")}));
        // Two vectors and a matrix, of which only x is required. A single list therefore goes to
        // x, and a nested list has A as the one input of its shape.
        p.procedures.push_back(procedure("chemeng_mix", "Stream mixer", "F",
                                         {input("x", "fraction", "vector", "mole fractions of the feed"),
                                          input("flows", "number", "vector", "stream flows", false),
                                          input("A", "number", "matrix", "stoichiometric matrix", false)},
                                         {output("F", "mixture rate")}));
        // The meaning of n is just "value", a word the questions do not use, so a bare 5 reaches
        // it only as the last open input. The meaning of pct says "percent", so 95 % stays 95.0
        // there, whereas eff turns 80 % into 0.8. The choices mix a hyphen and an underscore on
        // purpose of the cases: "Co-current" in a question has to match co_current.
        p.procedures.push_back(procedure("chemeng_stage", "Column stages", "N",
                                         {input("arrangement", "number", "choice", "flow arrangement", true,
                                                {"counter-current", "co_current", "cross"}),
                                          input("n", "number", "integer", "value"),
                                          input("pct", "fraction", "number", "recovery percent", false),
                                          input("name", "number", "text", "column label", false)},
                                         {output("N", "number of theoretical stages")}));
        // Two capabilities with the same input signature whose names differ
        // by one word.
        p.procedures.push_back(procedure("chemeng_tank_fill", "Tank fill time", "t",
                                         {input("V", "length", "number", "tank height")},
                                         {output("t", "time to fill the tank")}));
        p.procedures.push_back(procedure("chemeng_tank_drain", "Tank drain time", "t",
                                         {input("V", "length", "number", "tank height")},
                                         {output("t", "time to drain the tank")}));
        return p;
    }();
    return package;
}

// Takes a question through the same steps for every test: get the index of the package, find the
// capability, split the question into tokens, then read them for that capability alone. The key
// must be one of those in test_package, since the procedure found is dereferenced. The local
// shared pointer keeps the index alive until the reading is done.
ask::Reading read(std::string_view key, std::string_view question) {
    const pack::Package& package = test_package();
    const std::shared_ptr<const ask::ReaderIndex> index = ask::index(package);
    const pack::Procedure* p = pack::find(package.procedures, key);
    EXPECT_NE(p, nullptr);
    const ask::Tokens tokens = ask::tokenize(question);
    return ask::read_for_capability(package, *index, *p, tokens);
}

// The inputs as compact JSON, {"m":"3 kg",...}, in reading order.
std::string inputs_text(const ask::Reading& reading) {
    // Starting with the brace makes the size 1 while nothing has been added, so the comma test
    // below is false only for the first input. A reading without inputs gives "{}", which several
    // cases expect. As the result is compared as text, the order of the inputs counts as well as
    // their values.
    std::string out = "{";
    for (const auto& [name, value] : reading.inputs) {
        if (out.size() > 1) out += ",";
        out += "\"" + name + "\":" + json::write(ask::value_json(value));
    }
    return out + "}";
}

// The separator goes in front of every text but the first, so two open inputs give "L | D". An
// empty list gives an empty string, which is how a case says that it expects no needs or no doubt.
std::string joined(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts) out += (out.empty() ? "" : " | ") + t;
    return out;
}

// One row of the table: a question put to one capability, and the whole reading expected from it.
// The expected lists are kept as joined text, so a row checks their content, their number and
// their order at once.
struct Case {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores.
    const char* name;
    const char* key;
    const char* question;
    const char* inputs;
    // Symbols of the required inputs left open, joined with " | ". Optional inputs without a value
    // do not appear here.
    const char* needs;
    // Counts written values that the reader left over, with a whole list as one: [[1, 2], [3, 4]]
    // put to the kinetic energy gives 1, not 4. A value that stays off the form is not always
    // counted. When m is given twice, neither value is used, yet the count is 0 and the doubt
    // tells of it.
    std::size_t unread;
    const char* doubt; // every doubt text, joined with " | "
};

class CapabilityReader : public testing::TestWithParam<Case> {};

// The checks do not stop at the first mismatch, so a failing row shows at once how inputs, needs,
// unread count and doubts moved together. The question is printed with each of them, because the
// expected text alone rarely explains a failure.
TEST_P(CapabilityReader, ReadsInputsNeedsUnreadAndDoubts) {
    const Case& c = GetParam();
    const ask::Reading r = read(c.key, c.question);
    EXPECT_EQ(r.capability, c.key);
    EXPECT_EQ(inputs_text(r), c.inputs) << c.question;
    EXPECT_EQ(joined(r.needs), c.needs) << c.question;
    EXPECT_EQ(r.unread, c.unread) << c.question;
    EXPECT_EQ(joined(r.doubt), c.doubt) << c.question;
}

// A quantity with a unit is expected as text, "3 kg", and a pure number as a JSON number, 0.8.
// Doubts are matched word for word, so rewording a message in the reader means changing the rows
// that quote it. A new row needs nothing else: it becomes a test of its own.
const Case cases[] = {
    // Numbers with units go to the input of their dimension whose words they share;
    // the inputs come in declaration order.
    {"units_and_words", "chemeng_ke", "A 3 kg object moves at 4 m/s. What is its kinetic energy?",
     R"({"m":"3 kg","v":"4 m/s"})", "", 0, ""},
    {"declaration_order", "chemeng_ke", "An object moves at 4 m/s with a mass of 3 kg. What is its kinetic energy?",
     R"({"m":"3 kg","v":"4 m/s"})", "", 0, ""},
    // Explicit assignments, the symbol in any case.
    {"assignments", "chemeng_ke", "M = 3 kg, V: 4 m/s. What is the kinetic energy?", R"({"m":"3 kg","v":"4 m/s"})", "",
     0, ""},
    // A bare number for a dimensional input: doubted, left free, unread.
    {"bare_dimensional", "chemeng_ke", "m = 3, v = 4 m/s. What is the kinetic energy?", R"({"v":"4 m/s"})", "m", 1,
     "m needs a unit of its kind"},
    {"wrong_dimension", "chemeng_ke", "m = 3 m, v = 4 m/s. What is the kinetic energy?", R"({"v":"4 m/s"})", "m", 1,
     "m needs a unit of its kind"},
    // Either value could be meant: m stays off the form.
    {"given_twice", "chemeng_ke", "m = 3 kg, m = 5 kg, v = 4 m/s. What is the kinetic energy?", R"({"v":"4 m/s"})", "m",
     0, "m is given twice"},
    // Another capability's symbol takes its value out of play.
    {"foreign_symbol", "chemeng_ke", "m = 3 kg, v = 4 m/s, L = 7. What is the kinetic energy?",
     R"({"m":"3 kg","v":"4 m/s"})", "", 1, ""},
    // Percent after an assigned pure number; a unit with a dimension refused.
    {"assigned_percent", "chemeng_pipe", "L = 10 m, D = 0.1 m, eff = 80 %. What is the frictional pressure drop?",
     R"({"L":"10 m","D":"0.1 m","eff":0.8})", "", 0, ""},
    {"pure_number_with_unit", "chemeng_pipe", "L = 10 m, D = 0.1 m, eff = 80 kg. What is the frictional pressure drop?",
     R"({"L":"10 m","D":"0.1 m"})", "eff", 1, "eff is a pure number, but a unit is written after it"},
    // Two lengths: the words decide.
    {"words_decide", "chemeng_pipe",
     "A pipe diameter of 0.1 m, a pipe length of 10 m and eff = 0.7. What is the frictional pressure drop?",
     R"({"L":"10 m","D":"0.1 m","eff":0.7})", "", 0, ""},
    // Both numbers' words point at the same input only: neither is placed.
    {"close_call", "chemeng_pipe", "The pipe 10 m, the pipe 20 m, eff = 0.7. What is the frictional pressure drop?",
     R"({"eff":0.7})", "L | D", 2, ""},
    // A number whose words describe a result keeps its doubt and stays off
    // the input, which is then mentioned but not read.
    {"result_words", "chemeng_pipe",
     "Pipe length 10 m, pipe diameter 0.1 m, eff = 0.7, and the wall roughness frictional drop 0.002. What is the "
     "frictional pressure drop?",
     R"({"L":"10 m","D":"0.1 m","eff":0.7})", "", 0,
     "the words before 0.002 describe a result, not rough | the question mentions 'wall' of the optional input "
     "rough, which is not read"},
    // Lists.
    {"one_list", "chemeng_mix", "Feed [0.2, 0.8]. What is the mixture rate?", R"({"x":[0.2,0.8]})", "", 0, ""},
    {"two_lists_in_order", "chemeng_mix", "[0.2, 0.8] and [3, 4]. What is the mixture rate?",
     R"({"x":[0.2,0.8],"flows":[3,4]})", "", 0, ""},
    {"two_lists_by_words", "chemeng_mix", "Stream flows [3, 4], mole fractions [0.2, 0.8]. What is the mixture rate?",
     R"({"x":[0.2,0.8],"flows":[3,4]})", "", 0, ""},
    // Placed by their order, the lists would fill the form with a guess.
    {"same_words_fall_back", "chemeng_mix", "Flows [0.2, 0.8], flows [3, 4]. What is the mixture rate?", "{}", "x", 2,
     "which list is which is not clear from the words before them | the question mentions 'flow' of the optional "
     "input flows, which is not read"},
    {"pairs", "chemeng_mix", "Points (1, 2) and (3, 4). What is the mixture rate?", R"({"x":[1,2],"flows":[3,4]})", "",
     0,
     "points written as pairs are read only by a documented form | points written as pairs are read only by a "
     "documented form"},
    {"run_of_numbers", "chemeng_mix", "Mole fractions 0.2, 0.3 and 0.5. What is the mixture rate?",
     R"({"x":[0.2,0.3,0.5]})", "", 0, ""},
    {"two_numbers_no_run", "chemeng_mix", "Mole fractions 0.2 and 0.8. What is the mixture rate?", "{}", "x", 2, ""},
    {"matrix", "chemeng_mix", "Feed [0.5, 0.5], matrix [[1, 0], [0, 1]]. What is the mixture rate?",
     R"({"x":[0.5,0.5],"A":[[1,0],[0,1]]})", "", 0, ""},
    {"nested_for_vector", "chemeng_ke", "[[1, 2], [3, 4]]. What is the kinetic energy?", "{}", "m | v", 1, ""},
    // Choices, integers, percent and the sole leftover.
    {"choice", "chemeng_stage", "Counter-current flow, 5. What is the number of theoretical stages?",
     R"({"arrangement":"counter-current","n":5})", "", 0, ""},
    // A lone number whose words name a result never fills the leftover input.
    {"leftover_names_a_result", "chemeng_stage",
     "Counter-current flow with 5 stages. What is the number of theoretical stages?",
     R"({"arrangement":"counter-current"})", "n", 1, ""},
    {"choice_underscore", "chemeng_stage", "Co-current, 5. What is the number of theoretical stages?",
     R"({"arrangement":"co_current","n":5})", "", 0, ""},
    {"two_choices", "chemeng_stage", "Cross or co-current, 5. What is the number of theoretical stages?", R"({"n":5})",
     "arrangement", 0, "several values of arrangement are written"},
    {"no_fraction_for_integer", "chemeng_stage", "Cross, 2.5. What is the number of theoretical stages?",
     R"({"arrangement":"cross"})", "n", 1, ""},
    {"percent_word_in_meaning", "chemeng_stage", "Cross, 5, recovery 95 %. What is the number of theoretical stages?",
     R"({"arrangement":"cross","n":5,"pct":95.0})", "", 0, ""},
    // "column" is a word of the capability's name, not only of the optional
    // input's meaning.
    {"text_expression", "chemeng_stage", "name = tall column, cross, 5. What is the number of theoretical stages?",
     R"({"arrangement":"cross","n":5})", "", 0, "name is written as an expression this reader does not read"},
    {"text_word", "chemeng_stage", "name = C101, cross, 5. What is the number of theoretical stages?",
     R"({"arrangement":"cross","n":5,"name":"C101"})", "", 0, ""},
};

// Names each test after its row instead of its position, so a single row can be picked with a
// filter and keeps its name when rows are added above it.
INSTANTIATE_TEST_SUITE_P(Cases, CapabilityReader, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Looks at single doubts and at the score, which the table does not cover. Each doubt is searched
// for in the list, so further doubts in the same reading do not fail the test.
TEST(CapabilityReaderAsked, TargetFitAndAskedChecks) {
    // Asking for the primary output: shared words plus 1.5.
    const ask::Reading ke = read("chemeng_ke", "A 3 kg object moves at 4 m/s. What is its kinetic energy?");
    // Stops the test here if there is no target, because the next line dereferences it.
    ASSERT_TRUE(ke.target);
    EXPECT_EQ(*ke.target, "KE");
    // The question shares "kinetic" and "energy" with the meaning of KE: 2 words plus 1.5 gives
    // 3.5.
    EXPECT_FLOAT_EQ(ke.fit, 3.5f);

    // No asked quantity: no target, fit 0.
    const ask::Reading none = read("chemeng_ke", "3 kg and 4 m/s");
    // The text holds two values but no question, so nothing is asked for. That has to be visible
    // in the target, the score and a doubt, even though both values could be placed.
    EXPECT_FALSE(none.target);
    EXPECT_EQ(none.fit, 0.0f);
    EXPECT_NE(std::find(none.doubt.begin(), none.doubt.end(),
                        "the question does not name a result this capability gives"),
              none.doubt.end());

    // The asked quantity written as a symbol: exactly the result's, it
    // names it; in another case it may be another quantity.
    const ask::Reading exact = read("chemeng_ke", "m = 3 kg, v = 4 m/s. What is KE?");
    // The search is for the same text as in the next reading, with 'ke' in small letters. Only the
    // case of the symbol in the question differs between the two, so the pair shows that case
    // alone decides about the doubt.
    EXPECT_EQ(std::find(exact.doubt.begin(), exact.doubt.end(), "the asked quantity is written as the symbol 'ke'"),
              exact.doubt.end())
        << joined(exact.doubt);
    const ask::Reading symbol = read("chemeng_ke", "m = 3 kg, v = 4 m/s. What is ke?");
    EXPECT_NE(std::find(symbol.doubt.begin(), symbol.doubt.end(), "the asked quantity is written as the symbol 'ke'"),
              symbol.doubt.end())
        << joined(symbol.doubt);

    // An arithmetic sign in the asked clause.
    const ask::Reading sign = read("chemeng_ke", "m = 3 kg, v = 4 m/s. What is the kinetic energy / 2?");
    // Half the kinetic energy is not the result KE, although all the words match. Without this
    // doubt the plain result would pass for the answer.
    EXPECT_NE(std::find(sign.doubt.begin(), sign.doubt.end(),
                        "the question asks about '/', which this capability does not mention"),
              sign.doubt.end())
        << joined(sign.doubt);

    // An operation word unknown to the capability.
    const ask::Reading ratio = read("chemeng_ke", "m = 3 kg, v = 4 m/s. What is twice the kinetic energy?");
    // "twice" occurs in no name or meaning of the capability, so it is reported in the same form
    // as the sign above.
    EXPECT_NE(std::find(ratio.doubt.begin(), ratio.doubt.end(),
                        "the question asks about 'twice', which this capability does not mention"),
              ratio.doubt.end())
        << joined(ratio.doubt);
}

// Both tank capabilities take the same input and give a time, so "What is the time?" suits either.
// The doubt quotes the word missing from the question and names the other capability by its full
// name.
TEST(CapabilityReaderAsked, SiblingsNeedTheirTellingWord) {
    const ask::Reading fill = read("chemeng_tank_fill", "Tank height 2 m. What is the time?");
    EXPECT_NE(std::find(fill.doubt.begin(), fill.doubt.end(),
                        "the question does not say 'fill', which tells this capability from Tank drain time"),
              fill.doubt.end())
        << joined(fill.doubt);
    const ask::Reading said = read("chemeng_tank_fill", "Tank height 2 m. What is the time to fill the tank?");
    // Searches for a fragment instead of the full sentence, so a doubt of this sort fails the test
    // whichever word or sibling it names.
    for (const std::string& d : said.doubt) EXPECT_EQ(d.find("which tells this capability"), std::string::npos) << d;
    EXPECT_EQ(inputs_text(said), R"({"V":"2 m"})");
}

// The roughness is mentioned without a number. Since rough is optional it is not a need, so the
// doubt is what shows that the question spoke of something the reading lacks.
TEST(CapabilityReaderAsked, OptionalInputMentionedButNotRead) {
    const ask::Reading r =
        read("chemeng_pipe",
             "L = 10 m, D = 0.1 m, eff = 0.7, with wall roughness. What is the frictional pressure drop?");
    // The word quoted is "wall", from the meaning "wall roughness", not the symbol rough.
    EXPECT_NE(std::find(r.doubt.begin(), r.doubt.end(),
                        "the question mentions 'wall' of the optional input rough, which is not read"),
              r.doubt.end())
        << joined(r.doubt);
}

} // namespace
