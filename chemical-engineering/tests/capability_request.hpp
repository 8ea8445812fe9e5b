// What the capability tests share: an engine request built from value texts
// and plain numbers, solved on the model's stored package, and the answer's
// values looked up by symbol.
#pragma once

#include "engine.hpp"
#include "lib.hpp"

#include "param_names.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace capability_test {

using engine::InputValue;

// One request input: a text with its unit ("10 mol", "[1.0, 2.0]", "CH4")
// or a plain number.
struct In {
    const char* symbol;
    std::variant<const char*, double> value;
};

inline engine::InputPairs request_inputs(const std::vector<In>& inputs) {
    engine::InputPairs pairs;
    for (const In& in : inputs) {
        if (const auto* text = std::get_if<const char*>(&in.value))
            pairs.emplace_back(in.symbol, InputValue(InputValue::Str{*text}));
        else
            pairs.emplace_back(in.symbol, InputValue(InputValue::Float{std::get<double>(in.value)}));
    }
    return pairs;
}

inline engine::Answer solve(std::string_view key, const engine::InputPairs& inputs) {
    return engine::solve(lib::model(), key, inputs, std::nullopt);
}

inline engine::Answer solve(std::string_view key, const std::vector<In>& inputs) {
    return solve(key, request_inputs(inputs));
}

// The outcome and the message, for failure messages.
inline std::string describe(const engine::Answer& answer) { return std::string(engine::outcome_code(answer.outcome)) + " " + answer.message; }

// The answer's value of this symbol, or nullptr.
inline const engine::ValueEntry* find_value(const engine::Answer& answer, std::string_view symbol) {
    for (const engine::ValueEntry& entry : answer.values)
        if (entry.symbol == symbol) return &entry;
    return nullptr;
}

} // namespace capability_test
