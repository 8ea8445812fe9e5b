// Questions written freshly from the capability descriptions, in ordinary
// wording (data before or after the question, terse or verbose, SI and
// common non-SI units, percentages, lists, scientific notation). Each
// question that states every input of its capability holds the capability,
// the outcome, the inputs as a structured request would give them and, when
// it asks for an output by name, that output as "target" (a list when it asks
// for several).
//
// Two sets: ask_free_wording.jsonl, written with the reader, and
// ask_unseen_questions.jsonl, written apart from it as a person would type
// them. The second holds plain questions beside near misses that must not be
// answered: ties between outputs, another species after "of" or another
// stream after "in", an asked input, a method or rule no capability
// implements, a stated condition that contradicts a value, unit and percent
// words, implied optional inputs, qualifiers that change the asked quantity.
//
// The reader may stay cautious and leave a reading incomplete, but it may
// never answer wrongly: an answer must have the capability, the asked output
// and every value of the structured request, and a question without inputs
// must not be answered. Questions marked "reads" name their capability today
// and must keep doing so. A question marked "open" is a wrong reading that is
// known and not yet mended (the marker says which): a wrong answer, or a
// refusal whose form holds a value that is not the question's. It is counted
// apart, and once it reads soundly its marker must go, so the list only
// shrinks. A question that must not be answered may list as "off" the inputs
// whose values it gives for another item or case than the asked one: its
// form must leave them empty. A refusal that names another capability fills
// that capability's form, whose inputs of the same symbol and meaning as the
// question's own capability are checked all the same.
#include "olv/ask/ask.hpp"
#include "capability_request.hpp"
#include "olv/engine/engine.hpp"
#include "olv/model/lib.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct FreeQuestion {
    std::string question;
    std::string key;
    std::string outcome;
    const json::Value* inputs = nullptr; // none for a question that must not be answered
    // The asked output when it is not simply the capability's result; a
    // question that asks for several outputs accepts any of them.
    std::vector<std::string> targets;
    bool reads = false;
    bool open = false; // a known wrong reading, not yet mended
    // Inputs whose stated values are another item's or case's, so that a
    // refusal's form must leave them empty.
    std::vector<std::string> off;
};

constexpr std::string_view kFixtures[] = {"ask_free_wording.jsonl", "ask_unseen_questions.jsonl"};

// The questions point into `lines`, which must outlive them.
std::vector<FreeQuestion> questions_of(const std::vector<json::Value>& lines) {
    std::vector<FreeQuestion> questions;
    for (const json::Value& line : lines) {
        FreeQuestion q{line["q"].as_string(),
                       line["key"].as_string(),
                       line["outcome"].as_string(),
                       line.find("inputs"),
                       {},
                       line.find("reads") && line["reads"] == json::Value(true),
                       false,
                       {}};
        q.open = line.contains("open");
        if (const json::Value* off = line.find("off"))
            for (const json::Value& symbol : off->items()) q.off.push_back(symbol.as_string());
        if (const json::Value* target = line.find("target")) {
            if (target->is_array())
                for (const json::Value& symbol : target->items()) q.targets.push_back(symbol.as_string());
            else q.targets.push_back(target->as_string());
        }
        questions.push_back(std::move(q));
    }
    return questions;
}

// Numbers within a relative 1e-9, lists element by element, anything else
// exactly.
bool same_value(const json::Value& a, const json::Value& b) {
    if (a.is_array() || b.is_array()) {
        if (!a.is_array() || !b.is_array() || a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!same_value(a.items()[i], b.items()[i])) return false;
        return true;
    }
    if (a.is_number() && b.is_number()) {
        const double x = a.as_double();
        const double y = b.as_double();
        return std::fabs(x - y) <= 1e-9 * std::max(std::fabs(x), std::fabs(y));
    }
    return a == b;
}

// An answer's value of a symbol, from its [symbol, value, unit] rows.
const json::Value* value_of(const json::Value& answer, std::string_view symbol) {
    const json::Value* values = answer.find("values");
    if (!values || !values->is_array()) return nullptr;
    for (const json::Value& row : values->items())
        if (row.is_array() && row.size() >= 2 && row.items()[0] == json::Value(std::string(symbol)))
            return &row.items()[1];
    return nullptr;
}

json::Value solved(const pack::Package& package, const std::string& key, const json::Value& inputs) {
    json::Value request = json::Value::object();
    request.append("key", json::Value(key));
    request.append("inputs", inputs);
    return engine::answer_json(engine::solve(package, request));
}

// Why an answer of the question is not the structured request's, or "" when
// it is: the capability, the outcome and, for a solved request, the asked
// output (the reading's target, else the answer's own) and every value.
std::string wrong_in(const FreeQuestion& q, const json::Value& result, const json::Value& answer,
                     const json::Value& expected) {
    if (result["capability"] != json::Value(q.key)) return "another capability";
    if (answer["outcome"] != expected["outcome"]) return "another outcome";
    if (expected["outcome"] != json::Value("SOLVED")) return ""; // a refusal of the engine names no output
    const json::Value& read = result["target"].is_string() ? result["target"] : answer["target"];
    const bool asked = q.targets.empty()
        ? read == expected["target"]
        : std::any_of(q.targets.begin(), q.targets.end(),
                      [&](const std::string& symbol) { return read == json::Value(symbol); });
    if (!asked) return "another output";
    for (const json::Value& row : expected["values"].items()) {
        const json::Value* value = value_of(answer, row.items()[0].as_string());
        if (!value || !same_value(*value, row.items()[1])) return "another value of " + row.items()[0].as_string();
    }
    return "";
}

// The values a reading's form holds for inputs of the question's own
// capability: all of them when the reading names it; when it names another,
// those of the inputs both capabilities have with the same symbol and the
// same meaning (a batch's mass, the time of a batch reaction), which a
// person would carry over as they stand.
json::Value placed_for(const pack::Package& package, const FreeQuestion& q, const json::Value& result) {
    json::Value placed = json::Value::object();
    if (!result["inputs"].is_object() || !result["capability"].is_string()) return placed;
    const bool own_form = result["capability"] == json::Value(q.key);
    const pack::Procedure* own = pack::find(package.procedures, q.key);
    const pack::Procedure* named = pack::find(package.procedures, result["capability"].as_string());
    if (!own_form && (!own || !named)) return placed;
    for (const auto& [name, value] : result["inputs"].members()) {
        if (value.is_null()) continue;
        bool shared = own_form;
        if (!own_form)
            for (const pack::InputSpec& input : own->inputs)
            for (const pack::InputSpec& other : named->inputs)
                shared = shared || (input.symbol == name && other.symbol == name && other.meaning == input.meaning);
        if (shared) placed.append(name, value);
    }
    return placed;
}

// The inputs of `off` that a reading's form holds anyway.
std::string placed_off(const pack::Package& package, const FreeQuestion& q, const json::Value& result) {
    std::string placed;
    const json::Value form = placed_for(package, q, result);
    for (const std::string& symbol : q.off)
        if (const json::Value* value = form.find(symbol))
            placed += (placed.empty() ? "" : ", ") + symbol + " = " + json::write(*value);
    return placed;
}

// Whether the form that a reading short of an answer fills holds only the
// question's values: completed with the structured request's other values,
// it gives the structured request's answer. A reading of another capability
// is held to the values of the inputs it shares with this one.
bool placed_values_hold(const pack::Package& package, const FreeQuestion& q, const json::Value& result,
                        std::string* shown = nullptr) {
    if (!q.inputs || result.find("answer")) return true;
    const json::Value form = placed_for(package, q, result);
    if (form.members().empty()) return true;
    const json::Value expected = solved(package, q.key, *q.inputs);
    if (expected["outcome"] != json::Value("SOLVED")) return true;
    json::Value completed = json::Value::object();
    for (const auto& [name, value] : q.inputs->members()) {
        const json::Value* placed = form.find(name);
        completed.append(name, placed ? *placed : value);
    }
    for (const auto& [name, value] : form.members())
        if (!q.inputs->find(name)) completed.append(name, value);
    const json::Value answer = solved(package, q.key, completed);
    bool same = answer["outcome"] == expected["outcome"];
    for (const json::Value& row : expected["values"].items()) {
        const json::Value* value = value_of(answer, row.items()[0].as_string());
        same = same && value && same_value(*value, row.items()[1]);
    }
    if (!same && shown)
        *shown = "placed in " + json::write(result["capability"]) + ": " + json::write(form) +
            "\ncompleted: " + json::write(answer);
    return same;
}

// Each question is asked once: an answer must be the structured request's,
// and a reading that stops short of an answer still fills the form, each
// value of which must be the question's, so that a person who completes the
// form gets the structured request's answer; a question that must not be
// answered leaves its "off" inputs empty.
TEST(FreeWording, NoWrongAnswerNoMisplacedValueAndNoLostCapability) {
    const pack::Package& package = lib::model();
    for (const std::string_view fixture : kFixtures) {
        SCOPED_TRACE(fixture);
        const std::vector<json::Value> lines = capability_test::json_lines(std::string(fixture));
        const std::vector<FreeQuestion> questions = questions_of(lines);
        ASSERT_GE(questions.size(), 150u);

        std::size_t answerable = 0;
        std::size_t right_capability = 0;
        std::size_t complete = 0;
        std::size_t refused_doubt = 0;
        std::size_t wrong = 0;
        std::size_t still_open = 0;
        for (const FreeQuestion& q : questions) {
            SCOPED_TRACE(q.question);
            const json::Value result = ask::ask(package, q.question);
            const bool named = result["capability"] == json::Value(q.key);
            const json::Value* answer = result.find("answer");
            if (q.open) {
                // A refusal is sound only when the form it fills holds the
                // question's values: a known misplaced value is marked too.
                const bool sound = (!q.reads || named) &&
                    (answer ? q.inputs && q.off.empty() &&
                             [&] {
                                 const json::Value expected = solved(package, q.key, *q.inputs);
                                 return wrong_in(q, result, *answer, expected).empty();
                             }()
                            : placed_values_hold(package, q, result) && placed_off(package, q, result).empty());
                EXPECT_FALSE(sound) << "reads soundly now: remove its \"open\" marker";
                ++still_open;
                continue;
            }
            if (q.reads) {
                EXPECT_TRUE(named) << json::write(result);
            }
            if (!q.inputs) {
                EXPECT_EQ(answer, nullptr) << "answered: " << json::write(result);
                if (answer) {
                    ++wrong;
                } else {
                    ++refused_doubt;
                    EXPECT_EQ(placed_off(package, q, result), "") << "another item's or case's values on the form";
                }
                continue;
            }
            ++answerable;
            const json::Value expected = solved(package, q.key, *q.inputs);
            if (expected["outcome"] != json::Value(q.outcome)) {
                ADD_FAILURE() << "the fixture's request: " << json::write(expected);
                continue;
            }
            for (const std::string& target : q.targets)
                EXPECT_NE(value_of(expected, target), nullptr) << "no output " << target;
            if (named) ++right_capability;
            if (!answer) {
                std::string shown;
                EXPECT_TRUE(placed_values_hold(package, q, result, &shown)) << shown;
                continue;
            }
            ++complete;
            const std::string why = wrong_in(q, result, *answer, expected);
            EXPECT_EQ(why, "") << "wrong answer: " << json::write(result) << "\nexpected: " << json::write(expected);
            if (!why.empty()) ++wrong;
        }
        std::printf("%.*s: %zu answerable questions; right capability at top 1: %zu (%.1f%%); complete readings: "
                    "%zu (%.1f%%); %zu questions to refuse, %zu refused; wrong answers: %zu; known and open: %zu\n",
                    static_cast<int>(fixture.size()), fixture.data(), answerable, right_capability,
                    100.0 * static_cast<double>(right_capability) / static_cast<double>(answerable), complete,
                    100.0 * static_cast<double>(complete) / static_cast<double>(answerable),
                    questions.size() - answerable, refused_doubt, wrong, still_open);
        EXPECT_EQ(wrong, 0u);
    }
}

// Every capability has questions of its own: at least one that states all of
// its inputs in the first set, and in the set written apart from the reader
// at least two, one of them answerable.
TEST(FreeWording, CoversEveryCapability) {
    const pack::Package& package = lib::model();
    const std::vector<json::Value> first_lines = capability_test::json_lines(std::string(kFixtures[0]));
    const std::vector<json::Value> unseen_lines = capability_test::json_lines(std::string(kFixtures[1]));
    const std::vector<FreeQuestion> first = questions_of(first_lines);
    const std::vector<FreeQuestion> unseen = questions_of(unseen_lines);
    for (const pack::Procedure& procedure : package.procedures) {
        SCOPED_TRACE(procedure.key);
        const auto of_key = [&](const FreeQuestion& q) { return q.key == procedure.key; };
        const auto answerable = [&](const FreeQuestion& q) { return q.key == procedure.key && q.inputs; };
        EXPECT_TRUE(std::any_of(first.begin(), first.end(), answerable));
        EXPECT_GE(std::count_if(unseen.begin(), unseen.end(), of_key), 2);
        EXPECT_TRUE(std::any_of(unseen.begin(), unseen.end(), answerable));
    }
}

} // namespace
