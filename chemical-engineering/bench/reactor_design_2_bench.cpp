// One engine request per closed-form reactor capability (batch reactors,
// stirred tanks, tanks in series, first-order plug flow) on the model's
// stored package, and the tracer-curve integral over a long sample.
#include "olv/engine/engine.hpp"
#include "olv/model/lib.hpp"
#include "solve_example.hpp"
#include "olv/model/procedures/reactor_checks.hpp"
#include "olv/runtime/py/sequence.hpp"

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

using engine::InputValue;

using bench::request;
using bench::solve_example;

// Times batch, stirred-tank, cascade and plug-flow formulas through solve_example, then one
// numerical integral called directly. The request cases pair up, so that a time or volume case and
// its conversion case use the same relation in opposite directions. The last case skips the
// engine, building its samples and its callable before the timed loop. This first case needs
// ln(10)/0.001, about 2303 s.
void BM_BatchTimeFirstOrder(benchmark::State& state) {
    solve_example(state, "chemeng_batch_time_first_order", request({{"k", "0.001 1/s"}, {"X", 0.9}}));
}
// k*CA0 is 0.1 1/s and X/(1 - X) is 4, which gives 40 s, the time the matching conversion case
// starts from.
void BM_BatchTimeSecondOrder(benchmark::State& state) {
    solve_example(state, "chemeng_batch_time_second_order",
                  request({{"k", "0.0001 m^3/(mol*s)"}, {"CA0", "1000 mol/m^3"}, {"X", 0.8}}));
}
// k*t is 1, so the conversion is 1 - exp(-1), about 0.63.
void BM_BatchConversionFirstOrder(benchmark::State& state) {
    solve_example(state, "chemeng_batch_conversion_first_order", request({{"k", "0.001 1/s"}, {"t", "1000 s"}}));
}
// Feeds back the 40 s of the batch-time case: k*CA0*t is 4, and 4/(1 + 4) returns X = 0.8.
void BM_BatchConversionSecondOrder(benchmark::State& state) {
    solve_example(state, "chemeng_batch_conversion_second_order",
                  request({{"k", "0.0001 m^3/(mol*s)"}, {"CA0", "1000 mol/m^3"}, {"t", "40 s"}}));
}
// k*V/v0 is 2, giving X = 2/(1 + 2), about 0.67.
void BM_CstrConversionFirstOrder(benchmark::State& state) {
    solve_example(state, "chemeng_cstr_conversion_first_order",
                  request({{"v0", "0.01 m^3/s"}, {"V", "20 m^3"}, {"k", "0.001 1/s"}}));
}
// With k*CA0*V/v0 = 2 the balance X = 2*(1 - X)^2 has roots 0.5 and 2; only the smaller is a
// conversion.
void BM_CstrConversionSecondOrder(benchmark::State& state) {
    solve_example(state, "chemeng_cstr_conversion_second_order",
                  request({{"v0", "0.01 m^3/s"}, {"V", "2 m^3"}, {"k", "1e-05 m^3/(mol*s)"}, {"CA0", "1000 mol/m^3"}}));
}
// X/(1 - X) is 9 and v0/k is 10 m^3, so the tank needs 90 m^3, since all of it works at the low
// outlet concentration.
void BM_CstrVolumeFirstOrder(benchmark::State& state) {
    solve_example(state, "chemeng_cstr_volume_first_order",
                  request({{"v0", "0.01 m^3/s"}, {"k", "0.001 1/s"}, {"X", 0.9}}));
}
// The rate at the outlet is k*(200 mol/m^3)^2 = 0.4 mol/(m^3*s), so converting 8 mol/s takes 20
// m^3.
void BM_CstrVolumeSecondOrder(benchmark::State& state) {
    solve_example(state, "chemeng_cstr_volume_second_order",
                  request({{"v0", "0.01 m^3/s"}, {"k", "1e-05 m^3/(mol*s)"}, {"CA0", "1000 mol/m^3"}, {"X", 0.8}}));
}
// N is passed as text without a unit, unlike the fractions elsewhere, which are doubles.
void BM_CstrsInSeriesFirstOrder(benchmark::State& state) {
    solve_example(state, "chemeng_cstrs_in_series_first_order",
                  request({{"v0", "0.01 m^3/s"}, {"V", "5 m^3"}, {"k", "0.001 1/s"}, {"N", "3"}}));
}
// For second order each tank's outlet concentration is the next one's feed, so the tanks have to
// be worked through in turn rather than by one power of N.
void BM_CstrsInSeriesSecondOrder(benchmark::State& state) {
    solve_example(state, "chemeng_cstrs_in_series_second_order",
                  request({{"v0", "0.01 m^3/s"},
                           {"V", "1 m^3"},
                           {"k", "1e-05 m^3/(mol*s)"},
                           {"CA0", "1000 mol/m^3"},
                           {"N", "3"}}));
}
// The longest cascade the declaration allows.
void BM_CstrsInSeriesSecondOrderFiftyTanks(benchmark::State& state) {
    // Differs from the three-tank case only in N, so the gap between the two timings is the cost
    // of 47 more tanks.
    solve_example(state, "chemeng_cstrs_in_series_second_order",
                  request({{"v0", "0.01 m^3/s"},
                           {"V", "1 m^3"},
                           {"k", "1e-05 m^3/(mol*s)"},
                           {"CA0", "1000 mol/m^3"},
                           {"N", "50"}}));
}
// Same inputs as the first-order stirred tank, but plug flow gives 1 - exp(-2), about 0.86.
void BM_PfrConversionFirstOrder(benchmark::State& state) {
    solve_example(state, "chemeng_pfr_conversion_first_order",
                  request({{"v0", "0.01 m^3/s"}, {"V", "20 m^3"}, {"k", "0.001 1/s"}}));
}

// The tracer integral over the most sample times a tracer curve may have.
void BM_TracerIntegral200Samples(benchmark::State& state) {
    // Both lists are filled in one loop, which keeps them the same length, as the integral pairs
    // them by index.
    std::vector<py::Value> times, values;
    for (int i = 0; i < 200; ++i) {
        // Times run from 0 to 99.5 in even steps of 0.5.
        times.push_back(py::real(0.5 * i));
        // The samples repeat 0 to 16, a sawtooth that keeps the integrand from being constant or
        // zero.
        values.push_back(py::real(static_cast<double>(i % 17)));
    }
    // The times are bound into the callable once, outside the timed loop, so only its application
    // to y is measured. times is moved from here and must not be read afterwards.
    const py::Value f = procedures::make_rtd_integral(py::new_list(std::move(times)));
    const py::Value y = py::new_list(std::move(values));
    for (auto _ : state) {
        py::PyResult area = py::call1(f, y);
        // A failed call has no area to report. SkipWithError marks the run as failed but does not
        // leave the loop, so the break is needed.
        if (!area) {
            state.SkipWithError("the integral failed");
            break;
        }
        // Keeps the optimizer from dropping the otherwise unused result.
        benchmark::DoNotOptimize(area);
    }
}

BENCHMARK(BM_BatchTimeFirstOrder);
BENCHMARK(BM_BatchTimeSecondOrder);
BENCHMARK(BM_BatchConversionFirstOrder);
BENCHMARK(BM_BatchConversionSecondOrder);
BENCHMARK(BM_CstrConversionFirstOrder);
BENCHMARK(BM_CstrConversionSecondOrder);
BENCHMARK(BM_CstrVolumeFirstOrder);
BENCHMARK(BM_CstrVolumeSecondOrder);
BENCHMARK(BM_CstrsInSeriesFirstOrder);
BENCHMARK(BM_CstrsInSeriesSecondOrder);
BENCHMARK(BM_CstrsInSeriesSecondOrderFiftyTanks);
BENCHMARK(BM_PfrConversionFirstOrder);
BENCHMARK(BM_TracerIntegral200Samples);

} // namespace
