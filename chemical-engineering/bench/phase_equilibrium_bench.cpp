// One engine request per phase-equilibrium capability, on the model's stored
// package: input reading and unit conversion, the dispatcher, both runs of
// the body and the answer. The bubble and dew temperatures and the flashes
// include their bisections (about fifty residual evaluations per run).
#include "olv/engine/engine.hpp"
#include "olv/model/lib.hpp"
#include "solve_example.hpp"

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

using engine::InputValue;

using bench::request;
using bench::solve_example;

// Times vapour-pressure, bubble, dew, flash and activity-coefficient problems, each a literal
// input set handed to solve_example under its capability key. The Raoult cases share this two-row
// coefficient text, one row per component, so the rows must keep the order of the x, y or z lists.
// The units and base inputs say how the coefficients are meant, separately from the unit written
// on T or P.
const char* const ant = "6.90565 1211.033 220.79; 6.95464 1344.8 219.482";

// T is given in kelvin although the coefficients work in degC: 373.15 K becomes 100, and 8.07131 -
// 1730.63/333.426 is about 2.881, or 760 mmHg.
void BM_AntoineVapourPressure(benchmark::State& state) {
    solve_example(state, "chemeng_antoine_vapour_pressure",
                  request({{"A", 8.07131},
                           {"B", 1730.63},
                           {"C", 233.426},
                           {"units", "mmHg_degC"},
                           {"base", "log10"},
                           {"T", "373.15 K"}}));
}
// Inverts the vapour-pressure case with the same coefficients: 101325 Pa is 760 mmHg, so the
// answer lies close to 100 degC.
void BM_AntoineBoilingTemperature(benchmark::State& state) {
    solve_example(state, "chemeng_antoine_boiling_temperature",
                  request({{"A", 8.07131},
                           {"B", 1730.63},
                           {"C", 233.426},
                           {"units", "mmHg_degC"},
                           {"base", "log10"},
                           {"P", "101325 Pa"}}));
}
// At 95 degC the two rows of ant give about 1177 and 477 mmHg, so the bubble pressure is 0.4*1177
// + 0.6*477, about 757 mmHg.
void BM_RaoultBubblePressure(benchmark::State& state) {
    solve_example(state, "chemeng_raoult_bubble_pressure",
                  request(
                      {{"x", "0.4, 0.6"}, {"ant", ant}, {"units", "mmHg_degC"}, {"base", "log10"}, {"T", "368.15 K"}}));
}
// Uses the same numbers as the bubble case but as vapour fractions, so the harmonic sum applies:
// 1/(0.4/1177 + 0.6/477), about 626 mmHg, below the bubble pressure as it must be.
void BM_RaoultDewPressure(benchmark::State& state) {
    solve_example(state, "chemeng_raoult_dew_pressure",
                  request(
                      {{"y", "0.4, 0.6"}, {"ant", ant}, {"units", "mmHg_degC"}, {"base", "log10"}, {"T", "368.15 K"}}));
}
// The bubble pressure at 95 degC is about 757 mmHg, just short of the 760 asked for here, so the
// root lies slightly above 95 degC.
void BM_RaoultBubbleTemperature(benchmark::State& state) {
    solve_example(
        state, "chemeng_raoult_bubble_temperature",
        request({{"x", "0.4, 0.6"}, {"ant", ant}, {"units", "mmHg_degC"}, {"base", "log10"}, {"P", "101325 Pa"}}));
}
// The dew pressure at 95 degC is only about 626 mmHg, so reaching 760 needs a temperature clearly
// above that of the bubble case.
void BM_RaoultDewTemperature(benchmark::State& state) {
    solve_example(
        state, "chemeng_raoult_dew_temperature",
        request({{"y", "0.4, 0.6"}, {"ant", ant}, {"units", "mmHg_degC"}, {"base", "log10"}, {"P", "101325 Pa"}}));
}
// The K values are chosen on both sides of one. The sums of z*K (1.17) and z/K (1.08) both exceed
// one, which is the condition for two phases, so a vapour fraction between 0 and 1 exists.
void BM_RachfordRiceFlash(benchmark::State& state) {
    solve_example(state, "chemeng_rachford_rice_flash",
                  request({{"z", "0.5, 0.3, 0.2"}, {"K", "1.685, 0.742, 0.532"}}));
}
// For this equal mixture at 95 degC the bubble and dew pressures are about 827 and 679 mmHg. The
// 760 mmHg asked for lies between them, so the flash really splits; a pressure outside that range
// would leave a single phase.
void BM_RaoultIsothermalFlash(benchmark::State& state) {
    solve_example(state, "chemeng_raoult_isothermal_flash",
                  request({{"z", "0.5, 0.5"},
                           {"ant", ant},
                           {"units", "mmHg_degC"},
                           {"base", "log10"},
                           {"T", "368.15 K"},
                           {"P", "101325 Pa"}}));
}
// Pc is a bare list whose unit comes from p_unit, while P carries its own: 2000000 Pa is 20 bar.
// Changing p_unit without rescaling Pc changes the problem.
void BM_WilsonKFlash(benchmark::State& state) {
    solve_example(state, "chemeng_wilson_k_flash",
                  request({{"z", "0.3, 0.4, 0.3"},
                           {"Tc", "190.564, 369.83, 507.6"},
                           {"Pc", "45.99, 42.48, 30.25"},
                           {"omega", "0.011, 0.152, 0.3"},
                           {"p_unit", "bar"},
                           {"T", "300 K"},
                           {"P", "2000000 Pa"}}));
}
// The diagonal of Lam is one, the value for a component paired with itself. The off-diagonal
// entries differ, so row and column order matters.
void BM_WilsonActivityCoefficients(benchmark::State& state) {
    solve_example(state, "chemeng_wilson_activity_coefficients", request({{"x", "0.3, 0.7"}, {"Lam", "1 0.5; 1.5 1"}}));
}
// Here the self-interaction entries are zero in both matrices, as the NRTL parameters enter
// through an exponential. alpha is symmetric but tau is not.
void BM_NrtlActivityCoefficients(benchmark::State& state) {
    solve_example(state, "chemeng_nrtl_activity_coefficients",
                  request({{"x", "0.3, 0.7"}, {"tau", "0 0.8; 1.2 0"}, {"alpha", "0 0.3; 0.3 0"}}));
}
// tau is already in exponential form, hence ones on its diagonal, unlike the zeros in the NRTL
// case.
void BM_UniquacActivityCoefficients(benchmark::State& state) {
    solve_example(state, "chemeng_uniquac_activity_coefficients",
                  request({{"x", "0.3, 0.7"}, {"r", "2.1055, 0.92"}, {"q", "1.972, 1.4"}, {"tau", "1 0.9; 1.1 1"}}));
}
// The activity coefficients are supplied directly, so no model for them runs: 0.4*1.8*55 +
// 0.6*1.2*30 = 61.2 kPa.
void BM_ModifiedRaoultBubblePressure(benchmark::State& state) {
    solve_example(state, "chemeng_modified_raoult_bubble_pressure",
                  request({{"x", "0.4, 0.6"}, {"gamma", "1.8, 1.2"}, {"Psat", "55, 30"}, {"p_unit", "kPa"}}));
}

BENCHMARK(BM_AntoineVapourPressure);
BENCHMARK(BM_AntoineBoilingTemperature);
BENCHMARK(BM_RaoultBubblePressure);
BENCHMARK(BM_RaoultDewPressure);
BENCHMARK(BM_RaoultBubbleTemperature);
BENCHMARK(BM_RaoultDewTemperature);
BENCHMARK(BM_RachfordRiceFlash);
BENCHMARK(BM_RaoultIsothermalFlash);
BENCHMARK(BM_WilsonKFlash);
BENCHMARK(BM_WilsonActivityCoefficients);
BENCHMARK(BM_NrtlActivityCoefficients);
BENCHMARK(BM_UniquacActivityCoefficients);
BENCHMARK(BM_ModifiedRaoultBubblePressure);

} // namespace
