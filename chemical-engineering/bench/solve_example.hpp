// What every capability benchmark shares: an engine request built from
// value texts and plain numbers, solved on the model's stored package.
#pragma once

#include "olv/engine/engine.hpp"
#include "olv/model/lib.hpp"

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <optional>
#include <variant>

namespace bench {

using engine::InputValue;

// The alternative held decides how the engine receives the value: {"eps", 0.4} goes in as a Float,
// {"L", "1 m"} as a Str with its unit.
struct In {
    const char* symbol;
    std::variant<const char*, double> value;
};

inline engine::InputPairs request(std::initializer_list<In> inputs) {
    engine::InputPairs pairs;
    for (const In& in : inputs) {
        if (const auto* text = std::get_if<const char*>(&in.value))
            pairs.emplace_back(in.symbol, InputValue(InputValue::Str{*text}));
        else pairs.emplace_back(in.symbol, InputValue(InputValue::Float{std::get<double>(in.value)}));
    }
    return pairs;
}

// The package is fetched and the inputs are built before the loop, so neither the first load of
// the model nor the list building is timed.
inline void solve_example(benchmark::State& state, const char* key, const engine::InputPairs& inputs) {
    const pack::Package& package = lib::model();
    for (auto _ : state) {
        engine::Answer answer = engine::solve(package, key, inputs, std::nullopt);
        if (answer.outcome != engine::Outcome::solved) {
            // SkipWithError does not leave the loop by itself, hence the break after it.
            state.SkipWithError(answer.message.c_str());
            break;
        }
        benchmark::DoNotOptimize(answer);
    }
}

} // namespace bench
