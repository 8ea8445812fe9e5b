// One engine request per property-estimation capability, on the model's
// stored package: input reading and unit conversion, the dispatcher, both
// runs of the body and the answer. The two equation-of-state examples cover
// both branches of the cubic root solver (three real roots and one).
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

// Times cubic equations of state, a virial estimate and correlations for liquid volume, heat of
// vaporization and vapour pressure, each through solve_example with literal inputs. Temperatures
// and pressures carry SI units as text, while acentric factors and other dimensionless constants
// are doubles. This first case sits at T/Tc of about 0.79 and P/Pc of about 0.33, a subcritical
// state where the cubic has three real roots.
void BM_PengRobinsonThreeRoots(benchmark::State& state) {
    solve_example(
        state, "chemeng_peng_robinson",
        request({{"Tc", "507.6 K"}, {"Pc", "3025000 Pa"}, {"omega", 0.2975}, {"T", "400 K"}, {"P", "1000000 Pa"}}));
}
// T/Tc is about 1.57, well above critical, so the cubic has a single real root. Moving T below Tc
// could switch the solver branch and defeat the pairing with the three-root case.
void BM_PengRobinsonOneRoot(benchmark::State& state) {
    solve_example(
        state, "chemeng_peng_robinson",
        request({{"Tc", "190.564 K"}, {"Pc", "4599000 Pa"}, {"omega", 0.011}, {"T", "300 K"}, {"P", "5000000 Pa"}}));
}
// Inputs match the three-root Peng-Robinson case, so the two timings compare the equations at one
// state.
void BM_SoaveRedlichKwong(benchmark::State& state) {
    solve_example(
        state, "chemeng_srk",
        request({{"Tc", "507.6 K"}, {"Pc", "3025000 Pa"}, {"omega", 0.2975}, {"T", "400 K"}, {"P", "1000000 Pa"}}));
}
// T/Tc is about 1.20 and P/Pc about 0.66, a moderate pressure, as suits a truncated virial
// equation.
void BM_VirialCompressibility(benchmark::State& state) {
    solve_example(state, "chemeng_virial_compressibility",
                  request(
                      {{"T", "510 K"}, {"P", "2500000 Pa"}, {"Tc", "425.1 K"}, {"Pc", "3796000 Pa"}, {"omega", 0.2}}));
}
// The correlation raises 1 - T/Tc to a fractional power, so T must not exceed Tc; here the ratio
// is about 0.736.
void BM_RackettLiquidVolume(benchmark::State& state) {
    solve_example(state, "chemeng_rackett_liquid_volume",
                  request({{"T", "272.03889 K"}, {"Tc", "369.83 K"}, {"Pc", "4248000 Pa"}, {"Zc", 0.2763}}));
}
// Scales the known value by a power of (1 - T/Tc)/(1 - T_ref/Tc), here about 1.27, so both
// temperatures must stay below Tc.
void BM_WatsonHeatOfVaporization(benchmark::State& state) {
    solve_example(state, "chemeng_watson_heat_of_vaporization",
                  request({{"T", "298.15 K"}, {"T_ref", "373.15 K"}, {"Hvap_ref", "40656 J/mol"}, {"Tc", "647.1 K"}}));
}
// Takes no separate temperature, because the estimate applies at the normal boiling point Tb
// itself.
void BM_RiedelHeatOfVaporization(benchmark::State& state) {
    solve_example(state, "chemeng_riedel_heat_of_vaporization",
                  request({{"Tb", "294 K"}, {"Tc", "466 K"}, {"Pc", "5550000 Pa"}}));
}
// Needs no pressure: the correlation depends on T/Tc, about 0.70 here, and omega, with Tc setting
// the scale.
void BM_PitzerHeatOfVaporization(benchmark::State& state) {
    solve_example(state, "chemeng_pitzer_heat_of_vaporization",
                  request({{"T", "452 K"}, {"Tc", "645.6 K"}, {"omega", 0.35}}));
}
// The correlation yields P/Pc from T/Tc, about 0.70, so Pc only scales the result.
void BM_LeeKeslerVapourPressure(benchmark::State& state) {
    solve_example(state, "chemeng_lee_kesler_vapour_pressure",
                  request({{"T", "400 K"}, {"Tc", "568.7 K"}, {"Pc", "2490000 Pa"}, {"omega", 0.399}}));
}

BENCHMARK(BM_PengRobinsonThreeRoots);
BENCHMARK(BM_PengRobinsonOneRoot);
BENCHMARK(BM_SoaveRedlichKwong);
BENCHMARK(BM_VirialCompressibility);
BENCHMARK(BM_RackettLiquidVolume);
BENCHMARK(BM_WatsonHeatOfVaporization);
BENCHMARK(BM_RiedelHeatOfVaporization);
BENCHMARK(BM_PitzerHeatOfVaporization);
BENCHMARK(BM_LeeKeslerVapourPressure);

} // namespace
