// Building the engine's answers and writing them as JSON.

#include "olv/engine/engine.hpp"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace engine {

namespace {

// A result is accepted when its self-check residual is at most this; NaN is
// never accepted.
constexpr double accepted_residual = 1e-9;

// Used for kind names inside a sentence: a kind named "heat_flow" is shown as "heat flow". Only
// the shown text changes; lookups keep the name with its underscores.
std::string blanks_for_underscores(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '_') c = ' ';
    return out;
}

// Linear search; the first output with the symbol wins. The pointer refers into
// `procedure.outputs`, so it is good only while the procedure lives unchanged. Null means the
// symbol is not declared, which the callers turn into an empty unit or kind.
const pack::OutputSpec* find_output(const pack::Procedure& procedure, std::string_view symbol) {
    for (const pack::OutputSpec& output : procedure.outputs)
        if (output.symbol == symbol) return &output;
    return nullptr;
}

// The counterpart of `find_output` for declared inputs, with the same lifetime rule and the same
// null for an undeclared symbol.
const pack::InputSpec* find_input(const pack::Procedure& procedure, std::string_view symbol) {
    for (const pack::InputSpec& input : procedure.inputs)
        if (input.symbol == symbol) return &input;
    return nullptr;
}

json::Value optional_text(const std::optional<std::string>& text) { return text ? json::Value(*text) : json::Value(); }

// A double as the answer writes it: a finite one as the shortest number that
// reads back to it, anything else as null (json::Value does both).
json::Value number(double x) { return json::Value(x); }

// Keeps the order of the texts. An empty list would give an empty array, so `answer_json` tests
// for that first and leaves the member out.
json::Value text_list(const std::vector<std::string>& texts) {
    json::Value list = json::Value::array();
    for (const std::string& text : texts) list.push_back(json::Value(text));
    return list;
}

} // namespace

Answer new_answer(Outcome outcome, std::string message) {
    Answer answer;
    answer.outcome = outcome;
    answer.message = std::move(message);
    return answer;
}

Answer invalid_input_answer(const pack::Procedure& procedure, const std::vector<SiEntry>& si,
                            std::string_view message) {
    // The final full stop is added here, so the message must come without one: "x: must be at
    // least 1, got 0" under a procedure named "Mean" becomes "Mean: x: must be at least 1, got 0."
    Answer answer = new_answer(Outcome::invalid_input, procedure.name + ": " + std::string(message) + ".");
    // Only `solved_for` and the SI list are filled in; `unit` and `value` stay absent and are
    // written as null.
    answer.solved_for = procedure.primary;
    answer.si = si;
    return answer;
}

Answer unreadable_input_answer(std::string_view symbol, const InputValue& value, const pack::QuantityKind& kind) {
    // The example in the text is built from the kind's own unit: a kind with unit "m" ends the
    // message with "(e.g. '3 m').".
    return new_answer(Outcome::invalid_input,
                      "cannot read " + std::string(symbol) + "=" + input_value_text(value) +
                          ": give a number and a unit of " + blanks_for_underscores(kind.name) + " (e.g. '3 " +
                          kind.unit + "').");
}

Answer out_of_range_input_answer(std::string_view symbol, const InputValue& value, double si) {
    // The sign is looked for in two places because `si` alone may not show it: a NaN compares
    // false with 0.0, and then the value as it was sent decides the wording.
    const char* const size = si < 0.0 || sent_negative(value) ? " is too large in magnitude" : " is too large";
    return new_answer(Outcome::invalid_input,
                      std::string(symbol) + "=" + input_value_text(value) + size +
                          ": give a number whose value in SI units is finite.");
}

Answer internal_error_answer() {
    return new_answer(Outcome::internal_error,
                      "Internal error: this is a defect in the engine, not a property of your question. "
                      "Please report it with the question.");
}

std::string unit_of_kind(const pack::Package& package, std::string_view kind) {
    // Decided before the lookup, so "number" has no unit whatever the package defines. An empty or
    // unknown kind falls through the lookup to the same empty text, which lets callers pass the
    // kind of an undeclared output without a check.
    if (kind == "number") return {};
    if (auto found = package.kinds.find(kind); found != package.kinds.end()) return found->second.unit;
    return {};
}

std::vector<ValueEntry> output_values(const std::vector<OutputItem>& items, const pack::Procedure& procedure,
                                      const pack::Package& package) {
    std::vector<ValueEntry> values;
    values.reserve(items.size());
    for (const OutputItem& item : items) {
        const pack::OutputSpec* output = find_output(procedure, item.name);
        // An item the procedure does not declare is still passed on, with an empty unit, so the
        // result has exactly one entry per item.
        values.push_back({item.name, item.value, output ? unit_of_kind(package, output->kind) : std::string()});
    }
    return values;
}

Answer finish_answer(const pack::Procedure& procedure, std::vector<ValueEntry> values, double residual,
                     std::vector<SiEntry> si, const std::map<std::string, std::string, std::less<>>& text_inputs,
                     const pack::Package& package, bool for_text) {
    // May be null when the primary symbol is not among the declared outputs; the kind is then
    // empty and so is the answer's unit.
    const pack::OutputSpec* primary = find_output(procedure, procedure.primary);
    const std::string primary_kind = primary ? primary->kind : std::string();

    // A primary output that came back as null (a NaN or an infinity, which
    // JSON cannot hold) is no answer: showing "SOLVED" without a value would
    // report a failed computation as a success.
    bool primary_missing = false;
    for (const ValueEntry& entry : values)
        if (entry.symbol == procedure.primary) primary_missing = entry.value.is_null();

    Answer answer;
    // Written so that NaN falls to the refusal.
    if (residual <= accepted_residual && !primary_missing) {
        answer.outcome = Outcome::solved;
        // Looks for the primary entry to fill the single `value`. This has to run before `values`
        // is moved into the answer below.
        for (const ValueEntry& entry : values) {
            if (entry.symbol != procedure.primary) continue;
            // A primary output that is a list, an object, a text or a boolean leaves `value`
            // absent although the answer is solved; the result is then found only in `values`.
            if (entry.value.is_number()) {
                const double x = entry.value.as_double();
                if (std::isfinite(x)) answer.value = x;
            }
            break;
        }
        answer.values = std::move(values);
    } else {
        // The computed values are not copied into the answer on this path, so a result that failed
        // its check cannot reach the user. For example a residual of 2e-9 ends here, while exactly
        // 1e-9 is accepted.
        answer.outcome = Outcome::internal_error;
        answer.message = "I computed a value but it did not pass the checks, so I am not showing it.";
    }

    // Set for accepted and refused results alike. For a plain number it is an empty text, not an
    // absent one, so the JSON shows "" and not null.
    answer.unit = unit_of_kind(package, primary_kind);
    answer.solved_for = procedure.primary;
    answer.target = procedure.primary;
    // Leaves before the procedure's texts are copied. Such an answer has to be written by the
    // `answer_text` overload that takes the procedure; the other one would find these members
    // empty and drop them.
    if (for_text) {
        answer.si = std::move(si);
        return answer;
    }
    // The phrase comes from the first declared output, whichever output is the primary one. The
    // `answer_text` overload with a procedure picks it the same way, and the two must stay alike
    // or the texts would differ.
    if (!procedure.outputs.empty()) answer.phrase = procedure.outputs.front().meaning;
    answer.assumptions = procedure.assumptions;
    answer.name = procedure.name;
    answer.equation = procedure.method;

    answer.given.reserve(si.size() + text_inputs.size());
    // Reads `si` to build the given inputs, so it must come before the list is moved into the
    // answer.
    for (const SiEntry& entry : si) {
        const pack::InputSpec* input = find_input(procedure, entry.symbol);
        answer.given.push_back(
            {entry.symbol, input ? unit_of_kind(package, input->kind) : std::string(), entry.value, std::string()});
    }
    answer.si = std::move(si);
    // The map iterates by symbol, so text inputs follow in sorted order, not in the order of the
    // request. NaN marks them as having no numeric value.
    for (const auto& [symbol, text] : text_inputs)
        answer.given.push_back({symbol, std::string(), std::numeric_limits<double>::quiet_NaN(), text});
    return answer;
}

// The same layout exists a second time in `lay_out`, which writes text directly. A member added,
// moved or made conditional here needs the same change there.
json::Value answer_json(const Answer& answer) {
    json::Value out = json::Value::object();
    out.append("outcome", json::Value(outcome_code(answer.outcome)));
    out.append("message", json::Value(answer.message));
    out.append("value", answer.value ? number(*answer.value) : json::Value());
    out.append("unit", optional_text(answer.unit));
    if (answer.solved_for) out.append("solved_for", json::Value(*answer.solved_for));
    if (!answer.si.empty()) {
        json::Value si = json::Value::array();
        for (const SiEntry& entry : answer.si)
            si.push_back(json::Value::array({json::Value(entry.symbol), number(entry.value)}));
        out.append("si", std::move(si));
    }
    if (!answer.values.empty()) {
        json::Value values = json::Value::array();
        for (const ValueEntry& entry : answer.values)
            values.push_back(json::Value::array({json::Value(entry.symbol), entry.value, json::Value(entry.unit)}));
        out.append("values", std::move(values));
    }
    if (answer.target) out.append("target", json::Value(*answer.target));
    if (!answer.phrase.empty()) out.append("phrase", json::Value(answer.phrase));
    if (!answer.assumptions.empty()) out.append("assumptions", text_list(answer.assumptions));
    if (!answer.name.empty()) out.append("name", json::Value(answer.name));
    if (!answer.equation.empty()) out.append("equation", json::Value(answer.equation));
    return out;
}

// Writes no comma before or after the member; the caller places it. Unlike the full writers, it
// does not skip an empty list but writes "assumptions":[].
void serialize_answer_assumptions(std::string& out, const std::vector<std::string>& assumptions) {
    out += "\"assumptions\":[";
    for (std::size_t i = 0; i < assumptions.size(); ++i) {
        if (i > 0) out += ',';
        json::append_string(out, assumptions[i]);
    }
    out += ']';
}

namespace {

// The answer's text is laid out twice by one routine: once to add up the most
// each piece can take, once to write it into a string of that size.
// Output values other than numbers (lists, objects) are written out while
// measuring, and their texts kept for the writing. The measuring also notes
// which of the first 64 strings need no escape, so that writing copies those
// without scanning them again.
struct Measure {
    // An upper bound, not the exact length, since each number counts with the full
    // `json::double_room`.
    std::size_t size = 0;
    std::vector<std::string> compact;
    // Bit i stands for the i-th string in layout order, counted from 0: if the third string needs
    // no escape, bit 2 (value 4) is set.
    std::uint64_t plain = 0;
    unsigned strings = 0;
    void raw(std::string_view text) { size += text.size(); }
    void string(std::string_view text) {
        const std::size_t room = json::string_room(text);
        // Room for exactly two more bytes than the text means only the quotes are added, so
        // nothing in it is escaped: 5 bytes with room 7 set the bit. The limit of 64 also keeps
        // the shift within the width of the mask; later strings simply stay unmarked.
        if (room == text.size() + 2 && strings < 64) plain |= std::uint64_t{1} << strings;
        ++strings;
        size += room;
    }
    void number(double) { size += json::double_room; }
    void value(const json::Value& value) {
        if (value.is_number()) {
            // Numbers are not kept in `compact`, because `Write` can take their text from the
            // value again. Both sinks must make this same distinction.
            size += value.number_text().size();
        } else {
            json::append_compact(compact.emplace_back(), value);
            size += compact.back().size();
        }
    }
};

struct Write {
    // The next byte to write. Nothing here checks for the end of the buffer: the room comes from
    // the `Measure` run over the same answer and texts.
    char* at;
    // Borrowed from the `Measure`, which must outlive this object. The texts are taken in the
    // order they were stored.
    const std::vector<std::string>& compact;
    std::uint64_t plain;
    std::size_t next_compact = 0;
    unsigned strings = 0;
    void raw(std::string_view text) {
        std::memcpy(at, text.data(), text.size());
        at += text.size();
    }
    void string(std::string_view text) {
        // The shift binds tighter than `&`, so this tests bit number `strings`. An unmarked
        // string, or one past the first 64, goes through the full escaping.
        if (strings < 64 && (plain >> strings & 1)) {
            *at++ = '"';
            raw(text);
            *at++ = '"';
        } else {
            at = json::put_string(at, text);
        }
        // Counted on both paths, as in `Measure::string`; if the two counts drifted apart, a
        // string that needs escapes could be copied raw.
        ++strings;
    }
    void number(double x) { at = json::put_double(at, x); }
    void value(const json::Value& value) {
        if (value.is_number()) raw(value.number_text());
        else raw(compact[next_compact++]);
    }
};

// The texts an answer takes from its procedure.
struct FixedTexts {
    // Views and a reference only: the answer or procedure they come from must live until the text
    // is written.
    std::string_view phrase;
    const std::vector<std::string>& assumptions;
    std::string_view name;
    std::string_view equation;
};

// Member by member, in the order and with the presence rules of
// answer_json; the member names are fixed texts that need no escaping.
template <class Sink>
void lay_out(Sink& out, const Answer& answer, const FixedTexts& texts) {
    // For a member that is always present: an absent text becomes a bare null, without quotes.
    auto optional_string = [&out](const std::optional<std::string>& text) {
        if (text) out.string(*text);
        else out.raw("null");
    };
    // Both runs must make the same calls in the same order, so what is written may depend only on
    // `answer` and `texts`, never on the sink.
    out.raw("{\"outcome\":");
    out.string(outcome_code(answer.outcome));
    out.raw(",\"message\":");
    out.string(answer.message);
    out.raw(",\"value\":");
    if (answer.value) out.number(*answer.value);
    else out.raw("null");
    out.raw(",\"unit\":");
    optional_string(answer.unit);
    // From here on members are optional. Each brings its own leading comma, which works because
    // the four members before them are always written.
    if (answer.solved_for) {
        out.raw(",\"solved_for\":");
        out.string(*answer.solved_for);
    }
    if (!answer.si.empty()) {
        out.raw(",\"si\":[");
        for (std::size_t i = 0; i < answer.si.size(); ++i) {
            // The comma goes before every element but the first, giving [["a",1],["b",2]] for two
            // entries.
            out.raw(i > 0 ? ",[" : "[");
            out.string(answer.si[i].symbol);
            out.raw(",");
            out.number(answer.si[i].value);
            out.raw("]");
        }
        out.raw("]");
    }
    if (!answer.values.empty()) {
        out.raw(",\"values\":[");
        for (std::size_t i = 0; i < answer.values.size(); ++i) {
            const ValueEntry& entry = answer.values[i];
            out.raw(i > 0 ? ",[" : "[");
            out.string(entry.symbol);
            out.raw(",");
            out.value(entry.value);
            out.raw(",");
            out.string(entry.unit);
            out.raw("]");
        }
        out.raw("]");
    }
    if (answer.target) {
        out.raw(",\"target\":");
        out.string(*answer.target);
    }
    if (!texts.phrase.empty()) {
        out.raw(",\"phrase\":");
        out.string(texts.phrase);
    }
    if (!texts.assumptions.empty()) {
        out.raw(",\"assumptions\":[");
        for (std::size_t i = 0; i < texts.assumptions.size(); ++i) {
            if (i > 0) out.raw(",");
            out.string(texts.assumptions[i]);
        }
        out.raw("]");
    }
    if (!texts.name.empty()) {
        out.raw(",\"name\":");
        out.string(texts.name);
    }
    if (!texts.equation.empty()) {
        out.raw(",\"equation\":");
        out.string(texts.equation);
    }
    out.raw("}");
}

std::string text_of(const Answer& answer, const FixedTexts& texts) {
    Measure measure;
    lay_out(measure, answer, texts);
    std::string out;
    // The string gets the measured size as its capacity to write into, and the length returned by
    // the callback becomes its final size: 120 bytes measured and 97 written leave a string of 97.
    out.resize_and_overwrite(measure.size, [&](char* text, std::size_t) {
        Write write{text, measure.compact, measure.plain};
        lay_out(write, answer, texts);
        return static_cast<std::size_t>(write.at - text);
    });
    return out;
}

} // namespace

std::string answer_text(const Answer& answer) {
    return text_of(answer, {answer.phrase, answer.assumptions, answer.name, answer.equation});
}

std::string answer_text(const Answer& answer, const pack::Procedure& procedure) {
    // A procedure without outputs gives an empty phrase, and `lay_out` then omits the member, just
    // as `finish_answer` would leave it empty.
    const std::string_view phrase = procedure.outputs.empty() ? std::string_view() : procedure.outputs.front().meaning;
    // The answer's own phrase, assumptions, name and equation are ignored here, so the procedure
    // must be the one the answer was made from.
    return text_of(answer, {phrase, procedure.assumptions, procedure.name, procedure.method});
}

} // namespace engine

namespace figures {

std::string request_key(const json::Value& request) {
    // The fixed positions make a request without "target" and one with "target": null give the
    // same key.
    return json::write(json::Value::array({request["key"], request["inputs"], request["target"]}));
}

} // namespace figures
