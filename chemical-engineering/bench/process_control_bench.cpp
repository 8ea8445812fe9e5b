// One engine request per process-control capability on its worked example,
// on the model's stored package: input reading and unit conversion, the
// dispatcher, both runs of the body and the answer. The margins of a PI loop
// (8000 phase evaluations on the grid per run) and the step fit (401
// residual sums per run) are the heavy ones.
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

void BM_ClosedLoopStability(benchmark::State& state) {
    solve_example(state, "chemeng_closed_loop_stability",
                  request({{"num", "[1.0]"}, {"den", "[1.0, 3.0, 3.0, 1.0]"}, {"Kc", 10.0}}));
}
void BM_PidControllerOutput(benchmark::State& state) {
    solve_example(state, "chemeng_pid_controller_output",
                  request({{"Kc", 2.0},
                           {"tauI", "10 s"},
                           {"tauD", "1 s"},
                           {"dt", "1 s"},
                           {"e", "[1.0, 0.8, 0.5, 0.3]"},
                           {"bias", 50.0}}));
}
void BM_FopdtStepResponse(benchmark::State& state) {
    solve_example(state, "chemeng_fopdt_step_response",
                  request({{"K", 2.0}, {"tau", "300 s"}, {"theta", "60 s"}, {"M", 5.0}, {"t", "360 s"}}));
}
void BM_LagFrequencyResponse(benchmark::State& state) {
    solve_example(state, "chemeng_lag_frequency_response",
                  request({{"K", 2.0}, {"taus", "[10.0]"}, {"t_unit", "s"}, {"w", "0.1 rad/s"}}));
}
void BM_PiLoopMargins(benchmark::State& state) {
    solve_example(state, "chemeng_pi_loop_margins",
                  request(
                      {{"Kc", 1.0}, {"tauI", "5 min"}, {"K", 2.0}, {"taus", "[1.0, 1.0, 1.0]"}, {"t_unit", "min"}}));
}
void BM_FirstOrderStepFit(benchmark::State& state) {
    solve_example(state, "chemeng_first_order_step_fit",
                  request({{"t", "[0, 1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 20]"},
                           {"y", "[0.0, 0.0, 1.7, 3.1, 4.3, 5.2, 6.0, 7.1, 7.9, 8.4, 8.8, 9.1]"},
                           {"t_unit", "min"},
                           {"M", 5.0},
                           {"theta", "60 s"}}));
}
void BM_PControlOffset(benchmark::State& state) {
    solve_example(state, "chemeng_p_control_offset",
                  request({{"Kc", 2.0}, {"K", 1.5}, {"taus", "[5.0, 2.0]"}, {"t_unit", "min"}}));
}
void BM_ZieglerNicholsTuning(benchmark::State& state) {
    solve_example(state, "chemeng_ziegler_nichols_tuning",
                  request({{"K", 2.0}, {"taus", "[1.0, 1.0, 1.0]"}, {"t_unit", "min"}, {"controller", "PID"}}));
}

BENCHMARK(BM_ClosedLoopStability);
BENCHMARK(BM_PidControllerOutput);
BENCHMARK(BM_FopdtStepResponse);
BENCHMARK(BM_LagFrequencyResponse);
BENCHMARK(BM_PiLoopMargins);
BENCHMARK(BM_FirstOrderStepFit);
BENCHMARK(BM_PControlOffset);
BENCHMARK(BM_ZieglerNicholsTuning);

} // namespace
