// The question result as JSON: what was read, the engine request it makes,
// and the engine's answer when the reading is complete.
#include "olv/ask/ask/reader.hpp"

#include "olv/engine/engine.hpp"
#include "olv/runtime/num.hpp"
#include "olv/runtime/strings.hpp"

#include <cmath>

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

// "Peng-Robinson ... T = 300 K, P = 50 bar (Tc = 190.6 K). Z of the
// liquid?": where a cubic equation of state has one real root, the engine
// reports it as both its liquid and its vapour root. A root asked by its
// phase is the question's only when the one root is that phase's. Above the
// critical temperature there is no liquid (a supercritical fluid may fairly
// be called a gas). Below it the one root lies on the liquid branch (the
// pressure above the range of three roots) or on the vapour branch (below
// it), and which tells its molar volume against the critical one,
// r = Z (T/Tc) / (P/Pc) = v Pc / (R Tc): a liquid root lies below the
// liquid spinodal, a vapour root above the vapour spinodal, and both
// spinodals close on the critical volume, at r = Zc (0.307 for
// Peng-Robinson, 1/3 for Soave-Redlich-Kwong). Far below the critical
// volume (r at most 0.25) the root is a liquid's, far above it (r at least
// 0.4) a vapour's; between, near the critical point, neither is sure. The
// doubt, or nothing when the asked root is the question's.
static std::optional<std::string> single_root_phase_doubt(const pack::Package& package, const Reading& reading,
                                                          const engine::Answer& answer) {
    const pack::Procedure* procedure = pack::find(package.procedures, reading.capability);
    if (!procedure || !reading.target) return std::nullopt;
    const auto output_meaning = [&](std::string_view symbol) -> std::string {
        for (const pack::OutputSpec& output : procedure->outputs)
            if (output.symbol == symbol) return output.meaning;
        return "";
    };
    const std::string asked = output_meaning(*reading.target);
    if (asked.find("root") == std::string::npos) return std::nullopt;
    const bool liquid = asked.find("liquid") != std::string::npos;
    const bool vapour = asked.find("vapour") != std::string::npos;
    if (liquid == vapour) return std::nullopt;
    std::optional<double> roots, z;
    for (const engine::ValueEntry& entry : answer.values) {
        if (!entry.value.is_number()) continue;
        const std::string meaning = output_meaning(entry.symbol);
        if (meaning.starts_with("number of real roots")) roots = entry.value.as_double();
        else if (!z && meaning.starts_with("compressibility factor")) z = entry.value.as_double();
    }
    if (!roots || *roots != 1.0 || !z) return std::nullopt;
    const auto given = [&](std::string_view meaning) -> std::optional<double> {
        for (const pack::InputSpec& input : procedure->inputs)
            if (input.meaning == meaning)
                for (const engine::SiEntry& entry : answer.si)
                    if (entry.symbol == input.symbol) return entry.value;
        return std::nullopt;
    };
    const auto t = given("temperature"), tc = given("critical temperature"), p = given("pressure"),
               pc = given("critical pressure");
    if (!t || !tc || !p || !pc || *tc <= 0.0 || *p <= 0.0 || *pc <= 0.0) return std::nullopt;
    const std::string one_root = "the cubic has one real root, Z = " + num::format_significant(*z, 4);
    const std::string phase = liquid ? "liquid" : "vapour";
    if (*t >= *tc) {
        if (vapour) return std::nullopt;
        return "the question asks the liquid root, but at T = " + num::format_significant(*t, 4) +
            " K, at or above the critical temperature " + num::format_significant(*tc, 4) + " K, " + one_root +
            ", a supercritical fluid's: there is no liquid root";
    }
    const double r = *z * (*t / *tc) / (*p / *pc);
    if (r <= 0.25) {
        if (liquid) return std::nullopt;
        return "the question asks the vapour root, but " + one_root + ", a liquid's" +
            ": at this temperature and pressure there is no vapour root";
    }
    if (r >= 0.4) {
        if (vapour) return std::nullopt;
        return "the question asks the liquid root, but " + one_root + ", a vapour's" +
            ": at this temperature and pressure there is no liquid root";
    }
    return "the question asks the " + phase + " root, but near the critical point " + one_root +
        ", whose phase cannot be told";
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
    if (answer.outcome == engine::Outcome::solved && !formula)
        if (std::optional<std::string> doubt = single_root_phase_doubt(package, reading, answer)) {
            Reading one_root = reading;
            one_root.doubt.push_back(std::move(*doubt));
            return write_answer(package, one_root, reader, std::move(alternatives));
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
