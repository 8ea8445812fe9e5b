// One engine request per worked example of the plug-flow, recycle,
// reversible, series-reaction and residence-time capabilities, on the
// model's stored package: input reading and unit conversion, the dispatcher,
// both runs of the body and the answer.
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

// Times plug-flow sizing, recycle, reversible, series-reaction and residence-time problems, each
// one literal input set run through solve_example. Rate constants carry units that fix the
// reaction order, 1/s for first and m^3/(mol*s) for second, so a constant cannot be moved between
// the two kinds of case. In this first one, v0/k is 10 m^3 and the volume is 10*ln(10), about 23
// m^3.
void BM_PfrVolumeFirstOrder(benchmark::State& state) {
    solve_example(state, "chemeng_pfr_volume_first_order",
                  request({{"v0", "0.01 m^3/s"}, {"k", "0.001 1/s"}, {"X", 0.9}}));
}
// k*CA0 is 0.01 1/s and X/(1 - X) is 4, so the space time is 400 s and the volume 4 m^3.
void BM_PfrVolumeSecondOrder(benchmark::State& state) {
    solve_example(state, "chemeng_pfr_volume_second_order",
                  request({{"v0", "0.01 m^3/s"}, {"k", "1e-05 m^3/(mol*s)"}, {"CA0", "1000 mol/m^3"}, {"X", 0.8}}));
}
// Runs the second-order relation the other way: V/v0 is 200 s, k*CA0 times that is 2, and X = 2/(1
// + 2), about 0.67.
void BM_PfrConversionSecondOrder(benchmark::State& state) {
    solve_example(state, "chemeng_pfr_conversion_second_order",
                  request({{"v0", "0.01 m^3/s"}, {"V", "2 m^3"}, {"k", "1e-05 m^3/(mol*s)"}, {"CA0", "1000 mol/m^3"}}));
}
// eps of 1 means the gas volume doubles at full conversion, which slows the reaction by dilution.
// The volume is 5*(2*ln(5) - 0.8), about 12.1 m^3, against 8.05 m^3 with eps at zero.
void BM_PfrGasVolumeFirstOrder(benchmark::State& state) {
    solve_example(state, "chemeng_pfr_gas_volume_first_order",
                  request({{"FA0", "10 mol/s"}, {"CA0", "40 mol/m^3"}, {"k", "0.05 1/s"}, {"eps", 1.0}, {"X", 0.8}}));
}
// Dilution counts twice in a second-order rate, so the integral gains a squared (1 + eps) term:
// 6.25*(16 + 0.8 - 4*ln(5)), about 64.8 m^3.
void BM_PfrGasVolumeSecondOrder(benchmark::State& state) {
    solve_example(
        state, "chemeng_pfr_gas_volume_second_order",
        request({{"FA0", "10 mol/s"}, {"CA0", "40 mol/m^3"}, {"k", "0.001 m^3/(mol*s)"}, {"eps", 1.0}, {"X", 0.8}}));
}
// The intermediate peaks at ln(k1/k2)/(k1 - k2) = ln(2)/0.001, about 693 s, at 500 mol/m^3. That
// form becomes 0/0 when k1 equals k2, so these values stay on the general formula.
void BM_SeriesReactionMaximum(benchmark::State& state) {
    solve_example(state, "chemeng_series_reaction_maximum",
                  request({{"k1", "0.002 1/s"}, {"k2", "0.001 1/s"}, {"CA0", "1000 mol/m^3"}}));
}
// t and C must have equal length, 13 here. The spacing widens from 1 to 2 min after t = 10, so a
// rule assuming constant steps would be wrong. The curve starts and ends at zero, so no tail is
// cut off.
void BM_RtdMoments(benchmark::State& state) {
    solve_example(state, "chemeng_rtd_moments",
                  request({{"t", "[0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0, 12.0, 14.0]"},
                           {"C", "[0.0, 1.0, 5.0, 8.0, 10.0, 8.0, 6.0, 4.0, 3.0, 2.2, 1.5, 0.6, 0.0]"},
                           {"t_unit", "min"}}));
}
// k*V/v0 is 2. A finite recycle ratio puts the conversion between the stirred-tank value 2/3 and
// the plug-flow value 1 - exp(-2), about 0.86.
void BM_RecycleReactorFirstOrder(benchmark::State& state) {
    solve_example(state, "chemeng_recycle_reactor_first_order",
                  request({{"v0", "0.01 m^3/s"}, {"V", "20 m^3"}, {"k", "0.001 1/s"}, {"R", 2.0}}));
}
// Equilibrium leaves CA at 1000/3, about 333 mol/m^3. The approach rate is k1 + k2 = 0.003 1/s, so
// at 300 s the exponent is only 0.9 and the batch is still short of equilibrium, near 604.
void BM_ReversibleFirstOrderBatch(benchmark::State& state) {
    solve_example(state, "chemeng_reversible_first_order_batch",
                  request({{"k1", "0.002 1/s"},
                           {"k2", "0.001 1/s"},
                           {"CA0", "1000 mol/m^3"},
                           {"CB0", "0 mol/m^3"},
                           {"t", "300 s"}}));
}

BENCHMARK(BM_PfrVolumeFirstOrder);
BENCHMARK(BM_PfrVolumeSecondOrder);
BENCHMARK(BM_PfrConversionSecondOrder);
BENCHMARK(BM_PfrGasVolumeFirstOrder);
BENCHMARK(BM_PfrGasVolumeSecondOrder);
BENCHMARK(BM_SeriesReactionMaximum);
BENCHMARK(BM_RtdMoments);
BENCHMARK(BM_RecycleReactorFirstOrder);
BENCHMARK(BM_ReversibleFirstOrderBatch);

} // namespace
