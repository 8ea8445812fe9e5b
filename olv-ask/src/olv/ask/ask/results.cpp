// The question result as JSON: what was read, the engine request it makes,
// and the engine's answer when the reading is complete.
#include "olv/ask/ask/reader.hpp"

#include "olv/engine/engine.hpp"
#include "olv/runtime/strings.hpp"

namespace ask {

std::pair<std::string, std::string> capability_kind(const pack::Package& package, std::string_view key) {
    if (const pack::Relation* relation = pack::find(package.relations, key)) return {relation->name, "formula"};
    if (const pack::Procedure* procedure = pack::find(package.procedures, key)) return {procedure->name, "procedure"};
    return {"", ""};
}

std::vector<json::Value> alternatives(const pack::Package& package, std::span<const std::string> keys) {
    std::vector<json::Value> out;
    out.reserve(keys.size());
    for (const std::string& key : keys) {
        json::Value alternative = json::Value::object();
        alternative.append("capability", json::Value(key));
        alternative.append("name", json::Value(capability_kind(package, key).first));
        out.push_back(std::move(alternative));
    }
    return out;
}

json::Value write_non_answer(std::string outcome, std::string message) {
    json::Value result = json::Value::object();
    result.append("outcome", json::Value(std::move(outcome)));
    result.append("capability", json::Value());
    result.append("inputs", json::Value::object());
    result.append("target", json::Value());
    result.append("message", json::Value(std::move(message)));
    return result;
}

json::Value write_answer(const pack::Package& package, const Reading& reading, std::string_view reader,
                         std::vector<json::Value> alternatives) {
    const auto [name, kind] = capability_kind(package, reading.capability);
    json::Value inputs = json::Value::object();
    for (const auto& [symbol, value] : reading.inputs) inputs.set(symbol, value_json(value));
    const bool formula = kind == "formula";
    const json::Value target = reading.target ? json::Value(*reading.target) : json::Value();

    json::Value request = json::Value::object();
    request.append("key", json::Value(reading.capability));
    request.append("inputs", inputs);
    request.append("target", formula ? target : json::Value());

    json::Value result = json::Value::object();
    result.append("capability", json::Value(reading.capability));
    result.append("name", json::Value(name));
    result.append("kind", json::Value(kind));
    result.append("inputs", std::move(inputs));
    result.append("target", target);
    result.append("request", std::move(request));
    result.append("reading", json::Value(reader));
    if (!alternatives.empty()) result.append("alternatives", json::Value::array(std::move(alternatives)));

    if (!is_complete(reading)) {
        std::vector<std::string> details;
        if (!reading.needs.empty()) details.push_back("it needs: " + strings::join(reading.needs, ", "));
        if (reading.unread > 0)
            details.push_back(std::to_string(reading.unread) + " stated value(s) could not be placed");
        details.insert(details.end(), reading.doubt.begin(), reading.doubt.end());
        json::Value needs = json::Value::array();
        for (const std::string& need : reading.needs) needs.push_back(json::Value(need));
        result.append("outcome", json::Value(engine::outcome_code(engine::Outcome::needs_input)));
        result.append("needs", std::move(needs));
        result.append("message",
                      json::Value("This looks like " + name + ", but the question could not be read completely (" +
                                  strings::join(details, "; ") + "). Check the inputs and solve it from the form."));
        return result;
    }

    const std::optional<std::string> engine_target = formula ? reading.target : std::nullopt;
    const engine::Answer answer = engine::solve(package, reading.capability, reading.inputs, engine_target);
    // A result that the stated inputs do not give ("shaft power" without
    // the flow and the efficiency) is no answer to the question, whatever
    // else the capability computed.
    if (answer.outcome == engine::Outcome::solved && reading.target && !formula &&
        std::none_of(answer.values.begin(), answer.values.end(),
                     [&](const engine::ValueEntry& entry) { return entry.symbol == *reading.target; })) {
        Reading short_of = reading;
        // The optional inputs that the result's meaning names ("rho g Q
        // H/eta") are the ones it waits for.
        if (const pack::Procedure* procedure = pack::find(package.procedures, reading.capability)) {
            std::vector<std::string> named;
            for (const pack::OutputSpec& output : procedure->outputs)
                if (output.symbol == *reading.target)
                    for (const QuestionToken& token : tokenize(output.meaning)) named.push_back(token.text);
            for (const pack::InputSpec& input : procedure->inputs) {
                const bool given = std::any_of(reading.inputs.begin(), reading.inputs.end(),
                                               [&](const auto& pair) { return pair.first == input.symbol; });
                if (!input.required && !given && std::find(named.begin(), named.end(), input.symbol) != named.end())
                    short_of.needs.push_back(input.symbol);
            }
        }
        short_of.doubt.push_back("the result " + *reading.target +
                                 (short_of.needs.empty() ? " is not given for the stated inputs" : " needs them"));
        return write_answer(package, short_of, reader, std::move(alternatives));
    }
    result.append("outcome", json::Value(engine::outcome_code(answer.outcome)));
    result.append("message", json::Value(answer.outcome == engine::Outcome::solved ? name + "." : answer.message));
    result.append("answer", engine::answer_json(answer));
    return result;
}

void remove_answer(json::Value& result) {
    if (!result.is_object()) return;
    std::erase_if(result.members(), [](const json::Member& m) { return m.key == "answer"; });
}

InputList clone_inputs(const InputList& inputs) { return inputs; }

} // namespace ask
