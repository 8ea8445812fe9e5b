// The native double loops of the loop-heavy bodies against the runtime path
// they stand in for: on random inputs the same result or the same refusal,
// bit for bit, and the same count of work steps; under a work limit that
// falls inside the loop, the same failure at the same count.
#include "olv/model/procedures/helpers.hpp"
#include "olv/model/procedures/phase_equilibrium.hpp"
#include "olv/model/procedures/procedures.hpp"
#include "olv/model/procedures/process_control.hpp"
#include "olv/model/procedures/property_estimation.hpp"
#include "olv/model/procedures/reactor_checks.hpp"
#include "olv/model/procedures/staged_contacting.hpp"

#include "olv/runtime/py/text.hpp"
#include "olv/runtime/py/value.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using py::PyResult;
using py::Value;

// What one run of a body leaves behind.
struct Run {
    std::string result; // repr of the value, or the error's debug text
    std::uint64_t steps = 0;
    bool exceeded = false;
};

// One computation, run again for each comparison.
using Call = std::function<PyResult()>;

Run run_call(const Call& call, bool native, std::uint64_t limit) {
    procedures::set_native_loops(native);
    py::WorkBudget& budget = py::work_budget();
    const py::WorkBudget saved = budget;
    budget = py::WorkBudget{};
    budget.limit = limit;
    const PyResult result = call();
    Run run;
    run.result = result ? py::repr_text(*result) : procedures::fmt_error_debug(result.error());
    run.steps = budget.steps;
    run.exceeded = budget.exceeded;
    budget = saved;
    procedures::set_native_loops(true);
    return run;
}

void expect_same(const Call& call, const std::string& label, std::uint64_t sweep = 0) {
    const std::uint64_t unlimited = std::numeric_limits<std::uint64_t>::max();
    const Run generic = run_call(call, false, unlimited);
    const Run native = run_call(call, true, unlimited);
    EXPECT_EQ(native.result, generic.result) << label;
    EXPECT_EQ(native.steps, generic.steps) << label;
    // A limit inside the work: the same failure, counted to the same step.
    if (generic.steps > 10) {
        for (std::uint64_t limit : {generic.steps / 3, generic.steps / 2, generic.steps - 1}) {
            const Run g = run_call(call, false, limit);
            const Run n = run_call(call, true, limit);
            EXPECT_EQ(n.result, g.result) << label << " limit " << limit;
            EXPECT_EQ(n.steps, g.steps) << label << " limit " << limit;
            EXPECT_EQ(n.exceeded, g.exceeded) << label << " limit " << limit;
        }
        // Consecutive limits: the limit falls on every operation of a stretch
        // of the loop in turn.
        for (std::uint64_t limit = generic.steps / 2; limit < generic.steps / 2 + sweep; ++limit) {
            const Run g = run_call(call, false, limit);
            const Run n = run_call(call, true, limit);
            EXPECT_EQ(n.result, g.result) << label << " limit " << limit;
            EXPECT_EQ(n.steps, g.steps) << label << " limit " << limit;
        }
    }
}

// A capability's body on its arguments: the answer as its request gives it,
// rounded.
void expect_same_runs(std::string_view key, const std::vector<Value>& args, const std::string& label,
                      std::uint64_t sweep = 0) {
    const procedures::ProcedureEntry* entry = procedures::find_procedure(key);
    ASSERT_NE(entry, nullptr) << key;
    expect_same([entry, &args] { return entry->body.run(args); }, std::string(key) + " " + label, sweep);
}

// The same comparison under every work limit that falls inside the work.
void expect_same_at_every_limit(const Call& call, const std::string& label) {
    const Run generic = run_call(call, false, std::numeric_limits<std::uint64_t>::max());
    const Run native = run_call(call, true, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(native.result, generic.result) << label;
    EXPECT_EQ(native.steps, generic.steps) << label;
    for (std::uint64_t limit = 0; limit < generic.steps; ++limit) {
        const Run g = run_call(call, false, limit);
        const Run n = run_call(call, true, limit);
        EXPECT_EQ(n.result, g.result) << label << " limit " << limit;
        EXPECT_EQ(n.steps, g.steps) << label << " limit " << limit;
        EXPECT_EQ(n.exceeded, g.exceeded) << label << " limit " << limit;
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
                     {py::integer(1), py::integer(5), py::integer(2),
                      py::list({py::integer(1), py::integer(1), py::integer(1)}), py::str("min")},
                     "integers");
    expect_same_runs("chemeng_pi_loop_margins",
                     {py::real(1.0), py::real(5.0), py::real(2.0), floats({1.0, 1.0}), py::str("min")}, "two lags");

    // Work limits through the checks and the frequency grid, and through the
    // search of the gain crossover near the end.
    const procedures::ProcedureEntry* entry = procedures::find_procedure("chemeng_pi_loop_margins");
    ASSERT_NE(entry, nullptr);
    const std::vector<Value> args = {py::real(1.0), py::real(5.0), py::real(2.0), floats({1.0, 1.0, 1.0}),
                                     py::str("s")};
    const Call call = [entry, &args] { return entry->body.run(args); };
    const std::uint64_t total = run_call(call, false, std::numeric_limits<std::uint64_t>::max()).steps;
    const struct {
        std::uint64_t from, to, stride;
    } stretches[] = {{0, 40, 1}, {40, 12100, 397}, {total - 1500, total, 3}};
    for (const auto& [from, to, stride] : stretches)
        for (std::uint64_t limit = from; limit < to; limit += stride) {
            const ::Run g = run_call(call, false, limit);
            const ::Run n = run_call(call, true, limit);
            EXPECT_EQ(n.result, g.result) << "limit " << limit;
            EXPECT_EQ(n.steps, g.steps) << "limit " << limit;
            EXPECT_EQ(n.exceeded, g.exceeded) << "limit " << limit;
        }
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
    // A flat response has no interior minimum; a zero response no gain; a
    // huge one residuals whose squares overflow.
    expect_same_runs("chemeng_first_order_step_fit",
                     {floats({0, 1, 2, 3, 4}), floats({1, 1, 1, 1, 1}), py::str("min"), py::real(2.0), py::real(0.0)},
                     "flat");
    expect_same_runs("chemeng_first_order_step_fit",
                     {floats({0, 1, 2, 3, 4}), floats({0, 0, 0, 0, 0}), py::str("min"), py::real(2.0), py::real(0.0)},
                     "zero");
    expect_same_runs("chemeng_first_order_step_fit",
                     {floats({0, 1, 2, 3, 4}), floats({0, 3e200, -1e300, 2e300, 1e300}), py::str("min"), py::real(2.0),
                      py::real(0.0)},
                     "overflow");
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
        expect_same_runs("chemeng_binary_minimum_reflux", {py::real(alpha), py::real(zF), py::real(xD), py::real(q)},
                         label, i < 3 ? 60 : 0);
        // A reflux above or below the minimum: stages counted, or refused.
        const double R = log_uniform(rng, 0.2, 20.0);
        expect_same_runs("chemeng_mccabe_thiele_stages",
                         {py::real(alpha), py::real(zF), py::real(xD), py::real(xB), py::real(q), py::real(R)}, label,
                         i < 3 ? 60 : 0);
    }
    // Close to the pinch or at a low volatility: many stages, or more than
    // the 400 allowed; a saturated-liquid feed (q = 1) and a vapour feed.
    const struct {
        double alpha, xD, xB, margin;
    } long_columns[] = {{2.5, 0.95, 0.05, 1.000002}, {1.1, 0.99, 0.01, 1.3}, {1.05, 0.99, 0.01, 1.05}};
    for (const double q : {1.0, 0.0}) {
        for (const auto& c : long_columns) {
            const Value alpha = py::real(c.alpha), zF = py::real(0.5), xD = py::real(c.xD), xB = py::real(c.xB);
            const double Rmin = procedures::binary_underwood_rmin(alpha, zF, xD, py::real(q)).value().as_float();
            const Value R = py::real(Rmin * c.margin);
            expect_same_runs("chemeng_mccabe_thiele_stages", {alpha, zF, xD, xB, py::real(q), R},
                             "long column, alpha " + std::to_string(c.alpha) + ", q " + std::to_string(q), 30);
        }
    }
    // Each check at and just past its bound, and inputs that are not finite:
    // the same refusal or the same stages. R = 2 is well above R_min here.
    const double just_above_one = std::nextafter(1.0, 2.0);
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double alpha, zF, xD, xB, q, R;
    } edges[] = {
        {1.0, 0.5, 0.95, 0.05, 1.0, 2.0},
        {just_above_one, 0.5, 0.95, 0.05, 1.0, 2.0},
        {2.5, 0.0, 0.95, 0.05, 1.0, 2.0},
        {2.5, 0.95, 0.95, 0.05, 1.0, 2.0},
        {2.5, 0.5, 1.0, 0.05, 1.0, 2.0},
        {2.5, 0.5, 0.95, 0.0, 1.0, 2.0},
        {2.5, 0.5, 0.95, 0.5, 1.0, 2.0},
        {2.5, 0.5, 0.95, 0.05, -5.0, 2.0},
        {2.5, 0.5, 0.95, 0.05, 5.0, 2.0},
        {2.5, 0.5, 0.95, 0.05, -5.000001, 2.0},
        {2.5, 0.5, 0.95, 0.05, 5.000001, 2.0},
        {2.5, 0.5, 0.95, 0.05, 1.0, 0.0},
        {2.5, 0.5, 0.95, 0.05, 1.0, -2.0},
        {2.5, 0.5, 0.95, 0.05, 1.0, inf},
        {2.5, 0.5, 0.95, 0.05, 1.0, nan},
        {nan, 0.5, 0.95, 0.05, 1.0, 2.0},
        {2.5, 0.5, 0.95, 0.05, inf, 2.0},
        {2.5, 0.5, 0.95, 0.05, 1.0 + 1e-16, 2.0},
        {2.5, 0.5, 0.95, 0.05, 1.0 + 1e-14, 2.0},
        {2.5, 0.5, 0.95, 0.05, 0.0, 2.0},
        {2.5, 0.5, 0.95, 0.05, 1.0, 1.1 * (1 + 1e-6)},
        {2.5, 0.5, 0.95, 0.05, 1.0, 1.1},
        // A feed one ulp from saturated liquid: the q-line counts as vertical.
        {2.5, 0.5, 0.95, 0.05, std::nextafter(1.0, 2.0), 2.0},
        {2.5, 0.5, 0.95, 0.05, std::nextafter(1.0, 0.0), 2.0},
    };
    for (const auto& e : edges) {
        const std::string label = "edge alpha " + std::to_string(e.alpha) + " zF " + std::to_string(e.zF) + " xD " +
            std::to_string(e.xD) + " xB " + std::to_string(e.xB) + " q " + std::to_string(e.q) + " R " +
            std::to_string(e.R);
        expect_same_runs("chemeng_mccabe_thiele_stages",
                         {py::real(e.alpha), py::real(e.zF), py::real(e.xD), py::real(e.xB), py::real(e.q),
                          py::real(e.R)},
                         label, 20);
    }
    // A minimum reflux met exactly, and one ulp either side of the margin.
    {
        const Value alpha = py::real(2.5), zF = py::real(0.5), xD = py::real(0.95), xB = py::real(0.05);
        const double Rmin = procedures::binary_underwood_rmin(alpha, zF, xD, py::real(1.0)).value().as_float();
        const double margin = Rmin * (1 + 1e-6);
        for (const double R : {Rmin, margin, std::nextafter(margin, 0.0), std::nextafter(margin, 10.0)})
            expect_same_runs("chemeng_mccabe_thiele_stages", {alpha, zF, xD, xB, py::real(1.0), py::real(R)},
                             "R near the margin " + std::to_string(R), 20);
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
        for (int k = 0; k < n; ++k)
            xD.push_back(k < n / 2 + 1 ? 0.5 + unit(rng) : 0.01 * unit(rng)), x_total += xD.back();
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

    // Whole bodies under every limit: the checks, the root, R_min, the
    // operating lines (with a sloping q-line too) and the stages, where
    // operations take their operands side by side.
    const struct {
        const char* key;
        std::vector<double> args;
    } whole_bodies[] = {
        {"chemeng_binary_minimum_reflux", {2.5, 0.5, 0.95, 1.0}},
        {"chemeng_mccabe_thiele_stages", {2.5, 0.5, 0.95, 0.05, 1.0, 2.0}},
        {"chemeng_mccabe_thiele_stages", {2.5, 0.5, 0.95, 0.05, 0.6, 2.0}},
    };
    for (const auto& [key, numbers] : whole_bodies) {
        const procedures::ProcedureEntry* entry = procedures::find_procedure(key);
        ASSERT_NE(entry, nullptr) << key;
        std::vector<Value> args;
        for (double v : numbers) args.push_back(py::real(v));
        expect_same_at_every_limit([entry, args] { return entry->body.run(args); },
                                   std::string(key) + " at every limit");
    }
}

// Fractions that sum to one, each at least a few hundredths.
std::vector<double> composition(std::mt19937_64& rng, int n) {
    std::uniform_real_distribution<double> u(0.05, 1.0);
    std::vector<double> z(n);
    double total = 0.0;
    for (double& v : z) total += v = u(rng);
    for (double& v : z) v /= total;
    return z;
}

// An Antoine row for a convention: a liquid boiling somewhere between 250
// and 500 K at one atmosphere, its mmHg / degC / log10 coefficients carried
// over to the convention's units and base.
struct Convention {
    const char* units;
    double pa_per_unit;
    double offset_K;
};
const Convention conventions[] = {{"mmHg_degC", 133.322387415, 273.15},
                                  {"kPa_degC", 1000.0, 273.15},
                                  {"bar_K", 100000.0, 0.0},
                                  {"Pa_K", 1.0, 0.0}};

Value antoine_row(std::mt19937_64& rng, const Convention& c, bool ln) {
    std::uniform_real_distribution<double> uA(6.8, 7.2), uC(180.0, 240.0), uT(250.0, 500.0);
    const double A = uA(rng), C = uC(rng);
    // B from the normal boiling point: log10(760) = A - B / (t + C).
    const double B = (A - std::log10(760.0)) * (uT(rng) - 273.15 + C);
    double A_c = A + std::log10(133.322387415 / c.pa_per_unit);
    double B_c = B;
    const double C_c = C - (273.15 - c.offset_K);
    if (ln) A_c *= std::log(10.0), B_c *= std::log(10.0);
    return py::list({py::real(A_c), py::real(B_c), py::real(C_c)});
}

// The row's vapour pressure in Pa at T in K.
double antoine_pa(const Value& row, const Convention& c, bool ln, double T) {
    const double A = row.items()[0].as_float(), B = row.items()[1].as_float(), C = row.items()[2].as_float();
    return c.pa_per_unit * std::pow(ln ? std::exp(1.0) : 10.0, A - B / (T - c.offset_K + C));
}

// A pressure between the dew and bubble pressures of z for K-values a_i / P,
// so that the flash has two phases.
double two_phase_pressure(std::mt19937_64& rng, const std::vector<double>& z, const std::vector<double>& a) {
    double bubble = 0.0, dew = 0.0;
    for (std::size_t i = 0; i < z.size(); ++i) bubble += z[i] * a[i], dew += z[i] / a[i];
    return log_uniform(rng, 1.0 / dew, bubble);
}

TEST(NativeLoops, SaturationTemperaturesAndFlashesMatchTheRuntimePath) {
    std::mt19937_64 rng(19191919);
    std::uniform_int_distribution<int> count(2, 5), convention(0, 3), coin(0, 1);
    // The roots unrounded on many cases: a residual that differs in its last
    // digit moves the root by an ulp only now and then, and rounding the
    // answers hides even that. The whole bodies on the first cases.
    for (int i = 0; i < 300; ++i) {
        const int n = count(rng);
        const Convention& c = conventions[convention(rng)];
        const bool ln = coin(rng) == 1;
        std::vector<Value> rows;
        for (int k = 0; k < n; ++k) rows.push_back(antoine_row(rng, c, ln));
        const Value ant = py::new_list(std::move(rows));
        const std::vector<double> fractions = composition(rng, n);
        const Value z = floats(fractions);
        const Value units = py::str(c.units), base = py::str(ln ? "ln" : "log10");
        const Value P = py::real(log_uniform(rng, 2e4, 5e5));
        const std::string label = "case " + std::to_string(i);
        const std::uint64_t sweep = i < 3 ? 60 : 0;
        expect_same([&] { return procedures::bubble_temperature(z, ant, units, base, P); }, "bubble T " + label);
        expect_same([&] { return procedures::dew_temperature(z, ant, units, base, P); }, "dew T " + label);
        if (i >= 30) continue;
        expect_same_runs("chemeng_raoult_bubble_temperature", {z, ant, units, base, P}, label, sweep);
        expect_same_runs("chemeng_raoult_dew_temperature", {z, ant, units, base, P}, label, sweep);
        const double T = std::uniform_real_distribution<double>(300.0, 450.0)(rng);
        std::vector<double> Psat;
        for (const Value& row : ant.items()) Psat.push_back(antoine_pa(row, c, ln, T));
        expect_same_runs("chemeng_raoult_isothermal_flash",
                         {z, ant, units, base, py::real(T), py::real(two_phase_pressure(rng, fractions, Psat))}, label,
                         sweep);
    }
    for (int i = 0; i < 300; ++i) {
        const int n = count(rng);
        const std::vector<double> fractions = composition(rng, n);
        const Value z = floats(fractions);
        std::vector<double> a;
        for (int k = 0; k < n; ++k) a.push_back(log_uniform(rng, 0.05, 20.0));
        // Mostly two phases; every fifth case likely one (refused before the
        // search).
        const double P = i % 5 == 4 ? log_uniform(rng, 0.05, 20.0) : two_phase_pressure(rng, fractions, a);
        std::vector<double> K;
        for (double a_i : a) K.push_back(a_i / P);
        const std::string label = "case " + std::to_string(i);
        const std::uint64_t sweep = i < 3 ? 60 : 0;
        expect_same([&] { return procedures::rachford_rice(z, floats(K)); }, "unrounded " + label);
        if (i >= 30) continue;
        expect_same_runs("chemeng_rachford_rice_flash", {z, floats(K)}, label, sweep);

        std::vector<double> Tc, Pc, omega, wilson;
        std::uniform_real_distribution<double> uTc(190.0, 620.0), uPc(20.0, 50.0), uw(0.0, 0.5);
        const double T = std::uniform_real_distribution<double>(250.0, 450.0)(rng);
        for (int k = 0; k < n; ++k) {
            Tc.push_back(uTc(rng)), Pc.push_back(uPc(rng)), omega.push_back(uw(rng));
            wilson.push_back(Pc.back() * 1e5 * std::exp(5.37 * (1.0 + omega.back()) * (1.0 - Tc.back() / T)));
        }
        expect_same_runs("chemeng_wilson_k_flash",
                         {z, floats(Tc), floats(Pc), floats(omega), py::str("bar"), py::real(T),
                          py::real(two_phase_pressure(rng, fractions, wilson))},
                         label, sweep);
    }

    // The refusals and edges of the Rachford-Rice set-up: one phase either
    // way, two phases with every K-value within 1 % of unity, a K-value of
    // exactly 1, tied extremes.
    const struct {
        const char* label;
        std::vector<double> z, K;
    } flashes[] = {
        {"all liquid", {0.5, 0.5}, {0.5, 0.9}},
        {"all vapour", {0.5, 0.5}, {1.5, 3.0}},
        {"ill-conditioned", {0.5002, 0.4998}, {1.009, 0.991}},
        {"K of 1", {0.3, 0.3, 0.4}, {2.0, 1.0, 0.5}},
        {"tied", {0.25, 0.25, 0.25, 0.25}, {2.0, 0.5, 2.0, 0.5}},
        // Refused feeds: not summing to 1, an entry below 0 or above 1, a NaN.
        {"sum 0.9", {0.5, 0.4}, {2.0, 0.5}},
        {"negative", {1.1, -0.1}, {2.0, 0.5}},
        {"above 1", {-0.0, 1.0000001}, {2.0, 0.5}},
        {"NaN", {std::nan(""), 0.5}, {2.0, 0.5}},
    };
    for (const auto& f : flashes) {
        expect_same_runs("chemeng_rachford_rice_flash", {floats(f.z), floats(f.K)}, f.label, 20);
        expect_same([&] { return procedures::rachford_rice(floats(f.z), floats(f.K)); }, f.label);
    }
    // A Wilson K-value that underflows to zero beside one far above 1: z/K
    // divides by it.
    expect_same_runs("chemeng_wilson_k_flash",
                     {floats({0.5, 0.5}), floats({5000.0, 20.0}), floats({30.0, 50.0}), floats({0.3, 0.0}),
                      py::str("bar"), py::real(30.0), py::real(1e5)},
                     "K underflow", 20);

    // Failures inside the search: a second component whose Antoine
    // singular point lies inside the bracket; one whose vapour pressure
    // overflows at the bracket's hot end; one whose pressure underflows to
    // zero at the cold end (a zero divisor for the dew point only).
    const Value mmHg = py::str("mmHg_degC"), log10 = py::str("log10"), atm = py::real(101325.0);
    const Value benzene = py::list({py::real(6.90565), py::real(1211.033), py::real(220.79)});
    const Value heavy = py::list({py::real(7.0), py::real(1700.0), py::real(200.0)});
    // The same tables in an isothermal flash at a temperature where the
    // second component fails in turn.
    const struct {
        const char* label;
        Value ant;
        double T;
    } failing[] = {
        {"singular point", py::list({benzene, py::list({py::real(7.0), py::real(100.0), py::real(-150.0)})}), 373.15},
        {"overflow", py::list({heavy, py::list({py::real(1000.0), py::real(100000.0), py::real(0.0)})}), 485.15},
        {"underflow", py::list({benzene, py::list({py::real(400.0), py::real(120000.0), py::real(0.0)})}), 353.15},
    };
    for (const auto& [label, ant, T] : failing) {
        const Value x = floats({0.4, 0.6});
        expect_same_runs("chemeng_raoult_bubble_temperature", {x, ant, mmHg, log10, atm}, label, 40);
        expect_same_runs("chemeng_raoult_dew_temperature", {x, ant, mmHg, log10, atm}, label, 40);
        expect_same_runs("chemeng_raoult_isothermal_flash", {x, ant, mmHg, log10, py::real(T), atm}, label, 20);
    }
    // A Wilson exponent beyond the double range.
    expect_same_runs("chemeng_wilson_k_flash",
                     {floats({0.5, 0.5}), floats({300.0, 400.0}), floats({30.0, 50.0}), floats({0.1, 1000.0}),
                      py::str("bar"), py::real(500.0), py::real(1e6)},
                     "exp overflow", 20);
    // Failures of the bracket: a pressure beyond the equation's range, and
    // one whose value in mmHg underflows to zero (no logarithm).
    for (const double P : {1e30, 5e-324}) {
        const Value ant = py::list({benzene, heavy}), x = floats({0.4, 0.6});
        expect_same_runs("chemeng_raoult_bubble_temperature", {x, ant, mmHg, log10, py::real(P)}, "bracket", 20);
        expect_same_runs("chemeng_raoult_dew_temperature", {x, ant, mmHg, log10, py::real(P)}, "bracket", 20);
    }

    // Refused Antoine tables: the checks of the rows in doubles, or on the
    // runtime path for a short row or a count that does not fit.
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    const Value short_row = py::list({py::real(7.0), py::real(1200.0)});
    const struct {
        const char* label;
        Value ant;
    } refused_tables[] = {
        {"infinite A", py::list({py::list({py::real(inf), py::real(1200.0), py::real(220.0)}), benzene})},
        {"NaN C", py::list({benzene, py::list({py::real(7.0), py::real(1200.0), py::real(nan)})})},
        {"B zero", py::list({benzene, py::list({py::real(7.0), py::real(0.0), py::real(220.0)})})},
        {"B negative", py::list({py::list({py::real(7.0), py::real(-5.0), py::real(220.0)}), heavy})},
        {"short row", py::list({benzene, short_row})},
        {"three rows", py::list({benzene, heavy, benzene})},
    };
    for (const auto& [label, ant] : refused_tables) {
        expect_same_runs("chemeng_raoult_bubble_temperature", {floats({0.4, 0.6}), ant, mmHg, log10, atm}, label);
        expect_same_runs("chemeng_raoult_dew_temperature", {floats({0.4, 0.6}), ant, mmHg, log10, atm}, label);
    }

    // Every work limit through one run of each body: the stretches the
    // sweeps above miss lie here too (the K-values and the bracket before the
    // search, the other phase and the flash's compositions after it).
    const Value three = floats({0.3, 0.3, 0.4});
    const Value ant_3 = py::list({benzene, py::list({py::real(6.95464), py::real(1344.8), py::real(219.482)}), heavy});
    const struct {
        const char* key;
        std::vector<Value> args;
    } every_limit[] = {
        {"chemeng_raoult_bubble_temperature", {three, ant_3, mmHg, log10, atm}},
        {"chemeng_raoult_dew_temperature", {three, ant_3, mmHg, log10, atm}},
        {"chemeng_raoult_isothermal_flash", {three, ant_3, mmHg, log10, py::real(400.0), atm}},
        {"chemeng_rachford_rice_flash", {three, floats({2.1, 0.9, 0.3})}},
        {"chemeng_wilson_k_flash",
         {three, floats({190.6, 369.8, 507.6}), floats({46.0, 42.5, 30.25}), floats({0.011, 0.152, 0.301}),
          py::str("bar"), py::real(300.0), py::real(1e6)}},
    };
    for (const auto& [key, args] : every_limit) {
        const procedures::ProcedureEntry* entry = procedures::find_procedure(key);
        ASSERT_NE(entry, nullptr) << key;
        const Call call = [entry, &args] { return entry->body.run(args); };
        const ::Run whole = run_call(call, false, std::numeric_limits<std::uint64_t>::max());
        // Solved, not refused: the run goes through the search.
        EXPECT_EQ(whole.result.substr(0, 1), "{") << key << ": " << whole.result;
        for (std::uint64_t limit = 0; limit <= whole.steps; ++limit) {
            const ::Run g = run_call(call, false, limit);
            const ::Run n = run_call(call, true, limit);
            EXPECT_EQ(n.result, g.result) << key << " limit " << limit;
            EXPECT_EQ(n.steps, g.steps) << key << " limit " << limit;
            EXPECT_EQ(n.exceeded, g.exceeded) << key << " limit " << limit;
        }
    }

    // Integer inputs take the runtime path.
    const Value int_rows = py::list({py::list({py::integer(7), py::integer(1200), py::integer(220)}),
                                     py::list({py::integer(7), py::integer(1350), py::integer(220)})});
    expect_same_runs("chemeng_raoult_bubble_temperature", {floats({0.5, 0.5}), int_rows, mmHg, log10, atm}, "integers");
    expect_same_runs("chemeng_raoult_dew_temperature",
                     {floats({0.5, 0.5}), py::list({benzene, heavy}), mmHg, log10, py::integer(101325)}, "integer P");
    expect_same_runs("chemeng_rachford_rice_flash", {floats({0.5, 0.5}), py::list({py::integer(3), py::real(0.2)})},
                     "integer K");
}

TEST(NativeLoops, UltimateGainMatchesTheRuntimePath) {
    std::mt19937_64 rng(1919191919);
    const char* units[] = {"s", "min", "h"};
    const char* controllers[] = {"P", "PI", "PID"};
    std::uniform_int_distribution<int> count(3, 6), pick(0, 2);
    for (int i = 0; i < 300; ++i) {
        std::vector<double> taus;
        for (int k = count(rng); k > 0; --k) taus.push_back(log_uniform(rng, 0.01, 100.0));
        expect_same([&] { return procedures::ultimate_gain(py::real(1.5), floats(taus)); },
                    "unrounded " + std::to_string(i));
        if (i >= 40) continue;
        expect_same_runs("chemeng_ziegler_nichols_tuning",
                         {py::real(log_uniform(rng, 0.1, 10.0)), floats(taus), py::str(units[pick(rng)]),
                          py::str(controllers[pick(rng)])},
                         "case " + std::to_string(i), i < 3 ? 60 : 0);
    }
    // Equal lags, and integer lags on the runtime path.
    expect_same_runs("chemeng_ziegler_nichols_tuning",
                     {py::real(2.0), floats({5.0, 5.0, 5.0}), py::str("s"), py::str("PID")}, "equal lags", 60);
    expect_same_runs("chemeng_ziegler_nichols_tuning",
                     {py::integer(2), py::list({py::integer(1), py::integer(2), py::integer(3)}), py::str("min"),
                      py::str("PI")},
                     "integers");
}

// The self-check's residual of two Floats, and its running maximum over the
// outputs, in doubles: every pair of a table of edge values, under every
// work limit that falls inside it.
TEST(NativeLoops, FloatResidualsMatchTheRuntimePath) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double tiny = std::numeric_limits<double>::denorm_min();
    const std::vector<double> edges = {0.0,   -0.0,  1.0,     -1.0,     std::nextafter(1.0, 2.0),
                                       1e-15, 9e-16, -9e-16,  1.1e-15,  std::nextafter(1e-15, 0.0),
                                       tiny,  -tiny, 1e308,   -1e308,   inf,
                                       -inf,  nan,   3.0e-10, 117187.5, 0.9523809523809523};
    for (double a : edges)
        for (double b : edges) {
            const Call call = [a, b] { return procedures::residual(py::real(a), py::real(b)); };
            expect_same_at_every_limit(call, py::repr_text(py::real(a)) + " vs " + py::repr_text(py::real(b)));
        }

    // The running maximum: a body whose second run moves its outputs by
    // turns, NaN and infinite ones among them.
    static thread_local int run_number = 0;
    static thread_local std::vector<std::pair<double, double>> outputs;
    const procedures::Body body = [](std::vector<Value>) -> PyResult {
        ++run_number;
        std::vector<std::pair<Value, Value>> items;
        for (std::size_t i = 0; i < outputs.size(); ++i)
            items.emplace_back(py::str("o" + std::to_string(i)),
                               py::real(run_number == 1 ? outputs[i].first : outputs[i].second));
        return py::new_dict(std::move(items));
    };
    const std::vector<std::vector<std::pair<double, double>>> cases = {
        {{1.0, 1.0}, {2.0, 2.0 + 1e-12}, {3.0, 3.1}},
        {{1.0, 1.5}, {nan, nan}, {0.0, 1e-16}},
        {{inf, inf}, {5.0, 5.0}, {-1.0, 1.0}},
        {{0.0, nan}, {2.0, 2.5}},
        {{7.0, 7.0}},
    };
    engine::ProcedureArgs args;
    args.insert_or_assign("k", coerce::Arg(coerce::Arg::Number{1.0}));
    args.insert_or_assign("t", coerce::Arg(coerce::Arg::Number{1.0}));
    for (std::size_t c = 0; c < cases.size(); ++c) {
        outputs = cases[c];
        std::string results[2];
        std::uint64_t steps[2] = {};
        for (int native = 0; native < 2; ++native) {
            procedures::set_native_loops(native == 1);
            run_number = 0;
            const std::uint64_t before = py::work_budget().steps;
            const engine::ProcedureOutcome outcome =
                procedures::dispatch_with("chemeng_batch_conversion_first_order", args, body);
            steps[native] = py::work_budget().steps - before;
            const auto* solved = std::get_if<engine::ProcedureOutcome::Solved>(&outcome.value);
            ASSERT_NE(solved, nullptr) << "case " << c;
            results[native] = py::repr_text(py::real(solved->residual));
        }
        procedures::set_native_loops(true);
        EXPECT_EQ(results[1], results[0]) << "case " << c;
        EXPECT_EQ(steps[1], steps[0]) << "case " << c;
    }
}

// The per-value checks and the rounding of outputs, which take a Float as a
// Counted double: the same verdict, refusal or value and the same count of
// steps, under every work limit that falls inside them.
TEST(NativeLoops, PerValueChecksMatchTheRuntimePath) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* label;
        Call call;
    } checks[] = {
        {"positive",
         [] {
             return procedures::require_positive("x", {py::real(2.0), py::real(0.5), py::real(3.0)});
         }},
        {"positive, a zero",
         [] {
             return procedures::require_positive("x", {py::real(1.0), py::real(0.0)});
         }},
        {"positive, an infinity",
         [] {
             return procedures::require_positive("x", {py::real(1.0), py::real(inf)});
         }},
        {"positive, a list",
         [] {
             return procedures::require_positive(py::str("v"), floats({1.0, 2.0, -1.0}));
         }},
        {"positive, an Int",
         [] {
             return procedures::require_positive("x", {py::real(1.0), py::integer(2)});
         }},
        {"nonnegative",
         [] {
             return procedures::require_nonnegative("x", {py::real(0.0), py::real(-0.0), py::real(2.0)});
         }},
        {"nonnegative, below",
         [] {
             return procedures::require_nonnegative("x", {py::real(1.0), py::real(-1e-300)});
         }},
        {"nonnegative, NaN",
         [] {
             return procedures::require_nonnegative("x", {py::real(1.0), py::real(nan)});
         }},
        {"fractions",
         [] {
             return procedures::check_fractions("z", floats({0.2, 0.3, 0.5}), 1e-6);
         }},
        {"fractions at the bounds",
         [] {
             return procedures::check_fractions("z", floats({-1e-15, 1.0}), 1e-6);
         }},
        {"fraction below",
         [] {
             return procedures::check_fractions("z", floats({0.5, -2e-15, 0.5}), 1e-6);
         }},
        {"fraction above",
         [] {
             return procedures::check_fractions("z", floats({0.0, 1.0000001}), 1e-6);
         }},
        {"fraction NaN",
         [] {
             return procedures::check_fractions("z", floats({0.5, nan, 0.5}), 1e-6);
         }},
        {"fractions off the sum",
         [] {
             return procedures::check_fractions("z", floats({0.5, 0.4}), 1e-6);
         }},
        {"fractions, an Int",
         [] {
             return procedures::check_fractions("z", py::list({py::real(0.0), py::integer(1)}), 1e-6);
         }},
        {"round", [] { return procedures::round_value(py::real(0.1 + 0.2)); }},
        {"round a negative zero", [] { return procedures::round_value(py::real(-0.0)); }},
        {"round an infinity", [] { return procedures::round_value(py::real(-inf)); }},
        {"round a list",
         [] {
             return procedures::round_value(floats({1.0 / 3.0, 2e-300, 0.0, 123456789.123456789}));
         }},
    };
    for (const auto& [label, call] : checks) expect_same_at_every_limit(call, label);
}

// The cubic solver of the equations of state: one real root or three, roots
// at zero, near-double roots (refused), and the two bodies on random states.
TEST(NativeLoops, CubicRootsMatchTheRuntimePath) {
    std::mt19937_64 rng(303);
    std::uniform_real_distribution<double> coefficient(-3.0, 3.0);
    const auto cubic = [](double a, double b, double c) {
        return [a, b, c] { return procedures::cubic_roots(py::real(a), py::real(b), py::real(c)); };
    };
    for (int i = 0; i < 400; ++i) {
        const double a = coefficient(rng), b = coefficient(rng), c = coefficient(rng);
        expect_same(cubic(a, b, c), "random " + std::to_string(i), i < 3 ? 30 : 0);
    }
    // Three distinct roots (Z - r1)(Z - r2)(Z - r3), a triple root, a double
    // root, zero coefficients and a root at zero.
    const double cases[][3] = {{-6.0, 11.0, -6.0}, {-3.0, 3.0, -1.0},   {-5.0, 8.0, -4.0}, {0.0, 0.0, 0.0},
                               {0.0, -1.0, 0.0},   {-1.0, 0.0, 0.0},    {0.0, 0.0, -8.0},  {-1.0, 0.2, -0.01},
                               {1e-300, 0.0, 0.0}, {-0.9, 0.12, -0.004}};
    for (const auto& [a, b, c] : cases)
        expect_same(cubic(a, b, c), "case " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c));

    std::uniform_real_distribution<double> reduced_T(0.5, 2.5), reduced_P(0.01, 5.0), omega(-0.2, 0.8);
    for (int i = 0; i < 40; ++i) {
        const double Tc = 150.0 + 400.0 * reduced_T(rng), Pc = 2e6 + 3e6 * reduced_T(rng) / 2.5;
        const std::vector<Value> args = {py::real(Tc), py::real(Pc), py::real(omega(rng)),
                                         py::real(Tc * reduced_T(rng)), py::real(Pc * reduced_P(rng))};
        expect_same_runs("chemeng_srk", args, "case " + std::to_string(i), i < 2 ? 30 : 0);
        expect_same_runs("chemeng_peng_robinson", args, "case " + std::to_string(i), i < 2 ? 30 : 0);
    }

    // Every work limit: three roots, one, the refusal, and the overflow of
    // a**3, of (q/2)**2 and of (p/3)**3, whose error is the runtime's.
    const double every_limit[][3] = {{-6.0, 11.0, -6.0}, {0.0, 0.0, -8.0},  {-3.0, 3.0, -1.0}, {1e50, -1e100, 1e150},
                                     {1e200, 0.0, 0.0},  {0.0, 0.0, 1e160}, {0.0, -1e120, 0.0}};
    for (const auto& [a, b, c] : every_limit)
        expect_same_at_every_limit(cubic(a, b, c),
                                   "every limit " + py::repr_text(py::real(a)) + " " + py::repr_text(py::real(b)) +
                                       " " + py::repr_text(py::real(c)));
}

// The trapezoid rule of the residence-time moments: random grids, too few
// ordinates, one point, integers, and the body itself.
TEST(NativeLoops, RtdTrapezoidMatchesTheRuntimePath) {
    std::mt19937_64 rng(2718);
    std::uniform_real_distribution<double> step(0.1, 5.0), level(0.0, 10.0);
    for (int i = 0; i < 60; ++i) {
        std::vector<double> t = {0.0}, C;
        const int points = 2 + i % 25;
        for (int k = 1; k < points; ++k) t.push_back(t.back() + step(rng));
        for (int k = 0; k < points + (i % 3 == 0 ? 2 : 0); ++k) C.push_back(level(rng));
        const Value ts = floats(t), Cs = floats(C);
        expect_same(
            [ts, Cs] {
                const Value args[] = {Cs};
                return procedures::rtd_integral(ts, args);
            },
            "grid " + std::to_string(i), i < 3 ? 40 : 0);
        if (i < 20)
            expect_same_runs("chemeng_rtd_moments",
                             {ts, floats(std::vector<double>(C.begin(), C.begin() + points)), py::str("min")},
                             "body " + std::to_string(i));
    }
    const auto integral = [](Value x, Value y) {
        return [x, y] {
            const Value args[] = {y};
            return procedures::rtd_integral(x, args);
        };
    };
    expect_same(integral(floats({0.0, 1.0, 2.0}), floats({1.0, 2.0})), "too few ordinates");
    expect_same(integral(floats({0.0}), floats({1.0})), "one point");
    expect_same(integral(floats({}), floats({})), "no point");
    expect_same(integral(py::list({py::integer(0), py::integer(2)}), floats({1.0, 3.0})), "integer abscissae");
    // Every work limit: a grid, Tuples, extra ordinates, one ordinate short.
    const struct {
        const char* label;
        Value x, y;
    } every_limit[] = {
        {"grid", floats({0.0, 0.5, 1.5, 3.0, 5.0}), floats({0.0, 2.0, 4.5, 3.0, 1.0})},
        {"tuples", py::tuple({py::real(0.0), py::real(2.0), py::real(3.0)}),
         py::tuple({py::real(1.0), py::real(3.0), py::real(0.5)})},
        {"extra ordinates", floats({0.0, 1.0, 2.0}), floats({1.0, 2.0, 4.0, 8.0})},
        {"one ordinate short", floats({0.0, 1.0, 2.0, 3.0}), floats({1.0, 2.0, 4.0})},
    };
    for (const auto& [label, x, y] : every_limit) expect_same_at_every_limit(integral(x, y), label);
}

// The flame temperature's bisection on the NASA polynomials: every fuel,
// with and without excess air (no O2 among the products without it), inlet
// temperatures on both sides of the polynomials' break, and the refusal of a
// flame beyond the data.
TEST(NativeLoops, FlameTemperatureMatchesTheRuntimePath) {
    const char* fuels[] = {"CH4", "C2H6", "C3H8", "H2", "CO", "C2H4", "C2H2", "CH3OH"};
    std::mt19937_64 rng(3500);
    std::uniform_real_distribution<double> excess(0.0, 4.0), inlet(300.0, 1000.0);
    for (int i = 0; i < 48; ++i) {
        const double e = i % 4 == 0 ? 0.0 : excess(rng);
        expect_same_runs("chemeng_adiabatic_flame_temperature",
                         {py::str(fuels[i % 8]), py::real(e), py::real(inlet(rng))}, "case " + std::to_string(i),
                         i < 3 ? 60 : 0);
    }
    const auto flame = [](const char* fuel, Value e, Value T_in, const std::string& label) {
        expect_same_runs("chemeng_adiabatic_flame_temperature", {py::str(fuel), e, T_in}, label);
    };
    flame("CH4", py::real(0.0), py::real(1000.0), "inlet at the break");
    flame("C2H2", py::real(0.0), py::real(1000.0), "hottest flame within the data");
    flame("H2", py::real(4.0), py::real(300.0), "most excess air");
    flame("CH4", py::integer(1), py::integer(300), "integers");
}

Value rows_of(const std::vector<std::vector<double>>& rows) {
    std::vector<Value> items;
    for (const auto& row : rows) items.push_back(floats(row));
    return py::new_list(std::move(items));
}

// The cp integral on its own: the sensible heat and the heat of reaction at
// another temperature, at every work limit, among them a fourth power that
// overflows, a row of one coefficient and integers.
TEST(NativeLoops, CpIntegralsMatchTheRuntimePath) {
    const struct {
        const char* key;
        std::vector<Value> args;
        const char* what;
    } cases[] = {
        {"chemeng_sensible_heat_cp_polynomial",
         {py::real(2.0), py::real(28.9), py::real(0.004), py::real(300.0), py::real(800.0), py::real(-1e-6),
          py::real(2e-9)},
         "sensible heat"},
        {"chemeng_sensible_heat_cp_polynomial",
         {py::real(1.0), py::real(30.0), py::real(0.0), py::real(300.0), py::real(1e80), py::real(0.0), py::real(0.0)},
         "a fourth power that overflows"},
        {"chemeng_sensible_heat_cp_polynomial",
         {py::integer(2), py::integer(29), py::real(0.004), py::integer(300), py::integer(800), py::real(0.0),
          py::real(0.0)},
         "integers"},
        {"chemeng_reaction_enthalpy_at_temperature",
         {floats({-1.0, -0.5, 1.0}), rows_of({{29.0, 0.004}, {30.0}, {33.0, 0.001, -1e-6}}), py::real(-241800.0),
          py::real(298.15), py::real(900.0)},
         "heat of reaction"},
    };
    for (const auto& c : cases) {
        const procedures::ProcedureEntry* entry = procedures::find_procedure(c.key);
        ASSERT_NE(entry, nullptr) << c.key;
        expect_same_at_every_limit([entry, args = c.args] { return entry->body.run(args); }, c.what);
    }
}

// The adiabatic reactor's grid test and bisection on random reactions: two
// to four species, rows of one to four heat-capacity coefficients, heats of
// reaction of both signs, among them outlets outside 200 to 3200 K and heat
// capacities that turn negative on the grid.
TEST(NativeLoops, AdiabaticReactorMatchesTheRuntimePath) {
    std::mt19937_64 rng(1932);
    std::uniform_int_distribution<int> count(2, 4), length(1, 4), coefficient(-2, 2);
    std::uniform_real_distribution<double> a(10.0, 60.0), b(-0.01, 0.03), c(-2e-5, 2e-5), d(-4e-9, 4e-9),
        heat(-250000.0, 80000.0), inlet(250.0, 900.0), unit(0.0, 1.0);
    for (int i = 0; i < 60; ++i) {
        const int n = count(rng);
        std::vector<double> n0, nu;
        for (int k = 0; k < n; ++k) {
            const int v = k == 0 ? -1 : coefficient(rng);
            nu.push_back(v == 0 ? 1.0 : v);
            n0.push_back(v < 0 || unit(rng) < 0.3 ? 0.5 + 2.0 * unit(rng) : 0.0);
        }
        const int columns = length(rng);
        std::vector<std::vector<double>> cp;
        for (int k = 0; k < n; ++k) {
            const double all[] = {a(rng), b(rng), c(rng), d(rng)};
            cp.emplace_back(all, all + columns);
        }
        expect_same_runs("chemeng_adiabatic_reactor_temperature",
                         {floats(n0), floats(nu), rows_of(cp), py::real(heat(rng)), py::real(298.15),
                          py::real(inlet(rng)), py::integer(1), py::real(unit(rng))},
                         "case " + std::to_string(i), i < 3 ? 60 : 0);
    }
    const auto reactor = [](Value cp, Value dH, const std::string& label) {
        expect_same_runs("chemeng_adiabatic_reactor_temperature",
                         {floats({1.0, 2.0, 0.0}), floats({-1.0, -1.0, 1.0}), cp, dH, py::real(298.15), py::real(400.0),
                          py::integer(1), py::real(0.8)},
                         label);
    };
    reactor(rows_of({{30.0, 0.01}, {29.0, 0.004}, {45.0, 0.02}}), py::real(-60000.0), "worked example");
    reactor(rows_of({{30.0, 0.01}, {29.0, 0.004}, {45.0, -0.05}}), py::real(-60000.0), "heat capacity below zero");
    reactor(rows_of({{30.0}, {29.0}, {45.0}}), py::real(-5e6), "outlet above 3200 K");
    reactor(rows_of({{30.0, 0.01, 0.0, 0.0, 7.0}, {29.0, 0.004, 0.0, 0.0, 7.0}, {45.0, 0.02, 0.0, 0.0, 7.0}}),
            py::real(-60000.0), "rows longer than four");
    expect_same_runs("chemeng_adiabatic_reactor_temperature",
                     {floats({1.0, 2.0, 0.0}), floats({-1.0, -1.0, 1.0}),
                      rows_of({{30.0, 0.01}, {29.0, 0.004}, {45.0, 0.02}}), py::real(-60000.0), py::real(1e80),
                      py::real(400.0), py::integer(1), py::real(0.8)},
                     "T_ref whose fourth power overflows");
    reactor(py::list({py::list({py::integer(30), py::integer(0)}), py::list({py::integer(29), py::integer(0)}),
                      py::list({py::integer(45), py::integer(0)})}),
            py::integer(-60000), "integers");
}

} // namespace
