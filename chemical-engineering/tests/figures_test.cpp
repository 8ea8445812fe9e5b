// Figures of the real model: the worked examples of a few capabilities with
// different kinds of input (numbers, a choice, an integer, a vector and a
// matrix, a text) get well-formed figure documents with the expected ids and
// texts, the same text on every run, and stay within their point budget.
#include "olv/figures/figures.hpp"

#include "olv/engine/engine.hpp"
#include "olv/model/lib.hpp"
#include "olv/runtime/py/value.hpp"

#include "../../olv-figures/tests/figures_svg_check.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::InputValue;

// The clock stands still, so the 250 ms never run out and every run makes
// the same figures; the point and step allowances still bound the work.
figures::Clock::time_point frozen_now() { return figures::Clock::time_point{}; }

struct Example {
    const char* key;
    std::vector<std::pair<const char*, const char*>> inputs; // value texts as a form writes them
};

// A form writes a number input with the SI unit of its kind.
engine::InputPairs request_inputs(const Example& example) {
    const pack::Package& package = lib::model();
    const pack::Procedure* procedure = pack::find(package.procedures, example.key);
    engine::InputPairs pairs;
    for (auto [symbol, text] : example.inputs) {
        std::string value = text;
        for (const pack::InputSpec& spec : procedure->inputs) {
            if (spec.symbol != symbol || !(spec.type.empty() || spec.type == "number")) continue;
            std::string unit = engine::unit_of_kind(package, spec.kind);
            if (!unit.empty() && unit != "1") value += " " + unit;
        }
        pairs.emplace_back(symbol, InputValue(InputValue::Str{value}));
    }
    return pairs;
}

const std::vector<Example>& examples() {
    static const std::vector<Example> list = {
        {"chemeng_absorber_transfer_units",
         {{"y1", "0.02"}, {"y2", "0.001"}, {"x2", "0"}, {"m", "1.2"}, {"A", "1.5"}, {"HOG", "0.6"}}},
        {"chemeng_adiabatic_flame_temperature", {{"fuel", "CH4"}, {"excess_air", "0"}, {"T_in", "300"}}},
        {"chemeng_countercurrent_extraction",
         {{"F", "100"}, {"S", "80"}, {"K", "1.5"}, {"N", "4"}, {"XF", "0.1"}, {"YS", "0"}}},
        {"chemeng_blending_flows", {{"W", "0.9 0.1; 0.2 0.8"}, {"p", "0.5, 0.5"}, {"P", "100"}}},
        {"chemeng_combustion_flue_gas", {{"fuel", "CH4"}, {"excess_air", "0.2"}}},
        {"chemeng_binary_minimum_reflux", {{"alpha", "2.5"}, {"zF", "0.5"}, {"xD", "0.95"}, {"q", "1"}}},
    };
    return list;
}

std::vector<figures::Figure> draw(const Example& example, std::optional<std::uint64_t> budget) {
    return figures::figures(lib::model(), example.key, request_inputs(example), std::nullopt, budget, std::nullopt,
                            std::nullopt, &frozen_now);
}

std::string dashed(std::string key) {
    std::replace(key.begin(), key.end(), '_', '-');
    return key;
}

class RealModelFigures : public testing::TestWithParam<Example> {};

TEST_P(RealModelFigures, WorkedExampleGivesWellFormedFigures) {
    const Example& example = GetParam();
    ASSERT_EQ(engine::solve(lib::model(), example.key, request_inputs(example), std::nullopt).outcome,
              engine::Outcome::solved);
    auto list = draw(example, 60);
    ASSERT_FALSE(list.empty()) << example.key;
    ASSERT_LE(list.size(), 4u);
    std::string key = dashed(example.key);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const figures::Figure& figure = list[i];
        std::string n = std::to_string(i + 1);
        SCOPED_TRACE(figure.title);
        EXPECT_EQ(svg_check::figure_problem(figure.svg), "");
        EXPECT_EQ(figure.slug, key + "-live-" + n);
        EXPECT_NE(figure.svg.find("aria-labelledby=\"olvr-" + key + "-" + n + "-t\""), std::string::npos);
        EXPECT_EQ(figure.svg.find("CLIPID"), std::string::npos);
        EXPECT_FALSE(figure.title.empty());
        // Every caption ends with the note of the request's inputs.
        EXPECT_NE(figure.caption.find(" Your inputs: "), std::string::npos);
        EXPECT_EQ(figure.caption.back(), '.');
        auto parsed = svg_check::parse(figure.svg);
        ASSERT_TRUE(parsed.root);
        EXPECT_EQ(parsed.root->children[1].text, figure.title);
        EXPECT_EQ(parsed.root->children[2].text, figure.caption);
    }
}

TEST_P(RealModelFigures, SameRequestGivesTheSameFigures) {
    const Example& example = GetParam();
    auto first = draw(example, 40);
    auto second = draw(example, 40);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].svg, second[i].svg);
        EXPECT_EQ(first[i].caption, second[i].caption);
    }
}

TEST_P(RealModelFigures, PointBudgetBoundsTheEvaluations) {
    // Each evaluation of the capability runs the procedure body twice (the
    // self-check), so the dispatcher count of one solve tells the cost; the
    // figure calls may not solve more often than the budget allows plus the
    // one measuring solve.
    const Example& example = GetParam();
    for (std::uint64_t budget : {1u, 5u, 12u}) {
        py::WorkBudget& work = py::work_budget();
        std::uint64_t before = work.steps;
        auto list = draw(example, budget);
        std::uint64_t spent = work.steps - before;
        std::uint64_t one_before = work.steps;
        (void)engine::solve(lib::model(), example.key, request_inputs(example), std::nullopt);
        std::uint64_t one = std::max<std::uint64_t>(work.steps - one_before, 1);
        // The measuring solve plus at most `budget` limited ones, each within
        // its step allowance (1.5 times a measured solve, at least 2000 steps,
        // or an eighth of the whole allowance).
        std::uint64_t measured = std::max<std::uint64_t>(one, 2000);
        std::uint64_t allowance = measured * budget * 3 / 2;
        EXPECT_LE(spent, measured + allowance + measured) << example.key << " budget " << budget;
        EXPECT_EQ(work.limit, std::numeric_limits<std::uint64_t>::max());
        EXPECT_FALSE(work.exceeded);
        EXPECT_LE(list.size(), 4u);
    }
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, RealModelFigures, testing::ValuesIn(examples()),
                         [](const testing::TestParamInfo<Example>& info) {
                             return std::string(info.param.key).substr(8);
                         });

TEST(RealModelFigures, SweepOfTheAbsorberFollowsItsPrimaryOutput) {
    auto list = draw(examples()[0], std::nullopt);
    ASSERT_FALSE(list.empty());
    // The best target is swept first; its title names the transfer units.
    EXPECT_NE(list[0].title.find(" as "), std::string::npos) << list[0].title;
    EXPECT_NE(list[0].title.find(" varies"), std::string::npos) << list[0].title;
    EXPECT_NE(list[0].caption.find("solutions)."), std::string::npos) << list[0].caption;
    EXPECT_NE(list[0].svg.find("<path class=\"olvp-c\""), std::string::npos);
}

TEST(RealModelFigures, ChoiceInputGetsBarsForEveryFuel) {
    auto list = draw(examples()[1], std::nullopt);
    bool found = false;
    for (const auto& figure : list)
        if (figure.title.find("for each choice of") != std::string::npos) {
            found = true;
            EXPECT_NE(figure.caption.find("(highlighted: your choice)"), std::string::npos);
            EXPECT_NE(figure.svg.find("class=\"olvp-b\""), std::string::npos);
        }
    EXPECT_TRUE(found);
}

} // namespace
