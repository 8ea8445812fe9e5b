// Number texts are made for every value the engine, the figures and the
// explanations print, so their cost per call matters.
#include "olv/runtime/num.hpp"
#include "olv/runtime/pyfmt.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

std::vector<double> sample_values() {
    std::vector<double> xs;
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    for (int i = 0; i < 1024; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        // Mantissas over a few decades either side of 1, as engineering
        // results are.
        double unit = static_cast<double>(state >> 11) * 0x1.0p-53;
        xs.push_back((unit - 0.5) * static_cast<double>(1 << (i % 24)) * 1e-6);
    }
    return xs;
}

void BM_FloatRepr(benchmark::State& state) {
    const auto xs = sample_values();
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(num::float_repr(xs[i++ & 1023]));
}
BENCHMARK(BM_FloatRepr);

void BM_FormatSignificant(benchmark::State& state) {
    const auto xs = sample_values();
    const auto digits = static_cast<std::size_t>(state.range(0));
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(num::format_significant(xs[i++ & 1023], digits));
}
BENCHMARK(BM_FormatSignificant)->Arg(6)->Arg(12)->Arg(17);

void BM_FormatFloatSpec(benchmark::State& state) {
    const auto xs = sample_values();
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(pyfmt::format_float(xs[i++ & 1023], ">12,.3f"));
}
BENCHMARK(BM_FormatFloatSpec);

} // namespace
