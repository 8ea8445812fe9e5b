// The native double loops of the loop-heavy bodies against the runtime path
// they stand in for: on random inputs the same result or the same refusal,
// bit for bit, and the same count of work steps; under a work limit that
// falls inside the loop, the same failure at the same count.
#include "procedures/helpers.hpp"
#include "procedures/procedures.hpp"

#include "py/text.hpp"
#include "py/value.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using py::PyResult;
using py::Value;

// What one run of a body leaves behind.
struct Run {
    std::string result;  // repr of the value, or the error's debug text
    std::uint64_t steps = 0;
    bool exceeded = false;
};

Run run_body(std::string_view key, const std::vector<Value>& args, bool native, std::uint64_t limit) {
    const procedures::ProcedureEntry* entry = procedures::find_procedure(key);
    EXPECT_NE(entry, nullptr);
    procedures::set_native_loops(native);
    py::WorkBudget& budget = py::work_budget();
    const py::WorkBudget saved = budget;
    budget = py::WorkBudget{};
    budget.limit = limit;
    const PyResult result = entry->body.run(args);
    Run run;
    run.result = result ? py::repr_text(*result) : procedures::fmt_error_debug(result.error());
    run.steps = budget.steps;
    run.exceeded = budget.exceeded;
    budget = saved;
    procedures::set_native_loops(true);
    return run;
}

void expect_same_runs(std::string_view key, const std::vector<Value>& args, const std::string& label,
                      std::uint64_t sweep = 0) {
    const std::uint64_t unlimited = std::numeric_limits<std::uint64_t>::max();
    const Run generic = run_body(key, args, false, unlimited);
    const Run native = run_body(key, args, true, unlimited);
    EXPECT_EQ(native.result, generic.result) << label;
    EXPECT_EQ(native.steps, generic.steps) << label;
    // A limit inside the work: the same failure, counted to the same step.
    if (generic.steps > 10) {
        for (std::uint64_t limit : {generic.steps / 3, generic.steps / 2, generic.steps - 1}) {
            const Run g = run_body(key, args, false, limit);
            const Run n = run_body(key, args, true, limit);
            EXPECT_EQ(n.result, g.result) << label << " limit " << limit;
            EXPECT_EQ(n.steps, g.steps) << label << " limit " << limit;
            EXPECT_EQ(n.exceeded, g.exceeded) << label << " limit " << limit;
        }
        // Consecutive limits: the limit falls on every operation of a stretch
        // of the loop in turn.
        for (std::uint64_t limit = generic.steps / 2; limit < generic.steps / 2 + sweep; ++limit) {
            const Run g = run_body(key, args, false, limit);
            const Run n = run_body(key, args, true, limit);
            EXPECT_EQ(n.result, g.result) << label << " limit " << limit;
            EXPECT_EQ(n.steps, g.steps) << label << " limit " << limit;
        }
    }
}

Value floats(const std::vector<double>& values) {
    std::vector<Value> items;
    for (double v : values) items.push_back(py::real(v));
    return py::new_list(std::move(items));
}

double log_uniform(std::mt19937_64& rng, double lo, double hi) {
    std::uniform_real_distribution<double> u(std::log(lo), std::log(hi));
    return std::exp(u(rng));
}

TEST(NativeLoops, PiLoopMarginsMatchTheRuntimePath) {
    std::mt19937_64 rng(19);
    const char* units[] = {"s", "min", "h"};
    for (int i = 0; i < 40; ++i) {
        std::uniform_int_distribution<int> count(3, 5), unit(0, 2);
        std::vector<double> taus;
        for (int k = count(rng); k > 0; --k) taus.push_back(log_uniform(rng, 0.05, 50.0));
        const std::vector<Value> args = {py::real(log_uniform(rng, 0.05, 20.0)), py::real(log_uniform(rng, 0.1, 100.0)),
                                         py::real(log_uniform(rng, 0.1, 10.0)), floats(taus),
                                         py::str(units[unit(rng)])};
        expect_same_runs("chemeng_pi_loop_margins", args, "case " + std::to_string(i), i < 3 ? 40 : 0);
    }
    // Integer inputs take the runtime path throughout; refusals come first.
    expect_same_runs("chemeng_pi_loop_margins",
                     {py::integer(1), py::integer(5), py::integer(2), py::list({py::integer(1), py::integer(1), py::integer(1)}),
                      py::str("min")},
                     "integers");
    expect_same_runs("chemeng_pi_loop_margins",
                     {py::real(1.0), py::real(5.0), py::real(2.0), floats({1.0, 1.0}), py::str("min")}, "two lags");
}

TEST(NativeLoops, StepFitMatchesTheRuntimePath) {
    std::mt19937_64 rng(1919);
    std::normal_distribution<double> noise(0.0, 1.0);
    for (int i = 0; i < 40; ++i) {
        std::uniform_int_distribution<int> count(5, 25);
        const int n = count(rng);
        const double K = log_uniform(rng, 0.1, 10.0), tau = log_uniform(rng, 0.5, 50.0);
        const double M = (i % 2 ? -1.0 : 1.0) * log_uniform(rng, 0.5, 5.0);
        const double theta = i % 3 == 0 ? 0.0 : log_uniform(rng, 0.1, 5.0);
        std::vector<double> t, y;
        double time = 0.0;
        for (int k = 0; k < n; ++k) {
            time += log_uniform(rng, 0.1, 3.0) * tau / 5.0;
            t.push_back(time);
            const double clean = time > theta ? K * M * (1.0 - std::exp(-(time - theta) / tau)) : 0.0;
            y.push_back(clean + 0.01 * std::abs(K * M) * noise(rng));
        }
        const std::vector<Value> args = {floats(t), floats(y), py::str("s"), py::real(M), py::real(theta)};
        expect_same_runs("chemeng_first_order_step_fit", args, "case " + std::to_string(i), i < 3 ? 160 : 0);
    }
    // A flat response has no interior minimum; a zero response no gain.
    expect_same_runs("chemeng_first_order_step_fit",
                     {floats({0, 1, 2, 3, 4}), floats({1, 1, 1, 1, 1}), py::str("min"), py::real(2.0), py::real(0.0)},
                     "flat");
    expect_same_runs("chemeng_first_order_step_fit",
                     {floats({0, 1, 2, 3, 4}), floats({0, 0, 0, 0, 0}), py::str("min"), py::real(2.0), py::real(0.0)},
                     "zero");
}

TEST(NativeLoops, BinaryUnderwoodRootMatchesTheRuntimePath) {
    std::mt19937_64 rng(191919);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 40; ++i) {
        const double alpha = 1.0 + log_uniform(rng, 0.05, 5.0);
        const double xB = 0.01 + 0.2 * unit(rng);
        const double zF = xB + (0.9 - xB) * (0.1 + 0.8 * unit(rng));
        const double xD = zF + (0.995 - zF) * (0.2 + 0.7 * unit(rng));
        const double q = -0.5 + 2.0 * unit(rng);
        const std::string label = "case " + std::to_string(i);
        expect_same_runs("chemeng_binary_minimum_reflux",
                         {py::real(alpha), py::real(zF), py::real(xD), py::real(q)}, label, i < 3 ? 60 : 0);
        // A reflux above or below the minimum: stages counted, or refused.
        const double R = log_uniform(rng, 0.2, 20.0);
        expect_same_runs("chemeng_mccabe_thiele_stages",
                         {py::real(alpha), py::real(zF), py::real(xD), py::real(xB), py::real(q), py::real(R)}, label,
                         i < 3 ? 60 : 0);
    }
    // Multicomponent: relative volatilities in falling order, the keys
    // adjacent, fractions that sum to one.
    for (int i = 0; i < 30; ++i) {
        std::uniform_int_distribution<int> count(3, 6);
        const int n = count(rng);
        std::vector<double> alpha, z, xD;
        double a = 1.0;
        for (int k = 0; k < n; ++k) alpha.insert(alpha.begin(), a), a *= 1.2 + 2.0 * unit(rng);
        double z_total = 0.0, x_total = 0.0;
        for (int k = 0; k < n; ++k) z.push_back(0.05 + unit(rng)), z_total += z.back();
        for (int k = 0; k < n; ++k) xD.push_back(k < n / 2 + 1 ? 0.5 + unit(rng) : 0.01 * unit(rng)), x_total += xD.back();
        for (double& v : z) v /= z_total;
        for (double& v : xD) v /= x_total;
        std::uniform_int_distribution<int> light(1, n - 1);
        const int lk = light(rng);
        expect_same_runs("chemeng_multicomponent_underwood",
                         {floats(alpha), floats(z), floats(xD), py::real(-0.5 + 2.0 * unit(rng)), py::integer(lk),
                          py::integer(lk + 1)},
                         "multicomponent case " + std::to_string(i), i < 3 ? 60 : 0);
    }
    // Integer inputs take the runtime path.
    expect_same_runs("chemeng_binary_minimum_reflux", {py::integer(2), py::real(0.5), py::real(0.9), py::integer(1)},
                     "integers");
}

} // namespace
