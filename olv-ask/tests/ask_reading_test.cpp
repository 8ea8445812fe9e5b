// Question reading on a small synthetic package: limits, documented forms,
// the decision among readings, and the result as JSON.
#include "olv/ask/ask/reader.hpp"
#include "olv/engine/engine.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

pack::InputSpec input(std::string symbol, std::string meaning) {
    pack::InputSpec spec;
    spec.symbol = std::move(symbol);
    spec.kind = "number";
    spec.type = "number";
    spec.meaning = std::move(meaning);
    return spec;
}

pack::OutputSpec output(std::string symbol, std::string meaning) {
    pack::OutputSpec out;
    out.symbol = std::move(symbol);
    out.kind = "number";
    out.meaning = std::move(meaning);
    return out;
}

// For literals known to be well formed: the parsed value is taken without a test.
json::Value parse(std::string_view text) { return *json::parse(text); }

// A steam heater (duty = m * cp) and a pump, both computed by a dispatcher
// of their own; `forms` are the documented questions.
pack::Package package_with(std::vector<std::string_view> forms) {
    pack::Package package;
    package.model = "test";
    package.version = "1";
    // The heater goes in before the pump, so they are documents 0 and 1 of the index; the
    // closest_capabilities check relies on these positions.
    pack::Procedure heater;
    heater.key = "chemeng_heater";
    heater.name = "Steam heater";
    heater.primary = "Q";
    heater.native = true;
    heater.inputs = {input("m", "steam mass flow"), input("cp", "heat capacity")};
    // T_out is declared, but the dispatcher below returns only Q.
    heater.outputs = {output("Q", "heat duty"), output("T_out", "outlet temperature")};
    package.procedures.push_back(heater);
    pack::Procedure pump;
    pump.key = "chemeng_pump";
    pump.name = "Pump power";
    pump.primary = "W";
    pump.native = true;
    pump.inputs = {input("V", "volumetric flow")};
    // The meaning of Q_loss shares the words "heat duty" with the heater's Q. This lets the two
    // procedures rival each other when one targets Q and the other Q_loss.
    pump.outputs = {output("W", "shaft power"), output("Q_loss", "heat duty of the casing")};
    package.procedures.push_back(pump);
    for (std::string_view form : forms) package.forms.push_back(parse(form));
    package.dispatch = [](std::string_view key, const engine::ProcedureArgs& args) -> engine::ProcedureOutcome {
        // Expects the argument to have become a number already; std::get throws for any other
        // alternative.
        const auto number = [&](const char* name) { return std::get<coerce::Arg::Number>(args.at(name).value).value; };
        if (key == "chemeng_heater")
            return engine::ProcedureOutcome::Solved{{{"Q", json::Value(number("m") * number("cp"))}}, 0.0};
        // Every key other than the heater's is computed as the pump, so a further procedure in
        // this package needs a branch of its own.
        return engine::ProcedureOutcome::Solved{{{"W", json::Value(2.0 * number("V"))}}, 0.0};
    };
    return package;
}

// Each check changes one value and keeps the other: m goes from 2 to 5, then cp from 3 to 7, and
// the inputs follow the wording each time. Both numbers therefore act as slots, and a question
// with m = 4 and cp = 6 matches too.
constexpr std::string_view heater_form =
    R"({"key": "chemeng_heater", "outcome": "SOLVED", "q": "Heater duty: m = 2, cp = 3", "inputs": {"m": 2, "cp": 3},
        "checks": [{"q": "Heater duty: m = 5, cp = 3", "inputs": {"m": 5, "cp": 3}},
                   {"q": "Heater duty: m = 2, cp = 7", "inputs": {"m": 2, "cp": 7}}]})";
// The same wording with cp fixed at a value of its own.
constexpr std::string_view fixed_cp_form =
    R"({"key": "chemeng_heater", "outcome": "SOLVED", "q": "Heater duty: m = 2, cp = 3", "inputs": {"m": 2, "cp": 9},
        "checks": [{"q": "Heater duty: m = 5, cp = 3", "inputs": {"m": 5, "cp": 9}}]})";
// Has no key and no inputs: a documented question that is recognized but has nothing to compute.
constexpr std::string_view non_answer_form = R"({"outcome": "NEEDS_INPUT", "q": "How hot does the heater get?"})";

std::string text(const json::Value& result, std::string_view member) {
    const json::Value* v = result.find(member);
    return v && v->is_string() ? v->as_string() : std::string("<none>");
}

// Lists member names in the order they are stored, so comparisons with it check the order of the
// output as well as its content.
std::vector<std::string> keys(const json::Value& result) {
    std::vector<std::string> out;
    for (const json::Member& m : result.members()) out.push_back(m.key);
    return out;
}

TEST(AskLimits, RefusesBeforeReading) {
    const pack::Package package = package_with({});
    struct Case {
        std::string question;
        const char* outcome;
        const char* message;
    };
    // 2000 Greek letters take 4000 bytes. Not being refused below shows that the length limit
    // counts characters.
    std::string greek;
    for (int i = 0; i < 2000; ++i) greek += "\u03b1";
    std::string tokens399, tokens400;
    // 399 tokens with their spaces are 798 characters, well under the length limit, so only the
    // token limit can refuse the longer string. One more "1" makes 400, the first count that is
    // too many.
    for (int i = 0; i < 399; ++i) tokens399 += "1 ";
    tokens400 = tokens399 + "1";
    const Case cases[] = {
        {std::string(2001, 'x'), "INVALID_INPUT", "The question is longer than 2000 characters."},
        {tokens400, "INVALID_INPUT", "The question is too long to read."},
        {"", "UNRECOGNIZED_FORMAT", "Type a question, e.g. one of the documented examples."},
        {" \t ", "UNRECOGNIZED_FORMAT", "Type a question, e.g. one of the documented examples."},
        {"What is it for?", "UNRECOGNIZED_FORMAT",
         "No capability of this model matches these words. Search the capabilities or use one of the documented "
         "examples."},
    };
    for (const Case& c : cases) {
        const json::Value result = ask::ask(package, c.question);
        EXPECT_EQ(text(result, "outcome"), c.outcome) << c.question.substr(0, 40);
        EXPECT_EQ(text(result, "message"), c.message) << c.question.substr(0, 40);
        // Refused and unrecognized questions share one shape: these five members in this order,
        // without a reading or an answer.
        EXPECT_EQ(keys(result), (std::vector<std::string>{"outcome", "capability", "inputs", "target", "message"}));
    }
    // At the limits the question is read (and here found in no capability).
    for (const std::string& q : {std::string(2000, 'x'), greek, tokens399})
        EXPECT_NE(text(ask::ask(package, q), "outcome"), "INVALID_INPUT");
}

TEST(AskForms, AgreeingFormsAnswer) {
    // The same form twice: both match and read the same values, so the question is answered and
    // not reported as ambiguous.
    const pack::Package package = package_with({heater_form, heater_form});
    const json::Value result = ask::ask(package, "Heater duty: m = 4, cp = 2.5. What is the heat duty?");
    // The question goes past the form's wording: no form matches it, so the
    // capability reader reads it instead.
    EXPECT_EQ(text(result, "outcome"), "SOLVED") << json::write(result);
    EXPECT_NE(text(result, "reading"), "form");

    // The documented values are whole numbers, so their slots read whole
    // numbers: 2.5 leaves the form, and the question goes to the reader.
    const json::Value fractional = ask::ask(package, "Heater duty: m = 4, cp = 2.5");
    EXPECT_NE(text(fractional, "reading"), "form") << json::write(fractional);
    const json::Value read = ask::ask(package, "Heater duty: m = 4, cp = 6");
    EXPECT_EQ(text(read, "outcome"), "SOLVED") << json::write(read);
    EXPECT_EQ(text(read, "reading"), "form");
    EXPECT_EQ(text(read, "message"), "Steam heater.");
    EXPECT_EQ(json::write(read["inputs"]), R"({"m":4,"cp":6})");
    // The dispatcher multiplies 4 by 6.
    EXPECT_EQ(read["answer"]["value"], json::Value(24.0));
    EXPECT_EQ(read["target"], json::Value("Q")) << "the question's opening words name the heat duty";
    EXPECT_TRUE(read["request"]["target"].is_null()) << "a procedure's request names no target";
    // A solved result has neither "needs" nor "alternatives".
    EXPECT_EQ(keys(read),
              (std::vector<std::string>{"capability", "name", "kind", "inputs", "target", "request", "reading",
                                        "outcome", "message", "answer"}));
}

TEST(AskForms, DisagreeingFormsAndNonAnswers) {
    const pack::Package package = package_with({heater_form, fixed_cp_form, non_answer_form});
    // The first form reads cp as 3 from the wording, the second gives its fixed 9. The capability
    // is the same but the inputs differ, which is enough for AMBIGUOUS, and the heater is listed
    // once although two forms point to it.
    const json::Value ambiguous = ask::ask(package, "Heater duty: m = 2, cp = 3");
    EXPECT_EQ(text(ambiguous, "outcome"), "AMBIGUOUS");
    EXPECT_EQ(text(ambiguous, "message"),
              "This question matches documented questions of different capabilities, or "
              "reads its values differently: choose one.");
    EXPECT_EQ(json::write(ambiguous["alternatives"]), R"([{"capability":"chemeng_heater","name":"Steam heater"}])");
    EXPECT_EQ(text(ambiguous, "reading"), "form");

    // The wording mentions the heater, yet the capability stays null because the matching form
    // names none.
    const json::Value non_answer = ask::ask(package, "How hot does the heater get?");
    EXPECT_EQ(text(non_answer, "outcome"), "NEEDS_INPUT");
    EXPECT_TRUE(non_answer["capability"].is_null());
    EXPECT_EQ(text(non_answer, "message"),
              "This documented question is not answered by the package: see the "
              "capability's guide for what it computes.");
    EXPECT_EQ(text(non_answer, "reading"), "form");
}

// A question in free wording that the capability reader cannot complete
// names the capability it looks like and what it still needs.
TEST(AskReaderRoad, AnIncompleteReadingAsksForTheMissingInputs) {
    const pack::Package package = package_with({heater_form});
    // The only value stated is a mass flow, so the heat capacity is still missing.
    const json::Value result = ask::ask(package, "What heat duty does a steam heater need for 3 kg/s?");
    EXPECT_EQ(text(result, "outcome"), "NEEDS_INPUT");
    EXPECT_EQ(text(result, "capability"), "chemeng_heater");
    // Compares only the beginning of the message; the details in the parentheses are left open.
    EXPECT_EQ(text(result, "message")
                  .rfind("This looks like Steam heater, but the question could not be read completely", 0),
              0u)
        << text(result, "message");
}

// Builds a reading with fixed inputs. The heater gets m = 2 and cp = 1.5, so it solves to 3, and
// every other key gets the pump's V as text.
ask::Reading reading(std::string key, float score, bool complete = true) {
    ask::Reading r;
    r.capability = std::move(key);
    r.score = score;
    if (r.capability == "chemeng_heater")
        r.inputs = {{"m", engine::InputValue(engine::InputValue::Int{2})},
                    {"cp", engine::InputValue(engine::InputValue::Float{1.5})}};
    else r.inputs = {{"V", engine::InputValue(engine::InputValue::Str{"3"})}};
    // "V" is reported whatever the capability, so a heater marked incomplete also says it needs V
    // in the expected texts below.
    if (!complete) r.needs = {"V"};
    return r;
}

TEST(ChooseReading, RivalsAndLeadingIncompleteReadings) {
    const pack::Package package = package_with({});
    // Built from the same package as the readings, so the keys in the cases can be resolved to
    // names.
    const std::shared_ptr<const ask::ReaderIndex> index = ask::index(package);
    const ask::Tokens tokens = ask::tokenize("What is the heat duty?");
    const auto choose = [&](std::vector<ask::Reading> readings) {
        return ask::choose_reading(package, std::move(readings), {}, tokens, {}, *index);
    };
    struct Case {
        std::vector<ask::Reading> readings;
        const char* outcome;
        const char* message;
        const char* alternatives;
    };
    ask::Reading heater_q = reading("chemeng_heater", 10.0f);
    heater_q.target = "Q";
    ask::Reading pump_w = reading("chemeng_pump", 8.0f);
    pump_w.target = "W";
    ask::Reading pump_loss = reading("chemeng_pump", 8.0f);
    pump_loss.target = "Q_loss";
    // Without a shared target a rival may trail by a factor of up to 1.2: 10 against 8.5 is about
    // 1.18 and ambiguous, while 10 against 8 is 1.25 and the heater is solved. An incomplete
    // reading blocks a complete one from 1.5 times its score: 15 against 10 is ambiguous, 14.9 is
    // not. With only incomplete readings the best score leads, so the pump at 5 comes before the
    // heater at 4.
    const Case cases[] = {
        {{reading("chemeng_heater", 10.0f), reading("chemeng_pump", 8.5f)},
         "AMBIGUOUS",
         "This question can be read by several capabilities (chemeng_heater, chemeng_pump): choose one.",
         R"([{"capability":"chemeng_pump","name":"Pump power"}])"},
        {{pump_w, heater_q}, "SOLVED", "Steam heater.", "null"},
        // Both compute a heat duty: within a factor 2 they rival.
        {{pump_loss, heater_q},
         "AMBIGUOUS",
         "This question can be read by several capabilities (chemeng_heater, chemeng_pump): choose one.",
         R"([{"capability":"chemeng_pump","name":"Pump power"}])"},
        {{reading("chemeng_pump", 15.0f, false), reading("chemeng_heater", 10.0f)},
         "AMBIGUOUS",
         "This could be Pump power or Steam heater: choose one.",
         R"([{"capability":"chemeng_heater","name":"Steam heater"}])"},
        {{reading("chemeng_pump", 14.9f, false), reading("chemeng_heater", 10.0f)}, "SOLVED", "Steam heater.", "null"},
        {{reading("chemeng_heater", 4.0f, false), reading("chemeng_pump", 5.0f, false)},
         "NEEDS_INPUT",
         "This looks like Pump power, but the question could not be read completely (it needs: V). Check the inputs "
         "and solve it from the form.",
         R"([{"capability":"chemeng_heater","name":"Steam heater"}])"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // Several cases list the weaker reading first; the expected results start from the
        // stronger one, so the order of the input does not decide.
        const json::Value result = choose(c.readings);
        EXPECT_EQ(text(result, "outcome"), c.outcome) << i;
        EXPECT_EQ(text(result, "message"), c.message) << i;
        // A result without alternatives is written as "null" here. Where there are some, they
        // leave out the capability already named as the leading one.
        EXPECT_EQ(json::write(result["alternatives"]), c.alternatives) << i;
        // An answer is present exactly when the outcome is SOLVED.
        EXPECT_EQ(result.contains("answer"), std::string_view(c.outcome) == "SOLVED") << i;
    }
}

TEST(ChooseReading, NegationNotesAndTrace) {
    const pack::Package package = package_with({});
    const std::shared_ptr<const ask::ReaderIndex> index = ask::index(package);
    struct Case {
        const char* question;
        const char* note; // empty: none
    };
    // The first question contains both "not" and "clockwise", but its message names only "not".
    // The apostrophe is gone from the word reported for "Don't".
    const Case cases[] = {
        {"Do not heat it, turn it clockwise", "the word 'not' changes the meaning in a way this reader does not read"},
        {"Turn it counter-clockwise", "the word 'clockwise' changes the meaning in a way this reader does not read"},
        {"Don't heat it", "the word 'dont' changes the meaning in a way this reader does not read"},
        {"Heat it", ""},
    };
    for (const Case& c : cases) {
        const ask::Tokens tokens = ask::tokenize(c.question);
        // The reading itself is complete and would be solved, as the last case shows; the words of
        // the question alone turn the others into a request to check the inputs.
        const json::Value result =
            ask::choose_reading(package, {reading("chemeng_heater", 3.0f)}, {}, tokens, {}, *index);
        const std::string expected = *c.note
            ? std::string("This looks like Steam heater, but the question could not be read completely (") + c.note +
                "). Check the inputs and solve it from the form."
            : std::string("Steam heater.");
        EXPECT_EQ(text(result, "message"), expected) << c.question;
    }

    // The doubt holds quotes and a backslash, which the trace must escape to keep its list
    // readable. A target prints as Some("W") and a missing one as None.
    ask::Reading traced = reading("chemeng_pump", 12.5f, false);
    traced.doubt = {"say \"hi\"\\"};
    traced.unread = 2;
    traced.target = "W";
    EXPECT_EQ(ask::trace_line(traced),
              "chemeng_pump                             score  12.500 complete false needs [\"V\"] unread 2 doubt "
              "[\"say \\\"hi\\\"\\\\\"] target Some(\"W\")\n");
    // A short key is padded to the same column, and the sign of a negative score uses up padding,
    // so the columns of both lines agree.
    EXPECT_EQ(
        ask::trace_line(reading("k", -1.0f)),
        "k                                        score  -1.000 complete true needs [] unread 0 doubt [] target None\n");

    const ask::Tokens tokens = ask::tokenize("heat");
    // Only the exact text "1" turns the trace on. It comes first, so the silent runs after it also
    // show that the setting is read on each call and not remembered from the first.
    for (const char* setting : {"1", "true", "01", ""}) {
        setenv("OLV_ASK_DEBUG", setting, 1);
        // Capturing has to start before the call, since the trace goes to standard error while the
        // reading is chosen.
        testing::internal::CaptureStderr();
        ask::choose_reading(package, {reading("chemeng_pump", 1.0f, false), reading("chemeng_heater", 1.0f, false)}, {},
                            tokens, {}, *index);
        const std::string err = testing::internal::GetCapturedStderr();
        // The pump is passed in first, but the heater is traced first: the trace shows the
        // readings after sorting, with equal scores ordered by key.
        if (std::string_view(setting) == "1")
            EXPECT_EQ(err,
                      "chemeng_heater                           score   1.000 complete false needs [\"V\"] unread 0 "
                      "doubt [] target None\nchemeng_pump                             score   1.000 complete false "
                      "needs [\"V\"] unread 0 doubt [] target None\n");
        else EXPECT_EQ(err, "") << setting;
    }
    // The environment belongs to the whole process, so the variable is removed before other tests
    // run.
    unsetenv("OLV_ASK_DEBUG");
}

TEST(Readings, OrderRivalsAndClosest) {
    const pack::Package package = package_with({});
    std::vector<ask::Reading> readings{reading("chemeng_b", 1.0f), reading("chemeng_ab", 1.0f),
                                       reading("chemeng_a", 1.0f), reading("chemeng_z", 2.0f)};
    ask::order_readings(readings);
    std::vector<std::string> order;
    for (const ask::Reading& r : readings) order.push_back(r.capability);
    EXPECT_EQ(order, (std::vector<std::string>{"chemeng_z", "chemeng_a", "chemeng_ab", "chemeng_b"}));

    // A doubt alone makes a reading incomplete, even when no input is missing. A default reading
    // has neither needs nor doubts and counts as complete.
    ask::Reading doubtful = reading("x", 0.0f);
    doubtful.doubt = {"why"};
    EXPECT_FALSE(ask::is_complete(doubtful));
    EXPECT_TRUE(ask::is_complete(ask::Reading{}));

    struct Case {
        float s, r;
        const char* s_target;
        const char* r_target;
        bool rival;
    };
    // Both limits are inclusive. Different targets rival up to a factor of 1.2, so 12 against 10
    // does and 12.1 does not. The same target, or one with the same meaning, rivals up to 2, so 20
    // does and 20.1 does not. Without targets the wider limit does not apply, and 15 against 10 is
    // no rival.
    const Case cases[] =
        {
            {12.0f, 10.0f, "Q", "W", true},          {12.1f, 10.0f, "Q", "W", false},
            {20.0f, 10.0f, "W", "W", true},          {20.1f, 10.0f, "W", "W", false},
            {15.0f, 10.0f, "Q", "Q_loss", true}, // both heat duties by their meanings
            {15.0f, 10.0f, nullptr, nullptr, false},
        };
    for (const Case& c : cases) {
        // The capability follows from the target so that the target is one of its outputs: Q
        // belongs to the heater, W and Q_loss to the pump. A case without a target uses the pump
        // on both sides.
        ask::Reading s =
            reading(c.s_target && std::string_view(c.s_target) != "W" ? "chemeng_heater" : "chemeng_pump", c.s);
        ask::Reading r =
            reading(c.r_target && std::string_view(c.r_target) == "Q" ? "chemeng_heater" : "chemeng_pump", c.r);
        if (c.s_target) s.target = c.s_target;
        if (c.r_target) r.target = c.r_target;
        std::vector<ask::Reading> later{r};
        ask::RivalReadings rivals(s, later, package);
        // A null pointer means that no rival is left.
        EXPECT_EQ(rivals.next() != nullptr, c.rival) << c.s << " " << c.r;
    }
    // Without a target there is no value at all, which differs from an empty set of words.
    EXPECT_EQ(ask::target_meaning_words(package, reading("chemeng_pump", 0.0f)), std::nullopt);

    std::vector<ask::Reading> kept{reading("chemeng_heater", 1.0f)};
    // An empty list of relations keeps nothing; it does not mean "no restriction".
    ask::retain_capabilities(kept, std::vector<pack::Relation>{});
    EXPECT_TRUE(kept.empty());

    const std::shared_ptr<const ask::ReaderIndex> index = ask::index(package);
    // The first number is a position in the index: 1 is the pump and 0 the heater. The keys come
    // back in ranked order, not in package order.
    const std::vector<ask::ScoredDoc> ranked{{1, 2.0f}, {0, 1.0f}};
    EXPECT_EQ(ask::closest_capabilities(ranked, *index), (std::vector<std::string>{"chemeng_pump", "chemeng_heater"}));
}

TEST(Results, WritersAndAlternatives) {
    const pack::Package package = package_with({});
    ask::Reading r = reading("chemeng_heater", 0.0f);
    // The heater has no inputs with these names; the needs are written as the reading gives them,
    // without a check against the procedure.
    r.needs = {"T_ref", "P"};
    r.unread = 2;
    r.target = "Q";
    // An incomplete reading is not computed, so it has "needs" where a solved one has "answer".
    // The message joins the needs with commas and adds the count of unplaced values after a
    // semicolon. The target Q stands in the result, but the request leaves it null.
    const json::Value incomplete = ask::write_answer(package, r, "reader", {});
    EXPECT_EQ(json::write(incomplete),
              R"({"capability":"chemeng_heater","name":"Steam heater","kind":"procedure","inputs":{"m":2,"cp":1.5},)"
              R"("target":"Q","request":{"key":"chemeng_heater","inputs":{"m":2,"cp":1.5},"target":null},)"
              R"("reading":"reader","outcome":"NEEDS_INPUT","needs":["T_ref","P"],"message":"This looks like Steam )"
              R"(heater, but the question could not be read completely (it needs: T_ref, P; 2 stated value(s) could )"
              R"(not be placed). Check the inputs and solve it from the form."})");

    ask::Reading repeated = reading("chemeng_heater", 0.0f);
    // Now m occurs twice, first as 2 and then as 5. The later value wins, so the answer is 5 * 1.5
    // = 7.5.
    repeated.inputs.push_back({"m", engine::InputValue(engine::InputValue::Int{5})});
    const json::Value solved = ask::write_answer(package, repeated, "form", {});
    EXPECT_EQ(json::write(solved["inputs"]), R"({"m":5,"cp":1.5})") << "a repeated name keeps its place";
    EXPECT_EQ(text(solved, "outcome"), "SOLVED");
    EXPECT_EQ(solved["answer"]["value"], json::Value(7.5));

    // The package has no such key, so name and kind are written as empty texts and the result is
    // INVALID_INPUT, although the reading counts as complete.
    ask::Reading unknown = reading("chemeng_nothing", 0.0f);
    const json::Value refused =
        ask::write_answer(package, unknown, "reader",
                          ask::alternatives(package,
                                            std::vector<std::string>{"chemeng_pump", "chemeng_x", "chemeng_x"}));
    EXPECT_EQ(text(refused, "name"), "");
    EXPECT_EQ(text(refused, "kind"), "");
    EXPECT_EQ(text(refused, "outcome"), "INVALID_INPUT");
    EXPECT_EQ(json::write(refused["alternatives"]),
              R"([{"capability":"chemeng_pump","name":"Pump power"},{"capability":"chemeng_x","name":""},)"
              R"({"capability":"chemeng_x","name":""}])");

    json::Value result = ask::write_non_answer("OUT_OF_SCOPE", "m");
    // Changes the result in place. What remains are the five members of a refused question, with
    // null for capability and target and an empty object for the inputs.
    ask::remove_answer(result);
    EXPECT_EQ(json::write(result),
              R"({"outcome":"OUT_OF_SCOPE","capability":null,"inputs":{},"target":null,"message":"m"})");
}

} // namespace
