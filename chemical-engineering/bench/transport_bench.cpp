// One engine request per transport and pump capability (the worked examples,
// plus the pump with every optional input), on the model's stored package:
// input reading and unit conversion, the dispatcher, both runs of the body
// and the answer.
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

// The particle Reynolds number rho * vs * dp / mu is 40, where both Ergun terms count: with the
// usual 150 and 1.75 they give about 65918 and 51270 Pa over the 1 m bed.
void BM_ErgunPressureDrop(benchmark::State& state) {
    solve_example(state, "chemeng_ergun_pressure_drop",
                  request({{"dp", "0.0008 m"},
                           {"eps", 0.4},
                           {"vs", "0.05 m/s"},
                           {"rho", "1000 kg/m^3"},
                           {"mu", "0.001 Pa*s"},
                           {"L", "1 m"}}));
}
// The inputs equal those of the Ergun case, so the difference between the two times comes from the
// capability and not from reading the request.
void BM_CarmanPressureDrop(benchmark::State& state) {
    solve_example(state, "chemeng_carman_pressure_drop",
                  request({{"dp", "0.0008 m"},
                           {"eps", 0.4},
                           {"vs", "0.05 m/s"},
                           {"rho", "1000 kg/m^3"},
                           {"mu", "0.001 Pa*s"},
                           {"L", "1 m"}}));
}
// yA2 = 0 is a pure gas at the far end. The flux follows ln((1 - yA2) / (1 - yA1)) = ln(1 /
// 0.9687), about 0.0318, which needs yA1 below 1.
void BM_StefanDiffusionFlux(benchmark::State& state) {
    solve_example(state, "chemeng_stefan_diffusion_flux",
                  request({{"D", "2.6e-05 m^2/s"},
                           {"P", "101325 Pa"},
                           {"T", "298.15 K"},
                           {"L", "0.1 m"},
                           {"yA1", 0.0313},
                           {"yA2", 0.0}}));
}
// Without a net flow the flux is linear in yA1 - yA2 = 0.15, with no logarithm to take.
void BM_EquimolarCounterdiffusion(benchmark::State& state) {
    solve_example(state, "chemeng_equimolar_counterdiffusion",
                  request({{"D", "2.3e-05 m^2/s"},
                           {"P", "101325 Pa"},
                           {"T", "298.15 K"},
                           {"L", "0.1 m"},
                           {"yA1", 0.2},
                           {"yA2", 0.05}}));
}
// geometry is a word and not a quantity, yet it travels as the same kind of text as the values
// with units. The flow has a Reynolds number of 100 and a Schmidt number of 200.
void BM_MassTransferCoefficient(benchmark::State& state) {
    solve_example(state, "chemeng_mass_transfer_coefficient",
                  request({{"geometry", "sphere"},
                           {"u", "0.1 m/s"},
                           {"L", "0.001 m"},
                           {"D", "5e-09 m^2/s"},
                           {"rho", "1000 kg/m^3"},
                           {"mu", "0.001 Pa*s"}}));
}
void BM_PumpHead(benchmark::State& state) {
    solve_example(state, "chemeng_pump_head",
                  request({{"p1", "100000 Pa"}, {"p2", "400000 Pa"}, {"rho", "1000 kg/m^3"}}));
}
// Here the head adds three parts: 58.60 m from pressure, 2 m from dz and 0.34 m from the
// velocities, about 60.95 m. With Q the fluid gains about 10.4 kW, and dividing by eta = 0.7 gives
// a shaft power near 14.9 kW.
void BM_PumpHeadWithPower(benchmark::State& state) {
    solve_example(state, "chemeng_pump_head",
                  request({{"p1", "150000 Pa"},
                           {"p2", "650000 Pa"},
                           {"rho", "870 kg/m^3"},
                           {"dz", "2 m"},
                           {"v1", "1.5 m/s"},
                           {"v2", "3 m/s"},
                           {"Q", "0.02 m^3/s"},
                           {"eta", 0.7}}));
}
// The pressure part alone is (101325 - 2339) / (998 * 9.80665), about 10.11 m, before z_s and h_f
// are counted.
void BM_NpshAvailable(benchmark::State& state) {
    solve_example(
        state, "chemeng_npsh_available",
        request({{"p_s", "101325 Pa"}, {"p_v", "2339 Pa"}, {"rho", "998 kg/m^3"}, {"z_s", "2 m"}, {"h_f", "0.5 m"}}));
}
// The numbers turn the filtration equation into 10000 V^2 + 100 V = 600, whose positive root is V
// = (-100 + 4900) / 20000 = 0.24 m^3.
void BM_CakeFiltrationVolume(benchmark::State& state) {
    solve_example(state, "chemeng_cake_filtration_volume",
                  request({{"A", "1 m^2"},
                           {"dP", "100000 Pa"},
                           {"mu", "0.001 Pa*s"},
                           {"alpha", "1e+11 m/kg"},
                           {"c", "20 kg/m^3"},
                           {"Rm", "1e+10 1/m"},
                           {"t", "600 s"}}));
}
// t and V pair up by position. t / V rises almost evenly from 34.6 to 67.2 s/L, the straight line
// against V from which the constants are read.
void BM_FiltrationConstantsFit(benchmark::State& state) {
    solve_example(state, "chemeng_filtration_constants_fit",
                  request({{"t", "[17.3, 41.3, 72.0, 108.3, 152.1, 201.7]"},
                           {"V", "[0.5, 1.0, 1.5, 2.0, 2.5, 3.0]"},
                           {"t_unit", "s"},
                           {"v_unit", "L"},
                           {"A", "0.0439 m^2"},
                           {"dP", "338000 Pa"},
                           {"mu", "0.000895 Pa*s"},
                           {"c", "23.47 kg/m^3"}}));
}

BENCHMARK(BM_ErgunPressureDrop);
BENCHMARK(BM_CarmanPressureDrop);
BENCHMARK(BM_StefanDiffusionFlux);
BENCHMARK(BM_EquimolarCounterdiffusion);
BENCHMARK(BM_MassTransferCoefficient);
BENCHMARK(BM_PumpHead);
BENCHMARK(BM_PumpHeadWithPower);
BENCHMARK(BM_NpshAvailable);
BENCHMARK(BM_CakeFiltrationVolume);
BENCHMARK(BM_FiltrationConstantsFit);

} // namespace
