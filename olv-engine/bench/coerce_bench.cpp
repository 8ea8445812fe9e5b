// Coercion runs once per input and request, and again for every input the
// figure planner reads. Edge texts go through three regular expressions,
// which must come from the thread's pattern cache after the first call; the
// other shapes are plain scanning.
#include "olv/engine/coerce.hpp"
#include "olv/engine/explain.hpp"
#include "olv/engine/pack.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

pack::InputSpec spec_of(std::string type, std::string symbol = "x") {
    pack::InputSpec spec;
    spec.symbol = std::move(symbol);
    spec.type = std::move(type);
    return spec;
}

void BM_CoerceEdgesText(benchmark::State& state) {
    const pack::InputSpec spec = spec_of("edges");
    const engine::InputValue raw = engine::InputValue::Str{"A-B 4, B-C 2, C-D 1.5, D-A 3, A C 2.5"};
    for (auto _ : state) benchmark::DoNotOptimize(coerce::coerce_input(spec, raw));
}
BENCHMARK(BM_CoerceEdgesText);

void BM_CoerceMatrixText(benchmark::State& state) {
    const pack::InputSpec spec = spec_of("matrix");
    const engine::InputValue raw = engine::InputValue::Str{"[[1, 2, 3], [4, 5, 6], [7, 8, 9.5]]"};
    for (auto _ : state) benchmark::DoNotOptimize(coerce::coerce_input(spec, raw));
}
BENCHMARK(BM_CoerceMatrixText);

void BM_CoerceChoice(benchmark::State& state) {
    pack::InputSpec spec = spec_of("choice");
    spec.choices = {"P", "PI", "PID"};
    const engine::InputValue raw = engine::InputValue::Str{" pid "};
    for (auto _ : state) benchmark::DoNotOptimize(coerce::coerce_input(spec, raw));
}
BENCHMARK(BM_CoerceChoice);

void BM_FillTemplate(benchmark::State& state) {
    const json::Value result = *json::parse(
        R"({"inputs": {"HOG": {"value": 0.5, "unit": "m"}, "NOG": {"value": 4}},
            "outputs": {"Z": {"value": 2.0000000001, "unit": "m"}}})");
    const std::string text = "With {in:NOG} transfer units of height {in:HOG} the packing is {out:Z} high.";
    for (auto _ : state) benchmark::DoNotOptimize(explain::fill_template(text, result));
}
BENCHMARK(BM_FillTemplate);

} // namespace
