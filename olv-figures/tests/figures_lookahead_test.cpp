// Evaluations started ahead on the helper threads give exactly what the same
// evaluations in turn give, and leave the budget exactly as they would:
// checked against `figures::evaluate` over a table of request sequences in
// which evaluations run out of steps, the step allowance runs out, the
// point cap is reached, and the figure code asks for input sets that were
// not planned, in another order, or twice.
#include "olv/figures/figures.hpp"
#include "olv/figures/figures/lookahead.hpp"

#include "olv/runtime/py/value.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using engine::InputValue;
using engine::ProcedureOutcome;

figures::Clock::time_point still() { return figures::Clock::time_point{}; }

// The planner tests' package; every run of the body costs `a` x 200000
// steps, taken one by one: long enough for the helpers to be woken.
pack::Package step_package() {
    std::ifstream file(std::string(OLV_TEST_DATA) + "/figures_model.json");
    std::stringstream text;
    text << file.rdbuf();
    auto loaded = pack::load(text.str());
    if (!loaded) throw std::runtime_error("figures_model.json: " + loaded.error());
    pack::Package package = std::move(*loaded);
    package.dispatch = [](std::string_view, const engine::ProcedureArgs& args) -> ProcedureOutcome {
        double a = 1;
        if (auto it = args.find("a"); it != args.end() && it->second.is<coerce::Arg::Number>())
            a = it->second.as<coerce::Arg::Number>().value;
        for (auto n = static_cast<std::uint64_t>(a * 200000); n > 0; --n)
            if (!py::count_step()) return ProcedureOutcome::InternalError{};
        return ProcedureOutcome::Solved{{{"y", json::Value(a * a)},
                                         {"z", json::Value(a)},
                                         {"regime", json::Value(a < 2 ? "low" : "high")},
                                         {"m", json::Value(a)}},
                                        0.0};
    };
    return package;
}

engine::InputPairs length(double a) {
    return {{"a", InputValue(InputValue::Str{std::to_string(a) + " m"})}, {"b", InputValue(InputValue::Str{"1"})}};
}

struct Sequence {
    const char* name;
    std::uint64_t limit; // the request's point limit
    std::vector<double> planned; // the lengths started ahead
    std::vector<double> asked; // the lengths then asked for, in order
};

// With one evaluation measured at 300000 steps: the limit 12 allows 5.4
// million steps, at most 675000 per evaluation (a length of 4 takes 800000).
const Sequence sequences[] = {
    {"AllWithinTheirLimits", 400, {1, 2, 3, 1.5, 2.5}, {1, 2, 3, 1.5, 2.5}},
    {"SomeRunOutOfStepsThenTheAllowanceAndThePointsRunOut",
     12,
     {1, 2, 4, 1, 2, 3, 1, 2, 3, 3, 1, 2, 1, 2},
     {1, 2, 4, 1, 2, 3, 1, 2, 3, 3, 1, 2, 1, 2}},
    {"AskedInAnotherOrderUnplannedOrTwice",
     12,
     {3, 2, 1, 4, 2.5, 0.5},
     {1, 1.25, 2, 3, 4, 2, 0.5, 3, 3, 1, 2, 3, 3, 1}},
};

class Lookahead : public testing::TestWithParam<Sequence> {};

TEST_P(Lookahead, GivesAndChargesWhatEvaluatingInTurnDoes) {
    const Sequence& sequence = GetParam();
    const pack::Package package = step_package();
    auto fresh = [&] {
        figures::FigureBudget b =
            figures::make_budget(package, "fig_line", std::nullopt, sequence.limit, std::nullopt, &still);
        b.measured = 300000;
        return b;
    };
    figures::FigureBudget in_turn = fresh();
    figures::FigureBudget ahead = fresh();
    std::vector<engine::InputPairs> planned;
    for (double a : sequence.planned) planned.push_back(length(a));
    figures::Lookahead lookahead(ahead, std::move(planned));

    bool any_exceeded = false, any_refused = false;
    for (std::size_t i = 0; i < sequence.asked.size(); ++i) {
        SCOPED_TRACE("request " + std::to_string(i) + ", a = " + std::to_string(sequence.asked[i]));
        const std::uint64_t points_before = in_turn.points;
        const auto expected = figures::evaluate(in_turn, length(sequence.asked[i]));
        const auto got = lookahead.evaluate(ahead, length(sequence.asked[i]));
        any_exceeded = any_exceeded || in_turn.exceeded;
        any_refused = any_refused || in_turn.points == points_before;
        ASSERT_EQ(got.has_value(), expected.has_value());
        if (expected) {
            EXPECT_EQ(engine::answer_text(*got), engine::answer_text(*expected));
        }
        EXPECT_EQ(ahead.points, in_turn.points);
        EXPECT_EQ(ahead.work_used, in_turn.work_used);
        EXPECT_EQ(ahead.work_total, in_turn.work_total);
        EXPECT_EQ(ahead.work_count, in_turn.work_count);
        EXPECT_EQ(ahead.exceeded, in_turn.exceeded);
        EXPECT_EQ(py::work_budget().limit, std::numeric_limits<std::uint64_t>::max());
    }
    // The table's sequences reach what they are named for.
    if (sequence.limit == 12) {
        EXPECT_TRUE(any_exceeded);
        EXPECT_TRUE(any_refused);
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, Lookahead, testing::ValuesIn(sequences),
                         [](const testing::TestParamInfo<Sequence>& info) { return std::string(info.param.name); });

} // namespace
