// One engine request per staged-contacting capability, on the model's stored
// package: input reading and unit conversion, the dispatcher, both runs of
// the body and the answer. The root finders and the stage stepping dominate
// the distillation capabilities.
#include "olv/engine/engine.hpp"
#include "olv/model/lib.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

using engine::InputValue;

// The third alternative keeps counts such as N, lk and hk apart from real numbers: std::int64_t{5}
// goes in as an Int, while q is written 1.0 and goes in as a Float.
struct In {
    const char* symbol;
    std::variant<const char*, double, std::int64_t> value;
};

// The final branch can take the double without a check, as the two tests before it have ruled out
// the other alternatives.
engine::InputPairs request(std::initializer_list<In> inputs) {
    engine::InputPairs pairs;
    for (const In& in : inputs) {
        if (const auto* text = std::get_if<const char*>(&in.value))
            pairs.emplace_back(in.symbol, InputValue(InputValue::Str{*text}));
        else if (const auto* count = std::get_if<std::int64_t>(&in.value))
            pairs.emplace_back(in.symbol, InputValue(InputValue::Int{*count}));
        else pairs.emplace_back(in.symbol, InputValue(InputValue::Float{std::get<double>(in.value)}));
    }
    return pairs;
}

// The model is fetched before the loop, so that a first load is not timed. An answer that is not
// solved ends the benchmark with the engine's message, so a refusal is not reported as a fast
// solve.
void solve_example(benchmark::State& state, const char* key, const engine::InputPairs& inputs) {
    const pack::Package& package = lib::model();
    for (auto _ : state) {
        engine::Answer answer = engine::solve(package, key, inputs, std::nullopt);
        if (answer.outcome != engine::Outcome::solved) {
            state.SkipWithError(answer.message.c_str());
            break;
        }
        benchmark::DoNotOptimize(answer);
    }
}

// With q = 1 the feed line is vertical and the pinch lies at x = 0.5, y = 1.25 / 1.75 = 0.714, so
// the minimum reflux is (0.95 - 0.714) / (0.714 - 0.5) = 1.1.
void BM_BinaryMinimumReflux(benchmark::State& state) {
    solve_example(state, "chemeng_binary_minimum_reflux",
                  request({{"alpha", 2.5}, {"zF", 0.5}, {"xD", 0.95}, {"q", 1.0}}));
}
// R = 2.0 lies well above the minimum reflux of 1.1 for this same separation.
void BM_McCabeThieleStages(benchmark::State& state) {
    solve_example(state, "chemeng_mccabe_thiele_stages",
                  request({{"alpha", 2.5}, {"zF", 0.5}, {"xD", 0.95}, {"q", 1.0}, {"xB", 0.05}, {"R", 2.0}}));
}
// Close to the stage cap: 381 stages stepped off in each run.
void BM_McCabeThieleStagesCloseBoiling(benchmark::State& state) {
    // At alpha = 1.05 the pinch is at y = 0.525 / 1.025 = 0.5122 and the minimum reflux about
    // 35.9, so R = 37 is only just above it and the steps are tiny.
    solve_example(state, "chemeng_mccabe_thiele_stages",
                  request({{"alpha", 1.05}, {"zF", 0.5}, {"xD", 0.95}, {"q", 1.0}, {"xB", 0.05}, {"R", 37.0}}));
}
// Fenske's relation gives ln(19 * 19) / ln(2.5), about 6.43 stages.
void BM_FenskeMinimumStages(benchmark::State& state) {
    solve_example(state, "chemeng_fenske_minimum_stages", request({{"alpha", 2.5}, {"xD", 0.95}, {"xB", 0.05}}));
}
// The lists are texts with one entry per component, in the same order; z and xD each sum to 1.
void BM_MulticomponentUnderwood(benchmark::State& state) {
    solve_example(state, "chemeng_multicomponent_underwood",
                  request({{"alpha", "2.5, 1, 0.5"},
                           {"z", "0.4, 0.3, 0.3"},
                           {"xD", "0.9, 0.1, 0"},
                           {"q", 1.0},
                           {"lk", std::int64_t{1}},
                           {"hk", std::int64_t{2}}}));
}
// A = 1.4 keeps clear of A = 1, where the closed Kremser form becomes 0 / 0. With clean solvent it
// absorbs (1.4^6 - 1.4) / (1.4^6 - 1), about 94 %.
void BM_KremserAbsorber(benchmark::State& state) {
    solve_example(state, "chemeng_kremser_absorber",
                  request({{"N", std::int64_t{5}}, {"A", 1.4}, {"m", 2.0}, {"y_in", 0.05}, {"x_in", 0.0}}));
}
void BM_KremserStripper(benchmark::State& state) {
    solve_example(state, "chemeng_kremser_stripper",
                  request({{"N", std::int64_t{6}}, {"S", 1.5}, {"m", 3.0}, {"x_in", 0.01}, {"y_in", 0.0}}));
}
// HOG is a text because it carries a unit. Colburn's relation gives 3 * ln(20 / 3 + 2 / 3), about
// 5.98 transfer units, or 3.59 m of packing.
void BM_AbsorberTransferUnits(benchmark::State& state) {
    solve_example(state, "chemeng_absorber_transfer_units",
                  request({{"y1", 0.02}, {"y2", 0.001}, {"x2", 0.0}, {"m", 1.2}, {"A", 1.5}, {"HOG", "0.6 m"}}));
}
void BM_CrosscurrentExtraction(benchmark::State& state) {
    solve_example(state, "chemeng_crosscurrent_extraction",
                  request({{"F", "100 kg/s"}, {"S", "20 kg/s"}, {"K", 1.5}, {"N", std::int64_t{4}}, {"XF", 0.1}}));
}
// The extraction factor K * S / F is 1.2, so four stages with pure solvent leave 0.2 / (1.2^5 -
// 1), about 13 % of the solute.
void BM_CountercurrentExtraction(benchmark::State& state) {
    solve_example(
        state, "chemeng_countercurrent_extraction",
        request({{"F", "100 kg/s"}, {"S", "80 kg/s"}, {"K", 1.5}, {"N", std::int64_t{4}}, {"XF", 0.1}, {"YS", 0.0}}));
}

BENCHMARK(BM_BinaryMinimumReflux);
BENCHMARK(BM_McCabeThieleStages);
BENCHMARK(BM_McCabeThieleStagesCloseBoiling);
BENCHMARK(BM_FenskeMinimumStages);
BENCHMARK(BM_MulticomponentUnderwood);
BENCHMARK(BM_KremserAbsorber);
BENCHMARK(BM_KremserStripper);
BENCHMARK(BM_AbsorberTransferUnits);
BENCHMARK(BM_CrosscurrentExtraction);
BENCHMARK(BM_CountercurrentExtraction);

} // namespace
