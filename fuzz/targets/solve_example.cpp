// engine::solve on a worked example with one input changed. The input is
// three lines: a capability key, an input name and the new value text. A key
// without a solved worked example picks one by its hash, so that mutated
// keys still reach the capabilities; a name that is not among the example's
// inputs adds it.
#include "olv/engine/engine.hpp"
#include "olv/model/lib.hpp"
#include "model_checks.hpp"
#include "olv/runtime/py/unicode.hpp"

#include <functional>
#include <string>
#include <vector>

namespace {

// The solved worked examples of the model, as request objects.
const std::vector<json::Value>& solved_examples() {
    static const std::vector<json::Value> examples = [] {
        std::vector<json::Value> out;
        for (const json::Value& form : lib::model().forms) {
            if (!form.is_object() || !form["outcome"].is_string() || form["outcome"].as_string() != "SOLVED") continue;
            if (!form["key"].is_string() || !form["inputs"].is_object()) continue;
            json::Value request = json::Value::object();
            request.append("key", form["key"]);
            request.append("inputs", form["inputs"]);
            out.push_back(std::move(request));
        }
        return out;
    }();
    return examples;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<json::Value>& examples = solved_examples();
    fuzz::check(!examples.empty(), "the model has solved worked examples");

    // A request is JSON, so its texts are UTF-8.
    const std::string_view text = fuzz::text_of(data, size);
    if (!unicode::is_valid(text)) return 0;
    const std::size_t first = text.find('\n');
    const std::size_t second = first == std::string_view::npos ? first : text.find('\n', first + 1);
    if (second == std::string_view::npos) return 0;
    const std::string_view key = text.substr(0, first);
    const std::string name(text.substr(first + 1, second - first - 1));
    const std::string value(text.substr(second + 1));

    const json::Value* chosen = nullptr;
    for (const json::Value& example : examples)
        if (example["key"].as_string() == key) chosen = &example;
    if (!chosen) chosen = &examples[std::hash<std::string_view>{}(key) % examples.size()];

    json::Value request = *chosen;
    json::Value inputs = json::Value::object();
    bool replaced = false;
    for (const auto& [input, given] : request["inputs"].members()) {
        const bool here = input == name;
        inputs.append(input, here ? json::Value(value) : given);
        replaced = replaced || here;
    }
    if (!replaced) inputs.append(name, json::Value(value));
    json::Value changed = json::Value::object();
    changed.append("key", request["key"]);
    changed.append("inputs", std::move(inputs));
    fuzz::check_answer_text(engine::solve_text(lib::model(), json::write(changed)));
    return 0;
}
