// The capability search as the side panel calls it on every keystroke, and
// the one-time build of the reader index that the warm-up search pays for.
#include "olv/ask/ask.hpp"
#include "olv/model/lib.hpp"

#include <benchmark/benchmark.h>

namespace {

void SearchTyped(benchmark::State& state) {
    const pack::Package& package = lib::model();
    ask::search(package, "energy", 1); // builds and caches the index
    for (auto _ : state) {
        benchmark::DoNotOptimize(ask::search(package, "presure drop in packed b", 60));
    }
}
BENCHMARK(SearchTyped);

void BuildIndex(benchmark::State& state) {
    const pack::Package& package = lib::model();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ask::build_index(package));
    }
}
BENCHMARK(BuildIndex)->Unit(benchmark::kMillisecond);

} // namespace
