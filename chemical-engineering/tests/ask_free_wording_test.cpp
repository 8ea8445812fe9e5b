// Questions written freshly from the capability descriptions, in ordinary
// wording (data before or after the question, terse or verbose, SI and
// common non-SI units, percentages, lists, scientific notation). Each states
// every input of its capability; the fixture holds the capability, the
// outcome and the inputs as a structured request would give them.
//
// The reader may stay cautious and leave a reading incomplete, but it may
// never answer wrongly: every answer must be the one the structured request
// gives. Questions marked "reads" name their capability today and must keep
// doing so. A few questions ask for something the capability does not give
// or use a word the reader does not read; they must not be answered.
#include "olv/ask/ask.hpp"
#include "capability_request.hpp"
#include "olv/engine/engine.hpp"
#include "olv/model/lib.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct FreeQuestion {
    std::string question;
    std::string key;
    std::string outcome;
    const json::Value* inputs = nullptr; // none for a question that must not be answered
    bool reads = false;
};

std::vector<json::Value> fixture_lines() { return capability_test::json_lines("ask_free_wording.jsonl"); }

bool same_value(const json::Value& a, const json::Value& b) {
    if (a.is_null() || b.is_null()) return a.is_null() && b.is_null();
    const double x = a.as_double();
    const double y = b.as_double();
    return std::fabs(x - y) <= 1e-9 * std::max(std::fabs(x), std::fabs(y));
}

TEST(FreeWording, NoWrongAnswerAndNoLostCapability) {
    const pack::Package& package = lib::model();
    const std::vector<json::Value> lines = fixture_lines();
    std::vector<FreeQuestion> questions;
    for (const json::Value& line : lines)
        questions.push_back({line["q"].as_string(), line["key"].as_string(), line["outcome"].as_string(),
                             line.find("inputs"), line.find("reads") && line["reads"] == json::Value(true)});
    ASSERT_GE(questions.size(), 150u);

    std::size_t answerable = 0;
    std::size_t right_capability = 0;
    std::size_t complete = 0;
    std::size_t wrong = 0;
    for (const FreeQuestion& q : questions) {
        SCOPED_TRACE(q.question);
        const json::Value result = ask::ask(package, q.question);
        const bool named = result["capability"] == json::Value(q.key);
        const json::Value* answer = result.find("answer");
        if (q.reads) {
            EXPECT_TRUE(named) << json::write(result);
        }
        if (!q.inputs) {
            EXPECT_EQ(answer, nullptr) << "answered: " << json::write(result);
            if (answer) ++wrong;
            continue;
        }
        ++answerable;
        json::Value request = json::Value::object();
        request.append("key", json::Value(q.key));
        request.append("inputs", *q.inputs);
        const json::Value expected = engine::answer_json(engine::solve(package, request));
        if (expected["outcome"] != json::Value(q.outcome)) {
            ADD_FAILURE() << "the fixture's request: " << json::write(expected);
            continue;
        }
        if (named) ++right_capability;
        if (!answer) continue;
        ++complete;
        const bool right =
            named && (*answer)["outcome"] == expected["outcome"] && same_value((*answer)["value"], expected["value"]);
        EXPECT_TRUE(right) << "wrong answer: " << json::write(result) << "\nexpected: " << json::write(expected);
        if (!right) ++wrong;
    }
    std::printf("free wording: %zu answerable questions; right capability at top 1: %zu (%.1f%%); complete "
                "readings: %zu (%.1f%%); wrong answers: %zu\n",
                answerable, right_capability,
                100.0 * static_cast<double>(right_capability) / static_cast<double>(answerable), complete,
                100.0 * static_cast<double>(complete) / static_cast<double>(answerable), wrong);
    EXPECT_EQ(wrong, 0u);
}

// Every capability has at least one question of its own.
TEST(FreeWording, CoversEveryCapability) {
    const pack::Package& package = lib::model();
    const std::vector<json::Value> lines = fixture_lines();
    for (const pack::Procedure& procedure : package.procedures) {
        const bool asked = std::any_of(lines.begin(), lines.end(), [&](const json::Value& line) {
            return line["key"] == json::Value(procedure.key) && line.contains("inputs");
        });
        EXPECT_TRUE(asked) << procedure.key;
    }
}

} // namespace
