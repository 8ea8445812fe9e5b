// One engine request per energy-balance capability, on the model's stored
// package: input reading and unit conversion, the dispatcher, both runs of
// the body and the answer. The adiabatic reactor and the flame temperature
// solve by bisection, so they dominate.
#include "olv/engine/engine.hpp"
#include "olv/model/lib.hpp"
#include "solve_example.hpp"

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <optional>
#include <variant>

namespace {

using engine::InputValue;

using bench::request;
using bench::solve_example;

// Times seven fixed energy-balance problems, each passing one capability key and one literal input
// set to the shared solve_example helper. Values with a unit are passed as text, and lists as text
// with semicolons between rows, while bare fractions and polynomial coefficients go in as doubles.
// The functions share no state, so they can run in any order or alone under a benchmark filter.
void BM_AdiabaticFlameTemperature(benchmark::State& state) {
    solve_example(state, "chemeng_adiabatic_flame_temperature",
                  request({{"fuel", "CH4"}, {"excess_air", 0.0}, {"T_in", "300 K"}}));
}
// n0, nu and cp describe the same three species in the same order, so a species added to one must
// be added to all three. The feed at 400 K is 101.85 K above T_ref, so its own sensible heat
// enters the balance.
void BM_AdiabaticReactorTemperature(benchmark::State& state) {
    solve_example(state, "chemeng_adiabatic_reactor_temperature",
                  request({{"n0", "1, 2, 0"},
                           {"nu", "-1, -1, 1"},
                           {"cp", "30 0.01; 29 0.004; 45 0.02"},
                           {"dH", "-60000 J/mol"},
                           {"T_ref", "298.15 K"},
                           {"T_in", "400 K"},
                           {"key", "1"},
                           {"X", 0.8}}));
}
// UA/(W*cp_c) is 3000/8360, about 0.36, so the coolant warms noticeably along the coil and its
// outlet cannot be taken as equal to t_in.
void BM_BatchCoilCooling(benchmark::State& state) {
    solve_example(state, "chemeng_batch_coil_cooling",
                  request({{"M", "5000 kg"},
                           {"cp", "2500 J/(kg*K)"},
                           {"W", "2 kg/s"},
                           {"cp_c", "4180 J/(kg*K)"},
                           {"t_in", "288.15 K"},
                           {"UA", "3000 W/K"},
                           {"T0", "393.15 K"},
                           {"t", "7200 s"}}));
}
// The time constant m*cp/UA is 4180000/2000 = 2090 s. After 3600 s an exponential approach leaves
// about 18% of the initial 100 K gap, so the batch ends near 375.3 K.
void BM_BatchHeatingTemperature(benchmark::State& state) {
    solve_example(state, "chemeng_batch_heating_temperature",
                  request({{"m", "1000 kg"},
                           {"cp", "4180 J/(kg*K)"},
                           {"UA", "2000 W/K"},
                           {"T_s", "393.15 K"},
                           {"T0", "293.15 K"},
                           {"t", "3600 s"}}));
}
// Asks the inverse question for the same batch: the gap to T_s shrinks from 100 K to 40 K, which
// takes 2090*ln(2.5), about 1915 s. T has to lie between T0 and T_s, as T_s is approached but not
// reached in finite time.
void BM_BatchHeatingTime(benchmark::State& state) {
    solve_example(state, "chemeng_batch_heating_time",
                  request({{"m", "1000 kg"},
                           {"cp", "4180 J/(kg*K)"},
                           {"UA", "2000 W/K"},
                           {"T_s", "393.15 K"},
                           {"T0", "293.15 K"},
                           {"T", "353.15 K"}}));
}
// Rows of cp follow the order of nu. Their constant terms combine to 2*24.62 - 27.27 - 3*27.01 =
// -59.06, so the correction from T0 to T is far from zero.
void BM_ReactionEnthalpyAtTemperature(benchmark::State& state) {
    solve_example(state, "chemeng_reaction_enthalpy_at_temperature",
                  request({{"nu", "[-1.0, -3.0, 2.0]"},
                           {"cp", "27.27 0.004927 0 0; 27.01 0.003509 0 0; 24.62 0.03753 -7.1e-06 0"},
                           {"dH0", "-92220 J/mol"},
                           {"T0", "298.15 K"},
                           {"T", "700 K"}}));
}
// With cp = a + b*T the heat is 10*(29*200 + 0.001*(500^2 - 300^2)) = 59600 J; c and d are passed
// as explicit zeros.
void BM_SensibleHeatCpPolynomial(benchmark::State& state) {
    solve_example(
        state, "chemeng_sensible_heat_cp_polynomial",
        request(
            {{"n", "10 mol"}, {"a", 29.0}, {"b", 0.002}, {"c", 0.0}, {"d", 0.0}, {"T1", "300 K"}, {"T2", "500 K"}}));
}

BENCHMARK(BM_AdiabaticFlameTemperature);
BENCHMARK(BM_AdiabaticReactorTemperature);
BENCHMARK(BM_BatchCoilCooling);
BENCHMARK(BM_BatchHeatingTemperature);
BENCHMARK(BM_BatchHeatingTime);
BENCHMARK(BM_ReactionEnthalpyAtTemperature);
BENCHMARK(BM_SensibleHeatCpPolynomial);

} // namespace
