// The figure planner, the sweep figure and the shared evaluation budget on a
// small package whose dispatcher is scripted by each test: which inputs are
// varied and how, what a sweep leaves out and says so, how the point, step
// and time allowances bound the work, and that every document is well formed.
#include "olv/figures/figures.hpp"
#include "olv/figures/workers.hpp"

#include "olv/runtime/py/value.hpp"

#include "figures_svg_check.hpp"
#include "figures_test_package.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <chrono>
#include <functional>
#include <limits>
#include <sstream>

namespace {

using coerce::Arg;
using engine::InputValue;
using engine::ProcedureOutcome;

// The value `py::work_budget().limit` must hold whenever no evaluation is running. Tests compare
// against it after a sweep or an evaluation to see that the step limit was lifted again.
constexpr std::uint64_t no_limit = std::numeric_limits<std::uint64_t>::max();

// A clock the tests move by hand.
figures::Clock::time_point fake_time{};
// Budgets take the clock as a plain function pointer, so the time has to live in a global. The
// fixture's constructor sets it back to zero, otherwise a test that moves the clock would change
// the start time of the next one.
figures::Clock::time_point fake_now() { return fake_time; }

// A clock that stands still until its `jump_at`-th reading and has then
// passed the whole time allowance: the time runs out between any two looks
// at it, as on a busy machine.
int readings = 0, jump_at = 0;
// Each call counts as a reading, so `readings` must be set back to 0 before a run. With `jump_at`
// 3 the first two readings give 0 ms and the third and later ones 300 ms, which is past the 250 ms
// the figures may take. With `jump_at` 1 the very first reading is already 300 ms, so no time
// passes between readings at all.
figures::Clock::time_point jumping_now() {
    return figures::Clock::time_point{} + std::chrono::milliseconds(++readings >= jump_at ? 300 : 0);
}

// The model is read once and shared. The fixture takes its own copy before it replaces `dispatch`,
// so one test's script never reaches another test's package.
const pack::Package& loaded_package() {
    static const pack::Package package = figures_test::load_package("figures_model.json");
    return package;
}

// Reads an argument as a double whether the engine bound it as a number or an integer. A missing
// argument or one of another kind gives `otherwise`, so a script can name inputs the request left
// out.
double number(const engine::ProcedureArgs& args, std::string_view symbol, double otherwise) {
    auto it = args.find(symbol);
    if (it == args.end()) return otherwise;
    if (it->second.is<Arg::Number>()) return it->second.as<Arg::Number>().value;
    if (it->second.is<Arg::Integer>()) return static_cast<double>(it->second.as<Arg::Integer>().value);
    return otherwise;
}

// Booleans come back as "true" or "false". A missing argument or a numeric one gives an empty
// string, so a comparison such as `text(args, "mode") == "down"` is simply false when no mode was
// entered.
std::string text(const engine::ProcedureArgs& args, std::string_view symbol) {
    auto it = args.find(symbol);
    if (it == args.end()) return {};
    if (it->second.is<Arg::Text>()) return it->second.as<Arg::Text>().value;
    if (it->second.is<Arg::Boolean>()) return it->second.as<Arg::Boolean>().value ? "true" : "false";
    return {};
}

// Builds a solved answer with the four outputs in a fixed order. `y` and `z` are the numbers the
// tests track as series, and `regime` is the text that shading and grids sort by.
ProcedureOutcome outputs(double y, double z, std::string regime, double m) {
    return ProcedureOutcome::Solved{{{"y", json::Value(y)},
                                     {"z", json::Value(z)},
                                     {"regime", json::Value(regime)},
                                     {"m", json::Value(m)}},
                                    0.0};
}

class FiguresTest : public testing::Test {
protected:
    // The package is copied from the shared one and its dispatcher captures `this`. It therefore
    // reads `script` and `steps_per_call` afresh at each call, which lets a test change either one
    // between evaluations, but a copy of this package must not outlive the fixture.
    FiguresTest() : package(loaded_package()) {
        fake_time = figures::Clock::time_point{};
        package.dispatch = [this](std::string_view key, const engine::ProcedureArgs& args) -> ProcedureOutcome {
            // Counts runs of the body, not evaluations: one evaluation may run the body twice, as
            // the measuring test below shows. Compare it before and after a call rather than with
            // a fixed number.
            ++calls;
            // Charges the scripted cost before the script runs. `count_step` returns false once
            // the step limit is reached, and the body must then give up at once, as real figure
            // work would. A `steps_per_call` of 0 leaves all counting to the script.
            for (std::uint64_t i = 0; i < steps_per_call; ++i)
                if (!py::count_step()) return ProcedureOutcome::InternalError{};
            // This capability has the single output `c` and bypasses `script`, so tests that
            // replace the script do not affect it.
            if (key == "fig_none") return ProcedureOutcome::Solved{{{"c", json::Value(1.0)}}, 0.0};
            return script(args);
        };
    }

    // By default y = a b (times 2 for "down"), z = 1.5 y, regime by a.
    std::function<ProcedureOutcome(const engine::ProcedureArgs&)> script = [](const engine::ProcedureArgs& args) {
        // Absent inputs count as 1. For example a = 2 and b = 3 give y = 6 and z = 9, or y = 12
        // and z = 18 with mode "down". The regime turns "high" only above 2, so the usual a = 2 is
        // still "low".
        double a = number(args, "a", 1), b = number(args, "b", 1);
        double y = a * b * (text(args, "mode") == "down" ? 2 : 1);
        return outputs(y, 1.5 * y, a > 2 ? "high" : "low", a);
    };

    // Every value is passed as the string a user would type, numbers and units included. The order
    // is kept, since the captions list the inputs in the order they were entered.
    engine::InputPairs inputs(std::vector<std::pair<std::string, std::string>> texts) {
        engine::InputPairs pairs;
        for (auto& [name, value] : texts) pairs.emplace_back(name, InputValue(InputValue::Str{value}));
        return pairs;
    }

    // Runs the whole planner without a ready base answer, so the planner solves the entered inputs
    // itself and that run shows up in `calls`. The clock stands still unless the test moves
    // `fake_time`.
    std::vector<figures::Figure> plan(const engine::InputPairs& in, std::optional<std::uint64_t> budget = std::nullopt,
                                      std::string key = "fig_line") {
        return figures::figures(package, key, in, std::nullopt, budget, std::nullopt, std::nullopt, &fake_now);
    }

    // The first evaluation on a fresh budget is the measuring one, which sets `measured` and is
    // left out of `work_count`. Tests that are not about measuring set `measured` themselves,
    // mostly to 2000, so that their first evaluation is already an ordinary, bounded one.
    figures::FigureBudget budget(std::optional<std::uint64_t> points = std::nullopt) {
        return figures::make_budget(package, "fig_line", std::nullopt, points, std::nullopt, &fake_now);
    }

    // The context of a request as the planner would build it, for calling
    // the sweep directly.
    figures::FigureContext context_for(const engine::InputPairs& in) {
        // Solves the base answer with whatever script is set at the time of the call, outside any
        // budget. Order matters in the tests: a script set afterwards changes the sweep's
        // evaluations but not the base point, and a script that records its calls also records
        // this solve if it was set before.
        figures::FigureContext context;
        auto answer = engine::solve(package, "fig_line", in, std::nullopt);
        EXPECT_EQ(answer.outcome, engine::Outcome::solved);
        context.values = figures::answer_values(package, "fig_line", answer);
        context.tracked = {{"y", std::nullopt}};
        context.heading = "y = 2 W";
        context.inputs = in;
        return context;
    }

    // `value` must equal the length given to `context_for`, because the sweep puts the base answer
    // at that place without solving it again. The bounds and the category keep their defaults, and
    // the tests override them where they matter.
    figures::SweepTarget target_a(double value) {
        figures::SweepTarget t;
        t.name = "a";
        t.label = "Pipe length";
        t.written_unit = "m";
        t.display_unit = "m";
        t.value = value;
        t.tracked = {{"y", std::nullopt}};
        return t;
    }

    pack::Package package;
    std::uint64_t steps_per_call = 10;
    int calls = 0;
    // The scripted dispatcher records every call, on this thread: nothing is
    // evaluated ahead on other threads.
    workers::WithoutHelpers alone;
};

// --- the budget -----------------------------------------------------------

TEST_F(FiguresTest, PointLimitComesFromTheRequestClamped) {
    // A limit of 0 is raised to 1, one above 400 is cut to 400, and a request without a limit gets
    // 400.
    struct Row {
        std::optional<std::uint64_t> given;
        std::uint64_t limit;
    };
    for (Row row : {Row{0, 1}, Row{1, 1}, Row{15, 15}, Row{400, 400}, Row{1000, 400}, Row{std::nullopt, 400}})
        EXPECT_EQ(budget(row.given).limit, row.limit);
    auto b = budget(10);
    b.ms = 5.0;
    // One step below the threshold the request's own limit of 10 still holds. At 20000 measured
    // steps, with `ms` given, the cap becomes 400 even though the request asked for 10.
    b.measured = 19999;
    EXPECT_EQ(figures::point_cap(b), 10u);
    b.measured = 20000;
    EXPECT_EQ(figures::point_cap(b), 400u); // a costly capability with "ms" may use all 400
}

TEST_F(FiguresTest, WorkAllowanceFollowsMsOrTheLimit) {
    struct Row {
        std::optional<double> ms;
        std::uint64_t measured;
        std::uint64_t limit;
        std::uint64_t allowance;
    };
    // Without `ms` the allowance is one and a half times limit times measured steps: 400 x 10000 x
    // 1.5 = 6000000. The rows with `ms` fit 450 / ms evaluations, held between 0 and 400: 1.5
    // gives 300 evaluations or 3000000 steps, 900 gives half an evaluation or 5000, 0 gives the
    // full 400 and a negative value none. The last row would overflow 64 bits when multiplied and
    // must give a large number, not a wrapped one.
    for (Row row : {Row{0.0, 10000, 400, 4000000}, Row{1.5, 10000, 400, 3000000}, Row{900.0, 10000, 400, 5000},
                    Row{std::nullopt, 10000, 400, 6000000}, Row{-1.0, 10000, 400, 0},
                    Row{std::nullopt, no_limit / 2, 400, (no_limit) / 2}}) {
        auto b = budget(row.limit);
        b.ms = row.ms;
        b.measured = row.measured;
        EXPECT_EQ(figures::work_allowance(b), row.allowance);
    }
}

TEST_F(FiguresTest, PointsBudgetShrinksWithTimeAndStopsAt250Ms) {
    auto b = budget();
    b.points = 5;
    fake_time += std::chrono::milliseconds(100);
    // 150 / 20 is 7.5 and is rounded down. The time is the tighter bound here, since 395 of the
    // 400 points are still unspent.
    EXPECT_EQ(figures::points_budget(b), 7u); // 150 ms left at 20 ms a point
    fake_time += std::chrono::milliseconds(150);
    EXPECT_EQ(figures::points_budget(b), 0u);
    int before = calls;
    EXPECT_FALSE(figures::evaluate(b, inputs({{"a", "2 m"}})));
    EXPECT_EQ(calls, before); // refused without solving
    EXPECT_EQ(b.points, 5u);
    // A clock that reads earlier than the start counts as no time.
    fake_time = figures::Clock::time_point{} - std::chrono::seconds(1);
    EXPECT_EQ(figures::elapsed_us(b), 0u);
}

TEST_F(FiguresTest, MeasuringEvaluationRecordsAtLeast2000Steps) {
    auto b = budget();
    // The 60 steps really taken lie below the floor, so both `measured` and `work_used` record
    // 2000. Without a floor a very cheap capability would get an allowance too small for slightly
    // dearer inputs. The point is still charged.
    steps_per_call = 30; // two runs of the body: 60 steps
    ASSERT_TRUE(figures::evaluate(b, inputs({{"a", "2 m"}})));
    EXPECT_EQ(b.measured, 2000u);
    EXPECT_EQ(b.work_used, 2000u);
    EXPECT_EQ(b.work_count, 0u);
    EXPECT_EQ(b.points, 1u);
}

TEST_F(FiguresTest, RefusedAnswerCountsAPointAndItsSteps) {
    auto b = budget();
    // Skips the measuring stage, so this evaluation is counted in `work_count`. `exceeded` staying
    // false is what tells a refused input from one that ran out of steps, and the sweep captions
    // word the two cases differently.
    b.measured = 2000;
    auto none = figures::evaluate(b, inputs({{"a", "hot"}})); // unreadable length: INVALID_INPUT
    EXPECT_FALSE(none);
    EXPECT_FALSE(b.exceeded);
    EXPECT_EQ(b.points, 1u);
    EXPECT_EQ(b.work_count, 1u);
}

TEST_F(FiguresTest, EvaluationOverItsStepLimitIsDiscardedAndTheLimitLifted) {
    // Two points leave room for exactly the two evaluations below: the one that is cut off and the
    // one that must succeed after it.
    auto b = budget(2);
    b.measured = 2000; // allowance 6000, each evaluation at most 3000 steps
    steps_per_call = 5000;
    EXPECT_FALSE(figures::evaluate(b, inputs({{"a", "2 m"}})));
    EXPECT_TRUE(b.exceeded);
    // The body wants 5000 steps and is stopped at its limit of 3000. The steps stay charged
    // although the answer is thrown away. The limit itself sits in state shared with all other
    // solving on this thread, so leaving it in place would cut short later work that has nothing
    // to do with figures.
    EXPECT_GE(b.work_used, 3000u);
    EXPECT_EQ(py::work_budget().limit, no_limit);
    EXPECT_FALSE(py::work_budget().exceeded);
    // The next one starts with the flag cleared.
    steps_per_call = 10;
    EXPECT_TRUE(figures::evaluate(b, inputs({{"a", "2 m"}})));
    EXPECT_FALSE(b.exceeded);
    EXPECT_EQ(py::work_budget().limit, no_limit);
}

// --- changed inputs and answer readers -----------------------------------

TEST_F(FiguresTest, TargetValuesAreWrittenAsTheInputExpects) {
    auto in = inputs({{"a", "1 m"}, {"W", "x"}, {"t", "abc 12 def"}});
    // Five values in two columns make a short last row, which must be written as it is and not
    // padded. The vector target reuses the same values with `in_matrix` off, which changes the
    // separators to commas.
    figures::SweepTarget matrix;
    matrix.kind = figures::SweepTarget::Kind::Entry;
    matrix.name = "W";
    matrix.in_matrix = true;
    matrix.columns = 2;
    matrix.values = {1, 2, 3, 4, 5};
    matrix.entry = 0;
    figures::SweepTarget vector = matrix;
    vector.in_matrix = false;
    vector.entry = 4;
    figures::SweepTarget integer;
    integer.name = "a";
    integer.integer = true;
    figures::SweepTarget plain = integer;
    plain.integer = false;
    plain.written_unit = "K";
    figures::SweepTarget bare = plain;
    bare.written_unit.clear();
    figures::SweepTarget in_text;
    in_text.name = "t";
    in_text.in_text = true;
    in_text.text = "abc 12 def";
    // The span is half open: positions 4 and 5 hold "12" and position 6 is the blank after it.
    // Only these characters are replaced, so 7.6, rounded to 8, gives "abc 8 def".
    in_text.span_begin = 4;
    in_text.span_end = 6;
    struct Row {
        const figures::SweepTarget* target;
        double x;
        const char* name;
        const char* text;
    };
    // Integers round halves away from zero (2.5 to 3, -2.5 to -3) and a NaN becomes 0. Other
    // numbers keep a decimal point, so 300 is written "300.0 K".
    for (Row row :
         {Row{&matrix, 1, "W", "1.0 2.0; 3.0 4.0; 5.0"}, Row{&vector, 0.00001, "W", "1.0, 2.0, 3.0, 4.0, 1e-05"},
          Row{&integer, 2.5, "a", "3"}, Row{&integer, -2.5, "a", "-3"}, Row{&integer, NAN, "a", "0"},
          Row{&plain, 300, "a", "300.0 K"}, Row{&bare, 0.5, "a", "0.5"}, Row{&in_text, 7.6, "t", "abc 8 def"}}) {
        // Changing one input must leave the number, the order and the values of the others alone,
        // since the sweep promises every other input as entered.
        auto changed = figures::with_target_value(in, *row.target, row.x);
        ASSERT_EQ(changed.size(), in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            if (changed[i].first == row.name)
                EXPECT_EQ(changed[i].second, InputValue(InputValue::Str{row.text})) << row.text;
            else EXPECT_EQ(changed[i].second, in[i].second);
        }
    }
}

TEST_F(FiguresTest, TrackedNumbersAndNumberLists) {
    // The name `v` appears twice to show that the first record wins, and `s` holds digits in a
    // JSON string, which does not count as a number.
    std::vector<figures::AnswerValue> values = {{"x", "", "", *json::parse("[1, 2, 3]")},
                                                {"s", "", "", json::Value("1.5")},
                                                {"v", "m", "", json::Value(2.5)},
                                                {"v", "m", "", json::Value(9.0)}};
    EXPECT_EQ(figures::tracked_number(values, {"x", 2}), 3.0);
    EXPECT_EQ(figures::tracked_number(values, {"x", 3}), std::nullopt);
    EXPECT_EQ(figures::tracked_number(values, {"s", std::nullopt}), std::nullopt); // a JSON string
    EXPECT_EQ(figures::tracked_number(values, {"v", std::nullopt}), 2.5); // the first record only
    EXPECT_EQ(figures::tracked_number(values, {"q", std::nullopt}), std::nullopt);
    EXPECT_FALSE(figures::number_list(json::parse(R"([1, "2"])")->items()));
    // 1e400 is too large for a double. The whole list is refused rather than carrying an infinity
    // into the axis scaling. An empty list, by contrast, is a valid list without entries.
    EXPECT_FALSE(figures::number_list(json::parse("[1, 1e400]")->items()));
    EXPECT_EQ(figures::number_list(json::parse("[]")->items()), std::vector<double>{});
}

TEST_F(FiguresTest, TargetsThatNameGraphNodesAreNotVaried) {
    std::vector<figures::InputInfo> infos(3);
    infos[0].symbol = "n";
    infos[0].type = "number";
    infos[1].symbol = "k";
    infos[1].type = "integer";
    infos[2].symbol = "x";
    infos[2].type = "vector";
    // A node named "3" makes the value 3 look like a reference to that node, so a number or vector
    // input holding it is left alone. 3.5 and 4 match no node and may vary. An input declared as
    // integer is varied even at 3, and so is a name that is not among the infos.
    std::vector<std::string> nodes = {"A", "3"};
    figures::SweepTarget t;
    struct Row {
        const char* name;
        double value;
        bool varies;
    };
    for (Row row : {Row{"n", 3, false}, Row{"n", 3.5, true}, Row{"n", 4, true}, Row{"k", 3, true}, Row{"x", 3, false},
                    Row{"unknown", 3, true}, Row{"n", NAN, true}}) {
        t.name = row.name;
        t.value = row.value;
        EXPECT_EQ(figures::may_vary(nodes, infos, t), row.varies) << row.name << " " << row.value;
    }
}

// --- the sweep ------------------------------------------------------------

TEST_F(FiguresTest, SweepNeedsThreeValidPointsUnlessDiscrete) {
    auto in = inputs({{"a", "2 m"}});
    auto context = context_for(in);
    // Only a within 0.01 of 2 answers: the base point and nothing else, even
    // after the second round.
    script = [](const engine::ProcedureArgs& args) -> ProcedureOutcome {
        double a = number(args, "a", 1);
        if (std::fabs(a - 2) > 0.01) return ProcedureOutcome::InvalidInput{"out of range"};
        return outputs(a, a, "low", a);
    };
    auto b = budget();
    b.measured = 2000;
    EXPECT_FALSE(figures::sweep(b, context, target_a(2), 9));

    // An integer target with exactly 2 valid samples draws.
    auto integer = target_a(2);
    integer.integer = true;
    integer.written_unit.clear();
    // Of the whole numbers only 2 and 3 lie inside 1.5 to 3.5. The base answer, solved earlier
    // with the default script, has y = 2 x 1 = 2, which agrees with this script at a = 2.
    script = [](const engine::ProcedureArgs& args) -> ProcedureOutcome {
        double a = number(args, "a", 1);
        if (a < 1.5 || a > 3.5) return ProcedureOutcome::InvalidInput{"out of range"};
        return outputs(a, a, "low", a);
    };
    auto b2 = budget();
    b2.measured = 2000;
    auto parts = figures::sweep(b2, context, integer, 9);
    ASSERT_TRUE(parts);
    EXPECT_NE(parts->caption.find("(2 solutions)"), std::string::npos) << parts->caption;
}

TEST_F(FiguresTest, FlatResultWithoutVaryingTextGivesNoSweep) {
    auto context = context_for(inputs({{"a", "2 m"}}));
    // These are the values the default script gave the base answer at a = 2 (y = 2, z = 3, "low").
    // Another y here would differ from the base point and the curve would no longer be flat.
    script = [](const engine::ProcedureArgs&) { return outputs(2, 3, "low", 1); };
    auto b = budget();
    b.measured = 2000;
    EXPECT_FALSE(figures::sweep(b, context, target_a(2), 9));
}

TEST_F(FiguresTest, SweepShadesByATextOutputWithTwoToFourValues) {
    for (int distinct : {2, 5}) {
        script = [distinct](const engine::ProcedureArgs& args) {
            double a = number(args, "a", 1);
            // Splits 0 to 3.5 into equal buckets. With two of them the border is 1.75, so the
            // regimes are r0 and r1; `min` keeps a = 3.5 itself, which would compute as bucket 2,
            // in the last one. With five the sweep is still drawn, but without shading.
            int bucket = std::min(static_cast<int>(a / 3.5 * distinct), distinct - 1);
            return outputs(a, a, "r" + std::to_string(bucket), a);
        };
        auto context = context_for(inputs({{"a", "2 m"}}));
        auto t = target_a(2);
        t.text_output = "regime";
        auto b = budget();
        b.measured = 2000;
        auto parts = figures::sweep(b, context, t, 21);
        ASSERT_TRUE(parts);
        bool shaded = parts->caption.find(" Shaded by flow regime: r0, r1.") != std::string::npos;
        EXPECT_EQ(shaded, distinct == 2) << parts->caption;
        EXPECT_EQ(parts->body.find("class=\"olvp-s\"") != std::string::npos, distinct == 2);
    }
}

TEST_F(FiguresTest, SweepCaptionCountsPointsWithoutAnswerInsideTheRange) {
    // 21 candidates from 0.5 to 3.5 in steps of 0.15; the three highest
    // (3.2, 3.35, 3.5) and none of the others fail.
    script = [](const engine::ProcedureArgs& args) -> ProcedureOutcome {
        double a = number(args, "a", 1);
        if (a > 3.1) return ProcedureOutcome::InvalidInput{"too long"};
        return outputs(a * a, a, "low", a);
    };
    // Solved after the script is set, so the base answer y = 4 lies on the curve a * a. With the
    // default script it would be 2.
    auto context = context_for(inputs({{"a", "2 m"}}));
    auto b = budget();
    b.measured = 2000;
    auto parts = figures::sweep(b, context, target_a(2), 21);
    ASSERT_TRUE(parts);
    // The failures lie above the last valid sample, outside the drawn range.
    EXPECT_EQ(parts->caption.find("admit no answer"), std::string::npos) << parts->caption;

    script = [](const engine::ProcedureArgs& args) -> ProcedureOutcome {
        double a = number(args, "a", 1);
        // This gap has valid samples on both sides, so the failures fall inside the drawn range
        // and the caption has to count them.
        if (a > 0.9 && a < 1.3) return ProcedureOutcome::InvalidInput{"gap"};
        return outputs(a * a, a, "low", a);
    };
    context = context_for(inputs({{"a", "2 m"}}));
    auto b2 = budget();
    b2.measured = 2000;
    // Candidates 0.5, 0.65, ..., 3.5: 0.95, 1.1 and 1.25 fail.
    parts = figures::sweep(b2, context, target_a(2), 21);
    ASSERT_TRUE(parts);
    EXPECT_NE(parts->caption.find(" Values in this range where the inputs admit no answer (3 of 21) are left out."),
              std::string::npos)
        << parts->caption;
    EXPECT_NE(parts->caption.find(" Marked: your a = 2 m gives y = 4."), std::string::npos) << parts->caption;
    EXPECT_EQ(parts->title, "Heat duty as pipe length varies");
}

TEST_F(FiguresTest, SweepSaysWhenTheTimeRanOutNotThatTheInputsAdmitNoAnswer) {
    // Every value answers; whenever the time runs out, the values left for
    // want of it are said to be not computed, never to admit no answer.
    auto context = context_for(inputs({{"a", "2 m"}}));
    std::size_t noted = 0;
    // Moves the moment of the jump through the run one reading at a time, to hit the gaps between
    // the sweep's separate looks at the clock.
    for (jump_at = 1; jump_at <= 40; ++jump_at) {
        readings = 0;
        auto b = figures::make_budget(package, "fig_line", std::nullopt, std::nullopt, std::nullopt, &jumping_now);
        b.measured = 2000;
        auto parts = figures::sweep(b, context, target_a(2), 21);
        // When the time is gone too early there are not enough samples for a drawing. Those runs
        // are skipped, which is why the count after the loop must prove that at least one drawn
        // sweep carried the note.
        if (!parts) continue;
        EXPECT_EQ(parts->caption.find("admit no answer"), std::string::npos) << jump_at << ": " << parts->caption;
        const std::size_t at = parts->caption.find(" The time allowance of the figures ran out before ");
        noted += at != std::string::npos;
        if (at != std::string::npos)
            EXPECT_NE(parts->caption.find(" here could be computed; ", at), std::string::npos) << parts->caption;
    }
    EXPECT_GT(noted, 0u);
}

TEST_F(FiguresTest, SweepCountsValuesThatRanOutOfSteps) {
    // Candidates 0.875, 1.02125, ..., 3.8 around an entered 3.5 (at most
    // 3.8); points in a window take far more steps than one evaluation may.
    struct Row {
        double lo, hi;
        const char* note;
    };
    // The candidates are 0.14625 apart. The narrow window holds just 3.5075, the wide one 3.36125
    // and 3.5075, which gives one value and then two and checks both the singular and the plural
    // sentence.
    for (Row row : {Row{3.45, 3.55, " 1 value that would take too long to compute here is left out."},
                    Row{3.3, 3.6, " 2 values that would take too long to compute here are left out."}}) {
        steps_per_call = 0;
        script = [row](const engine::ProcedureArgs& args) -> ProcedureOutcome {
            double a = number(args, "a", 1);
            // The entered 3.5 lies in both windows but is exempt, so the base answer stays cheap.
            if (a > row.lo && a < row.hi && a != 3.5)
                for (int i = 0; i < 100000; ++i)
                    if (!py::count_step()) return ProcedureOutcome::InternalError{};
            return outputs(a * a, a, "low", a);
        };
        auto context = context_for(inputs({{"a", "3.5 m"}}));
        auto b = budget(100);
        b.measured = 2000;
        auto t = target_a(3.5);
        // Around an entered 2 the sweep runs from 0.5 to 3.5, a quarter to seven quarters of it.
        // For 3.5 that would reach 6.125, and the bound cuts it to 3.8.
        t.max = 3.8;
        auto parts = figures::sweep(b, context, t, 21);
        ASSERT_TRUE(parts);
        EXPECT_NE(parts->caption.find(row.note), std::string::npos) << parts->caption;
        EXPECT_EQ(py::work_budget().limit, no_limit);
    }
}

TEST_F(FiguresTest, SweepRefinesWhereOnlyTheUpperEndAnswers) {
    // Solved before the script is replaced, so the base point at 2 has an answer although the new
    // script refuses everything below 2.9. It also keeps this solve out of `seen`.
    auto context = context_for(inputs({{"a", "2 m"}}));
    std::vector<double> seen;
    script = [&seen](const engine::ProcedureArgs& args) -> ProcedureOutcome {
        double a = number(args, "a", 1);
        seen.push_back(a);
        if (a < 2.9) return ProcedureOutcome::InvalidInput{"too short"};
        return outputs(a * a, a, "low", a);
    };
    auto b = budget();
    b.measured = 2000;
    // 9 candidates 0.5, 0.875, ..., 3.5 plus 2; only 3.125 and 3.5 answer,
    // and the base point 2 counts from the base answer.
    auto parts = figures::sweep(b, context, target_a(2), 9);
    // The second round subdivides 2.75 .. 3.5 (from the last failing point
    // before the valid ones to the end).
    bool refined = false;
    // 3.125 belongs to the first round and proves nothing about refining, so it is excluded, with
    // a tolerance for rounding. Any other value strictly between 2.75 and 3.5 can only come from
    // the second round.
    for (double a : seen)
        if (a > 2.75 && a < 3.5 && std::fabs(a - 3.125) > 1e-9) refined = true;
    EXPECT_TRUE(refined);
    ASSERT_TRUE(parts);
}

TEST_F(FiguresTest, StepwiseWalkSkipsValuesBelowTheBoundAndStopsAt16) {
    auto context = context_for(inputs({{"n", "11"}, {"a", "1 m"}}));
    std::vector<double> seen;
    script = [&seen](const engine::ProcedureArgs& args) {
        double n = number(args, "n", 0);
        seen.push_back(n);
        return outputs(n * n, n, "low", n);
    };
    figures::SweepTarget t;
    t.name = "n";
    t.label = "number of passes";
    t.value = 11;
    t.integer = true;
    // One below the entered 11, so the walk can take a single step down before it meets the bound.
    // It then goes on upwards: 10, 12, 13.
    t.min = 10;
    t.category = figures::SweepCategory::IntegerSteps;
    t.tracked = {{"y", std::nullopt}};
    auto b = budget();
    b.measured = 2000;
    auto parts = figures::sweep(b, context, t, 9);
    ASSERT_TRUE(parts);
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], 10);
    EXPECT_EQ(seen[1], 12);
    EXPECT_EQ(seen[2], 13);
    // 15 evaluated plus the base: the walk stops with 16 samples with a value.
    EXPECT_EQ(seen.size(), 15u);
    // The walk goes by its own limit of 16 samples, not by the 9 passed to `sweep`. The sixteenth
    // is the entered 11, taken from the base answer without an evaluation.
    EXPECT_NE(parts->caption.find("(16 solutions)"), std::string::npos) << parts->caption;
}

TEST_F(FiguresTest, SeveralSeriesGetAValueAxisTitle) {
    auto context = context_for(inputs({{"a", "2 m"}}));
    auto t = target_a(2);
    // The target's own list decides what is drawn: the context still tracks `y` alone, yet the
    // second curve appears. With two outputs no single name fits the axis, so its title falls back
    // to "Value" and the shared unit.
    t.tracked = {{"y", std::nullopt}, {"z", std::nullopt}};
    auto b = budget();
    b.measured = 2000;
    auto parts = figures::sweep(b, context, t, 9);
    ASSERT_TRUE(parts);
    EXPECT_NE(parts->body.find(">Value (W)</text>"), std::string::npos);
    EXPECT_NE(parts->body.find("class=\"olvp-c2\""), std::string::npos);
}

// --- the planner ----------------------------------------------------------

TEST_F(FiguresTest, RequestWithoutInputsHasCaptionsWithoutTheInputsNote) {
    auto list = plan({}, std::nullopt, "fig_none");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].title, "The computed constant duty");
    EXPECT_EQ(list[0].caption, "The answer for your inputs: c (constant duty) = 1.");
    EXPECT_EQ(svg_check::figure_problem(list[0].svg), "");
}

TEST_F(FiguresTest, PlannerDrawsAtMostFourWellFormedFiguresInItsOrder) {
    auto in = inputs({{"a", "2 m"}, {"b", "3"}, {"mode", "up"}, {"n", "4"}, {"hot", "TRUE"}});
    auto list = plan(in);
    ASSERT_GE(list.size(), 2u);
    ASSERT_LE(list.size(), 4u);
    EXPECT_NE(list[0].title.find(" varies"), std::string::npos) << list[0].title;
    EXPECT_EQ(list[1].title, "Heat duty for each choice of flow arrangement");
    // The script doubles y only for "down", so with a = 2 and b = 3 "up" and "flat" both give 6.
    EXPECT_NE(list[1].caption.find("up: 6; down: 12; flat: 6."), std::string::npos) << list[1].caption;
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(svg_check::figure_problem(list[i].svg), "") << i;
        EXPECT_EQ(list[i].slug, "fig-line-live-" + std::to_string(i + 1));
        EXPECT_TRUE(list[i].caption.ends_with(" Your inputs: a = 2 m, b = 3, mode = up, n = 4, hot = TRUE."));
    }
    // The same request gives the same documents.
    auto again = plan(in);
    ASSERT_EQ(again.size(), list.size());
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(again[i].svg, list[i].svg);
}

TEST_F(FiguresTest, TinyBudgetGivesTheIntegerTargetExplicitValues) {
    // With 2 points only the first target remains, unprobed; an integer 40
    // is swept over fractions of itself.
    std::vector<double> seen;
    script = [&seen](const engine::ProcedureArgs& args) {
        double n = number(args, "n", 0);
        seen.push_back(n);
        return outputs(n, n, "low", n);
    };
    auto in = inputs({{"n", "40"}, {"a", "1 m"}});
    auto answer = engine::solve(package, "fig_line", in, std::nullopt);
    ASSERT_EQ(answer.outcome, engine::Outcome::solved);
    // Drops the base solve above, so that `seen` holds nothing but the planner's own evaluations.
    // The answer is handed to the planner with its step count of 10 and costs none of the two
    // points.
    seen.clear();
    auto list = figures::figures(package, "fig_line", in, std::nullopt, 2, std::nullopt,
                                 std::pair{answer, std::uint64_t{10}}, &fake_now);
    // The values 20, 10, 30, 5, 15, 3, 35, 1 and the entered 40, sorted, are
    // visited in bisection order: 1, then 40 (from the base answer, no
    // evaluation), then 15; then the two points are spent.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], 1);
    EXPECT_EQ(seen[1], 15);
    ASSERT_FALSE(list.empty());
    EXPECT_NE(list[0].caption.find("runs from 1 to 40, every other input as you entered it (3 solutions)."),
              std::string::npos)
        << list[0].caption;
}

TEST_F(FiguresTest, UnsolvedBaseAnswerIsIgnored) {
    auto in = inputs({{"a", "2 m"}});
    engine::Answer bad;
    // An answer that is not solved must not serve as the base point. The planner is expected to
    // solve the inputs itself and still draw.
    bad.outcome = engine::Outcome::invalid_input;
    auto list = figures::figures(package, "fig_line", in, std::nullopt, 5, std::nullopt,
                                 std::pair{bad, std::uint64_t{1}}, &fake_now);
    EXPECT_FALSE(list.empty());
    // A request that cannot be solved at all gives no figure.
    auto none = plan(inputs({{"a", "hot"}}));
    EXPECT_TRUE(none.empty());
}

TEST_F(FiguresTest, WholeNumbersInsideTextsAreSwept) {
    // The script joins all digits of the word: "take 12 of 3.5" reads as 1235, and replacing 12 by
    // 20 gives 2035. The result therefore follows the number in the text but not `a`, whose sweep
    // is flat and drops out, leaving the text sweep first in the list.
    script = [](const engine::ProcedureArgs& args) {
        std::string word = text(args, "word");
        double count = 0;
        for (std::size_t i = 0; i < word.size(); ++i)
            if (word[i] >= '0' && word[i] <= '9') count = count * 10 + (word[i] - '0');
        return outputs(count + 1, 1, "low", 1);
    };
    auto list = plan(inputs({{"a", "1 m"}, {"word", "take 12 of 3.5"}}));
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[0].title, "Heat duty as the number 12 in word (take 12 of 3.5) varies");
}

// --- grid and side by side -------------------------------------------------

TEST_F(FiguresTest, GridColoursCategoriesOverTwoInputs) {
    script = [](const engine::ProcedureArgs& args) {
        // At the entered a = 2 and b = 3 the product is exactly 6, which is not above the
        // threshold. The caption must therefore end with "low", while larger cells give the second
        // category the legend needs.
        double a = number(args, "a", 1), b = number(args, "b", 1);
        return outputs(a * b, a, a * b > 6 ? "high" : "low", a);
    };
    auto context = context_for(inputs({{"a", "2 m"}, {"b", "3"}}));
    auto a = target_a(2);
    a.text_output = "regime";
    figures::SweepTarget b;
    b.name = "b";
    b.label = "scale factor";
    b.value = 3;
    auto budget40 = budget(40);
    budget40.measured = 2000;
    auto parts = figures::grid(budget40, context, a, b);
    ASSERT_TRUE(parts);
    // 40 points give a 5 x 5 grid; 2 is added to the columns 0.5 .. 3.5.
    EXPECT_EQ(parts->title, "Flow regime over a and b");
    EXPECT_NE(parts->caption.find(" 5 x 5 combinations of a and b around your inputs"), std::string::npos)
        << parts->caption;
    // Every cell answers: none is said to admit no answer.
    EXPECT_TRUE(parts->caption.ends_with("which give low.")) << parts->caption;
    EXPECT_NE(parts->body.find("<circle class=\"olvp-k\""), std::string::npos);
    EXPECT_NE(parts->body.find(">high</text>"), std::string::npos); // legend
    // A budget keeps what it has spent, so each of these calls starts from a fresh one. A 5 x 5
    // grid needs 25 evaluations, one more than this limit allows.
    auto small = budget(24);
    small.measured = 2000;
    EXPECT_FALSE(figures::grid(small, context, a, b)); // 24 points: 4 x 4 is too small
    // A numeric watched output has no categories.
    a.text_output = "y";
    auto again = budget(40);
    again.measured = 2000;
    EXPECT_FALSE(figures::grid(again, context, a, b));
}

TEST_F(FiguresTest, SideBySideTakesTheLargestGroupOfOneUnit) {
    figures::FigureContext context;
    // Two values in K beat the one in kW, and the text output joins no group. `T2` has no label,
    // so its name stands in for it and the caption reads "T2 (T2)".
    context.values = {{"Q", "kW", "heat duty", json::Value(5.0)},
                      {"T1", "K", "inlet temperature", json::Value(300.0)},
                      {"T2", "K", "", json::Value(350.0)},
                      {"regime", "", "", json::Value("laminar")}};
    auto parts = figures::side_by_side(context, 2);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->title, "The computed values side by side");
    EXPECT_EQ(parts->caption, "Every answer of one unit for your inputs: T1 (inlet temperature) = 300; T2 (T2) = 350.");
    EXPECT_NE(parts->body.find(">Value (K)</text>"), std::string::npos);
    // Leaves the heat duty alone. The second argument is the smallest group worth drawing: one
    // value is refused when 2 are asked for and drawn, under its own label, when 1 is enough.
    context.values.resize(1);
    EXPECT_FALSE(figures::side_by_side(context, 2));
    parts = figures::side_by_side(context, 1);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->title, "The computed heat duty");
    // Ties go to the unit met first; at most 12 bars.
    context.values.clear();
    // The values run from 1 for v0 to 15 for v14. The cut after twelve bars therefore ends at v11
    // = 12, and v12 must not appear in the caption. The single value in seconds, though placed
    // first, loses to the larger group.
    for (int i = 0; i < 15; ++i) context.values.push_back({"v" + std::to_string(i), "m", "", json::Value(1.0 + i)});
    context.values.insert(context.values.begin(), {"s", "s", "", json::Value(1.0)});
    parts = figures::side_by_side(context, 2);
    ASSERT_TRUE(parts);
    EXPECT_NE(parts->caption.find("v11 (v11) = 12."), std::string::npos);
    EXPECT_EQ(parts->caption.find("v12"), std::string::npos);
}

} // namespace
