// Every capability's worked example with one number changed at a time: each
// number input, and each entry of each list and matrix, set in turn to the
// ends of the range of doubles, to zero, to a thousand times and a thousandth
// of its value, and each quantity given in a unit a person mistakes for
// another (Pa for bar, K for °C). Whatever the procedure makes of such an
// input, the answer is the value or a refusal that says what to check, never
// an internal error: that is left for a defect of the program.
#include "capability_request.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

using capability_test::describe;
using engine::InputPairs;
using engine::InputValue;

// The values an entry takes in turn, as texts; "*1000" and "/1000" scale the
// entry's own value.
constexpr std::string_view sizes[] = {"1e308", "-1e308", "1e-308", "1e-320", "0", "*1000", "/1000"};

// The number at the start of a text and where it ends: "0.01 m^3/s" gives
// 0.01 and 4.
struct Leading {
    double value;
    std::size_t end;
};
std::optional<Leading> leading_number(std::string_view text, std::size_t from = 0) {
    double x = 0.0;
    const char* first = text.data() + from;
    const auto [ptr, ec] = std::from_chars(first, text.data() + text.size(), x);
    if (ec != std::errc() || ptr == first) return std::nullopt;
    return Leading{x, static_cast<std::size_t>(ptr - text.data())};
}

std::string shortest(double x) {
    char buffer[32];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, x);
    return std::string(buffer, ptr);
}

// The text of `size` for an entry whose value is `x`.
std::string sized(std::string_view size, double x) {
    if (size == "*1000") return shortest(x * 1000.0);
    if (size == "/1000") return shortest(x / 1000.0);
    return std::string(size);
}

// Where the numbers of a list or matrix text stand: each run that reads as a
// number and starts after a separator or a bracket.
std::vector<std::pair<std::size_t, Leading>> entries_of(std::string_view text) {
    std::vector<std::pair<std::size_t, Leading>> out;
    for (std::size_t at = 0; at < text.size();) {
        const bool starts = at == 0 || std::string_view("[,; ").find(text[at - 1]) != std::string_view::npos;
        if (starts) {
            if (auto number = leading_number(text, at)) {
                out.emplace_back(at, *number);
                at = number->end;
                continue;
            }
        }
        ++at;
    }
    return out;
}

struct Variant {
    std::string label; // "V=1e308 m^3", "Et[1]=1e-320"
    InputPairs inputs;
};

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The unit a person writes by mistake for the one given, if any.
std::optional<std::string_view> slipped_unit(std::string_view unit) {
    if (unit == "Pa") return "bar";
    if (unit == "bar") return "Pa";
    if (unit == "K") return "degC";
    if (unit == "degC") return "K";
    return std::nullopt;
}

// The requests of the sweep for one worked example.
std::vector<Variant> variants_of(const pack::Procedure& procedure, const InputPairs& example) {
    std::vector<Variant> out;
    const auto add = [&](std::size_t index, std::string label, std::string text) {
        InputPairs inputs = example;
        inputs[index].second = InputValue(InputValue::Str{std::move(text)});
        out.push_back({std::move(label), std::move(inputs)});
    };
    for (std::size_t index = 0; index < example.size(); ++index) {
        const auto& [symbol, given] = example[index];
        const pack::InputSpec* spec = nullptr;
        for (const pack::InputSpec& input : procedure.inputs)
            if (input.symbol == symbol) spec = &input;
        if (!spec) continue;
        std::string text;
        if (given.is<InputValue::Str>()) text = given.as<InputValue::Str>().value;
        else if (given.is<InputValue::Int>()) text = std::to_string(given.as<InputValue::Int>().value);
        else if (given.is<InputValue::Float>()) text = shortest(given.as<InputValue::Float>().value);
        else if (given.is<InputValue::Json>() && given.as<InputValue::Json>().value.is_array())
            text = json::write(given.as<InputValue::Json>().value);
        else continue;

        if (spec->type == "vector" || spec->type == "matrix") {
            const auto entries = entries_of(text);
            for (std::size_t e = 0; e < entries.size(); ++e) {
                const auto& [start, number] = entries[e];
                for (const std::string_view size : sizes) {
                    const std::string value = sized(size, number.value);
                    add(index, symbol + "[" + std::to_string(e) + "]=" + value,
                        text.substr(0, start) + value + text.substr(number.end));
                }
            }
            continue;
        }
        if (!spec->type.empty() && spec->type != "number") continue;
        const auto number = leading_number(text);
        if (!number) continue;
        const std::string unit = text.substr(number->end);
        for (const std::string_view size : sizes) {
            const std::string value = sized(size, number->value) + unit;
            add(index, symbol + "=" + value, value);
        }
        if (const auto slip = slipped_unit(trimmed(unit)))
            add(index, symbol + "=" + text.substr(0, number->end) + " " + std::string(*slip),
                text.substr(0, number->end) + " " + std::string(*slip));
    }
    return out;
}

// The capabilities with a solved worked example, each with its first one.
struct Example {
    std::string key;
    InputPairs inputs;
};
const std::vector<Example>& examples() {
    static const std::vector<Example> all = [] {
        std::vector<Example> out;
        for (const json::Value& form : lib::model().forms) {
            if (!form["key"].is_string() || !form["outcome"].is_string()) continue;
            if (form["outcome"].as_string() != "SOLVED" || !form["inputs"].is_object()) continue;
            const std::string& key = form["key"].as_string();
            if (!out.empty() && out.back().key == key) continue;
            bool seen = false;
            for (const Example& example : out) seen = seen || example.key == key;
            if (!seen) out.push_back({key, capability_test::form_inputs(form["inputs"])});
        }
        return out;
    }();
    return all;
}

std::vector<std::string> keys() {
    std::vector<std::string> out;
    for (const Example& example : examples()) out.push_back(example.key);
    return out;
}

class InputSweep : public testing::TestWithParam<std::string> {};

TEST_P(InputSweep, NoInputEndsInAnInternalError) {
    const std::string& key = GetParam();
    const Example* example = nullptr;
    for (const Example& e : examples())
        if (e.key == key) example = &e;
    ASSERT_NE(example, nullptr);
    const pack::Procedure* procedure = capability_test::procedure_of(key);
    ASSERT_NE(procedure, nullptr);
    const std::vector<Variant> variants = variants_of(*procedure, example->inputs);
    EXPECT_FALSE(variants.empty());
    std::string failures;
    for (const Variant& variant : variants) {
        const engine::Answer answer = capability_test::solve(key, variant.inputs);
        if (answer.outcome == engine::Outcome::internal_error)
            failures += "\n  " + variant.label + ": " + describe(answer);
    }
    EXPECT_TRUE(failures.empty()) << key << ":" << failures;
}

INSTANTIATE_TEST_SUITE_P(Model, InputSweep, testing::ValuesIn(keys()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return param_names::sanitized(info.param);
                         });

} // namespace
