// One engine request per material-balance capability, on the model's stored
// package: input reading and unit conversion, the dispatcher, both runs of
// the body and the answer.
#include "olv/engine/engine.hpp"
#include "olv/model/lib.hpp"
#include "solve_example.hpp"

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

using engine::InputValue;

using bench::request;
using bench::solve_example;

// Times seven fixed material-balance problems, from tanks filling over time to steady splits,
// blends and combustion, each as one key and one literal input set given to solve_example. Flows
// and concentrations carry their units as text, while fractions are plain doubles or unitless
// lists. In this first case V/q is 1000 s, so t is exactly one residence time.
void BM_UnsteadyMixingTank(benchmark::State& state) {
    solve_example(
        state, "chemeng_unsteady_mixing_tank",
        request({{"V", "10 m^3"}, {"q", "0.01 m^3/s"}, {"C_in", "500 mol/m^3"}, {"C0", "0 mol/m^3"}, {"t", "1000 s"}}));
}
// Inflow exceeds outflow by 0.001 m^3/s, so the volume doubles from 1 to 2 m^3 in 1000 s. For a
// well-mixed tank the concentration then reaches 1000*(1 - (1/2)^2) = 750 mol/m^3.
void BM_VariableVolumeTank(benchmark::State& state) {
    solve_example(state, "chemeng_variable_volume_tank",
                  request({{"V0", "1 m^3"},
                           {"q_in", "0.002 m^3/s"},
                           {"q_out", "0.001 m^3/s"},
                           {"C_in", "1000 mol/m^3"},
                           {"C0", "0 mol/m^3"},
                           {"t", "1000 s"}}));
}
void BM_RecyclePurge(benchmark::State& state) {
    solve_example(state, "chemeng_recycle_purge",
                  request({{"F0", "100 mol/s"}, {"zA", 0.98}, {"X", 0.25}, {"f", 0.1}}));
}
// The feed fraction must lie between xB and xD for both product flows to be positive; here the top
// flow is 100*(0.4 - 0.05)/(0.95 - 0.05), about 38.9 mol/s.
void BM_BinarySeparatorBalance(benchmark::State& state) {
    solve_example(state, "chemeng_binary_separator_balance",
                  request({{"F", "100 mol/s"}, {"zF", 0.4}, {"xD", 0.95}, {"xB", 0.05}}));
}
// Each row of W sums to one but its columns sum to 1.1 and 0.9, so transposing the matrix would
// pose a different problem.
void BM_BlendingFlows(benchmark::State& state) {
    solve_example(state, "chemeng_blending_flows",
                  request({{"W", "0.9 0.1; 0.2 0.8"}, {"p", "0.5, 0.5"}, {"P", "100 kg/s"}}));
}
// Moles per unit mass are 0.5/32.042 and 0.5/18.015, giving mole fractions of about 0.36 and 0.64.
void BM_MassToMoleFractions(benchmark::State& state) {
    solve_example(state, "chemeng_mass_to_mole_fractions", request({{"w", "[0.5, 0.5]"}, {"MW", "[32.042, 18.015]"}}));
}
void BM_CombustionFlueGas(benchmark::State& state) {
    solve_example(state, "chemeng_combustion_flue_gas", request({{"fuel", "CH4"}, {"excess_air", 0.2}}));
}

BENCHMARK(BM_UnsteadyMixingTank);
BENCHMARK(BM_VariableVolumeTank);
BENCHMARK(BM_RecyclePurge);
BENCHMARK(BM_BinarySeparatorBalance);
BENCHMARK(BM_BlendingFlows);
BENCHMARK(BM_MassToMoleFractions);
BENCHMARK(BM_CombustionFlueGas);

} // namespace
