// Solving one engine request for a procedure capability: reading the inputs,
// the checks in the order the user meets them (an unusable input, missing
// inputs, whole numbers, conditions, then the procedure itself), the call of
// the model's dispatch hook and the answer.

#include "olv/engine/engine.hpp"

#include "olv/engine/coerce.hpp"
#include "olv/runtime/num.hpp"
#include "olv/engine/units.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

std::string blanks_for_underscores(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '_') c = ' ';
    return out;
}

Answer plain_refusal(std::string message) { return new_answer(Outcome::invalid_input, std::move(message)); }

Answer unknown_capability(std::string_view key) {
    return plain_refusal("unknown capability '" + std::string(key) + "'");
}

const pack::InputSpec* find_input(const pack::Procedure& procedure, std::string_view symbol) {
    for (const pack::InputSpec& input : procedure.inputs)
        if (input.symbol == symbol) return &input;
    return nullptr;
}

std::string declared_inputs(const pack::Procedure& procedure) {
    std::string out;
    for (const pack::InputSpec& input : procedure.inputs) {
        if (!out.empty()) out += ", ";
        out += input.symbol + " (" + input.meaning + ")";
    }
    return out;
}

// What one call has read so far.
struct Reading {
    ProcedureArgs args;
    // The number inputs in SI units, in the order first given; an input
    // given again keeps its place and takes the later value.
    std::vector<SiEntry> si;
    std::map<std::string, std::string, std::less<>> text_inputs;

    void record_number(const std::string& symbol, double value) {
        // A symbol new to the arguments is new to the numbers too.
        const bool first = args.insert_or_assign(symbol, coerce::Arg(coerce::Arg::Number{value})).second;
        auto same = first
            ? si.end()
            : std::find_if(si.begin(), si.end(), [&](const SiEntry& entry) { return entry.symbol == symbol; });
        if (same != si.end()) same->value = value;
        else si.push_back({symbol, value});
    }

    const double* number(std::string_view symbol) const {
        for (const SiEntry& entry : si)
            if (entry.symbol == symbol) return &entry.value;
        return nullptr;
    }

    // The numbers by name, for the expressions of conditions and outputs.
    expr::VarValues si_values() const {
        expr::VarValues values;
        for (const SiEntry& entry : si) values.emplace(entry.symbol, entry.value);
        return values;
    }
};

// Reads a number input; an answer when it cannot be used.
std::optional<Answer> read_number(const pack::Package& package, const pack::InputSpec& input, const InputValue& value,
                                  Reading& reading) {
    const auto kind = input.kind == std::string_view("number") ? package.kinds.end() : package.kinds.find(input.kind);
    if (kind == package.kinds.end()) {
        const std::optional<double> number = plain_number(value);
        if (!number) return plain_refusal(input.symbol + "=" + input_value_text(value) + " is not a number.");
        reading.record_number(input.symbol, *number);
        return std::nullopt;
    }

    const pack::QuantityKind& quantity = kind->second;
    const auto split = split_value_unit(value, quantity.unit);
    if (!split) return unreadable_input_answer(input.symbol, value, quantity);
    const auto& [number, unit_text] = *split;
    // The parser's own message is not shown: the user needs an example of
    // the kind, not a grammar diagnosis.
    const auto unit = units::parse_unit_cached(unit_text);
    if (!unit) return unreadable_input_answer(input.symbol, value, quantity);
    if (!(unit->dim == quantity.dim))
        return plain_refusal(input.symbol + " is a " + blanks_for_underscores(quantity.name) +
                             ": its unit must be like " + quantity.unit + ", not '" + unit_text + "'.");

    // A temperature difference of 25 °C is 25 K, not 298.15 K.
    double si = number * unit->factor;
    if (!quantity.difference) si += unit->offset;
    // Procedures are written for finite inputs; an infinite one is the
    // user's number, not a fault of the procedure.
    if (!std::isfinite(si)) return out_of_range_input_answer(input.symbol, value, si);
    reading.record_number(input.symbol, si);
    return std::nullopt;
}

std::optional<Answer> read_coerced(const pack::InputSpec& input, const InputValue& value, Reading& reading) {
    auto arg = coerce::coerce_input(input, value);
    if (!arg) {
        if (arg.error().message) return plain_refusal(*arg.error().message + ".");
        return plain_refusal(input.symbol + ": expected a " + input.type + ", got " + input_value_text(value) + ".");
    }
    if (arg->is<coerce::Arg::Text>())
        reading.text_inputs.insert_or_assign(input.symbol, arg->as<coerce::Arg::Text>().value);
    else reading.text_inputs.erase(input.symbol);
    reading.args.insert_or_assign(input.symbol, std::move(*arg));
    return std::nullopt;
}

// The real value a condition compares with zero: NaN for an evaluation
// error or a value with a real imaginary part.
double condition_value(const pack::Condition& condition, const expr::VarValues& values) {
    const auto result = expr::eval(condition.diff, values);
    if (!result) return nan;
    if (std::fabs(result->im) <= std::fmax(std::fabs(result->re), 1.0) * 1e-12) return result->re;
    return nan;
}

bool condition_holds(std::string_view op, double d) {
    if (op == ">") return d > 0;
    if (op == "<") return d < 0;
    if (op == ">=") return d >= 0;
    if (op == "<=") return d <= 0;
    if (op == "!=") return std::fabs(d) > 1e-12;
    return false;
}

bool is_subnormal_or_zero(double x) { return x == 0.0 || std::fpclassify(x) == FP_SUBNORMAL; }

// Decades from 1 beyond which a number in SI units is no physical quantity
// (Avogadro's number has 24, a molecule's mass in kg 26): an input that far
// out explains an overflow by its size alone.
constexpr double extreme_decades = 50.0;

// An entry of a vector or matrix input as a message shows it: its text as
// given (a number written in a text needs no quotes), cut as input values are.
std::string entry_text(const InputValue& entry) {
    if (!entry.is<InputValue::Str>()) return input_value_text(entry);
    const std::string_view text = entry.as<InputValue::Str>().value;
    const std::string quoted = input_value_text(entry);
    // The quotes repr adds: the text shown is the entry itself, or its cut.
    if (quoted.size() >= 2 && std::string_view(quoted).substr(1, quoted.size() - 2) == text) return std::string(text);
    return quoted;
}

// With finite inputs, a float beyond the range of doubles (an infinity, a
// NaN made from one, an overflow) or a division by a product that underflowed
// to zero comes from the size of the numbers given. When one of them lies
// beyond 10^±`least_decades` in SI units, so far from any physical quantity
// that its size alone explains the failure, it is the user's input, not a
// fault of the procedure: the refusal names the number furthest from 1 in
// size, as it was given: a number input, or an entry of a vector or matrix
// ("Et[1]=1e-320", "ant[0][1]=1e308", counted from 0 as the procedures
// count). Nothing otherwise. Only a failed run looks here, so a list's
// entries cost nothing when the procedure succeeds.
std::optional<Answer> beyond_range_refusal(const pack::Procedure& procedure, const std::vector<SiEntry>& si,
                                           const ProcedureArgs& args, const InputPairs& inputs, double least_decades) {
    const auto decades_of = [](double x) { return x == 0.0 ? 0.0 : std::fabs(std::log10(std::fabs(x))); };
    const SiEntry* furthest = nullptr;
    double decades = least_decades;
    for (const SiEntry& entry : si) {
        const double d = decades_of(entry.value);
        if (d > decades) decades = d, furthest = &entry;
    }
    // The entry of a list furthest out, when it lies beyond every number input.
    const std::string* list_symbol = nullptr;
    std::size_t list_row = 0, list_column = 0;
    double list_value = 0.0;
    bool is_matrix = false;
    for (const auto& [symbol, arg] : args) {
        const auto consider = [&](const std::vector<double>& values, std::size_t row, bool matrix) {
            for (std::size_t j = 0; j < values.size(); ++j) {
                const double d = decades_of(values[j]);
                if (d > decades)
                    decades = d, list_symbol = &symbol, list_row = row, list_column = j, list_value = values[j],
                    is_matrix = matrix;
            }
        };
        if (arg.is<coerce::Arg::Vector>()) consider(arg.as<coerce::Arg::Vector>().values, 0, false);
        else if (arg.is<coerce::Arg::Matrix>()) {
            const auto& rows = arg.as<coerce::Arg::Matrix>().rows;
            for (std::size_t i = 0; i < rows.size(); ++i) consider(rows[i], i, true);
        }
    }
    const auto size_of = [](double value, bool negative) {
        return std::fabs(value) < 1.0 ? " is too small" : negative ? " is too large in magnitude" : " is too large";
    };
    const auto given_last = [&](const std::string& symbol) {
        return std::find_if(inputs.rbegin(), inputs.rend(), [&](const auto& pair) { return pair.first == symbol; });
    };
    std::string named;
    if (list_symbol) {
        const auto given = given_last(*list_symbol);
        const pack::InputSpec* spec = find_input(procedure, *list_symbol);
        if (given == inputs.rend() || !spec) return std::nullopt;
        const auto entries = coerce::given_entries(*spec, given->second);
        if (list_row >= entries.size() || list_column >= entries[list_row].size()) return std::nullopt;
        named = *list_symbol + "[" + std::to_string(is_matrix ? list_row : list_column) + "]" +
            (is_matrix ? "[" + std::to_string(list_column) + "]" : std::string()) + "=" +
            entry_text(entries[list_row][list_column]) + size_of(list_value, list_value < 0.0);
    } else if (furthest) {
        // The value as given: the last one given for the symbol.
        const auto given = given_last(furthest->symbol);
        if (given == inputs.rend()) return std::nullopt;
        named =
            furthest->symbol + "=" + input_value_text(given->second) + size_of(furthest->value, furthest->value < 0.0);
    } else {
        return std::nullopt;
    }
    return invalid_input_answer(procedure, si,
                                named +
                                    ": with it, a result lies beyond the numbers this program can represent "
                                    "(about 1e-308 to 1e308 in size)");
}

// Whether a JSON value holds a null anywhere: an output the procedure
// computed as an infinity or a NaN, which JSON cannot hold.
bool holds_null(const json::Value& value) {
    if (value.is_null()) return true;
    if (value.is_array())
        return std::any_of(value.items().begin(), value.items().end(),
                           [](const json::Value& v) { return holds_null(v); });
    if (value.is_object())
        return std::any_of(value.members().begin(), value.members().end(),
                           [](const json::Member& m) { return holds_null(m.value); });
    return false;
}

// The outputs of a procedure without native code, from their declared
// expressions, checked against its equations. `texts_of` as for
// answer_procedure below.
Answer solve_declared(const pack::Package& package, const pack::Procedure& procedure, const Reading& reading,
                      const InputPairs& inputs, const expr::VarValues& si_values, std::vector<SiEntry> si,
                      const pack::Procedure** texts_of) {
    std::vector<ValueEntry> values;
    expr::VarValues extended = si_values;
    for (const pack::OutputSpec& output : procedure.outputs) {
        if (!output.expr) return internal_error_answer();
        const auto result = expr::eval(*output.expr, si_values);
        if (!result) return internal_error_answer();
        if (!std::isfinite(result->re) || !std::isfinite(result->im)) {
            if (auto refusal = beyond_range_refusal(procedure, si, reading.args, inputs, extreme_decades))
                return std::move(*refusal);
            return internal_error_answer();
        }
        if (std::fabs(result->im) > std::fmax(std::fabs(result->re), 1.0) * 1e-12)
            return invalid_input_answer(procedure, si, output.symbol + " has no real value for these inputs");
        if (is_subnormal_or_zero(result->re)) {
            const auto magnitude = expr::log10_magnitude(*output.expr, si_values);
            if (magnitude && std::isfinite(*magnitude) && *magnitude < -307) {
                // The builder adds the full stop; the sentence must not get two.
                const long long decade = static_cast<long long>(std::floor(*magnitude));
                return invalid_input_answer(
                    procedure, si,
                    "with these inputs, " + output.symbol + " comes out at about 1e" + std::to_string(decade) +
                        ", smaller than the smallest number this program can represent (about 1e-308): it is "
                        "effectively zero");
            }
        }
        // Adding zero turns -0.0 into 0.0, which is how a zero is shown.
        values.push_back({output.symbol, json::Value(result->re + 0.0), unit_of_kind(package, output.kind)});
        extended[output.symbol] = result->re;
    }

    double residual = 0.0;
    for (const pack::Equation& equation : procedure.equations) {
        const auto lhs = expr::eval(equation.lhs, extended);
        const auto rhs = expr::eval(equation.rhs, extended);
        if (!lhs || !rhs) {
            residual = std::numeric_limits<double>::infinity();
            continue;
        }
        const double difference = expr::abs({lhs->re - rhs->re, lhs->im - rhs->im});
        double scale = expr::abs(*lhs) + expr::abs(*rhs);
        if (!(scale > 1.0)) scale = 1.0;
        const double r = difference / scale;
        if (!std::isnan(r) && r > residual) residual = r;
    }
    if (texts_of) *texts_of = &procedure;
    return finish_answer(procedure, std::move(values), residual, std::move(si), reading.text_inputs, package,
                         texts_of != nullptr);
}

// With `texts_of` given, the answer is only wanted as text: one that
// finish_answer makes is made for text, and `*texts_of` names the procedure
// whose texts go into it; other answers leave it null.
Answer answer_procedure(const pack::Package& package, const pack::Procedure* procedure, std::string_view key,
                        const InputPairs& inputs, const pack::Procedure** texts_of) {
    Reading reading;
    reading.si.reserve(inputs.size());
    for (const auto& [symbol, value] : inputs) {
        const pack::InputSpec* input = find_input(*procedure, symbol);
        if (!input)
            return plain_refusal("'" + symbol + "' is not an input of " + std::string(key) +
                                 ". It takes: " + declared_inputs(*procedure) + ".");

        std::optional<Answer> refusal;
        if (input->type.empty() || input->type == std::string_view("number")) {
            refusal = read_number(package, *input, value, reading);
        } else if (input->type == std::string_view("choice") || procedure->native) {
            refusal = read_coerced(*input, value, reading);
        } else {
            refusal = plain_refusal(input->symbol + ": a " + input->type + " input is not supported by this build.");
        }
        if (refusal) return std::move(*refusal);
    }

    std::vector<const pack::InputSpec*> missing;
    for (const pack::InputSpec& input : procedure->inputs)
        if (input.required && !reading.args.contains(input.symbol)) missing.push_back(&input);
    if (!missing.empty()) {
        std::string symbols, meanings;
        for (const pack::InputSpec* input : missing) {
            if (!symbols.empty()) symbols += ", ", meanings += "; ";
            symbols += input->symbol;
            meanings += input->meaning;
        }
        return new_answer(Outcome::needs_input,
                          std::string(key) + " needs " + symbols + " (" + meanings +
                              "). Example: " + procedure->structured_example + ".");
    }

    std::vector<SiEntry>& si = reading.si;

    for (const pack::InputSpec& input : procedure->inputs) {
        if (input.kind != std::string_view("integer")) continue;
        const double* value = reading.number(input.symbol);
        if (!value) continue;
        // Infinities equal their truncation; NaN equals nothing.
        if (!(*value == std::trunc(*value)))
            return invalid_input_answer(*procedure, si, input.symbol + " must be a whole number");
    }

    // Only conditions and declared outputs look the numbers up by name.
    const expr::VarValues si_values =
        procedure->conditions.empty() && procedure->native ? expr::VarValues() : reading.si_values();
    for (const pack::Condition& condition : procedure->conditions)
        if (!condition_holds(condition.op, condition_value(condition, si_values)))
            return invalid_input_answer(*procedure, si,
                                        "the condition " + condition.text + " does not hold for these inputs");

    if (!procedure->native)
        return solve_declared(package, *procedure, reading, inputs, si_values, std::move(si), texts_of);

    if (!package.dispatch) return internal_error_answer();
    ProcedureOutcome outcome = package.dispatch(key, reading.args);
    if (outcome.is<ProcedureOutcome::InvalidInput>())
        return invalid_input_answer(*procedure, si, outcome.as<ProcedureOutcome::InvalidInput>().message);
    if (outcome.is<ProcedureOutcome::InternalError>()) {
        using Cause = ProcedureOutcome::InternalError::Cause;
        const auto& failure = outcome.as<ProcedureOutcome::InternalError>();
        const Cause cause = failure.cause;
        // A division by zero is also what ordinary inputs meet where a
        // procedure lacks a check; only an input whose square underflows
        // to zero (or overflows) explains it by its size.
        std::optional<Answer> refusal;
        if (cause == Cause::overflow)
            refusal = beyond_range_refusal(*procedure, si, reading.args, inputs, extreme_decades);
        if (cause == Cause::division_by_zero)
            refusal = beyond_range_refusal(*procedure, si, reading.args, inputs, 154.0);
        if (refusal) return std::move(*refusal);
        // Otherwise the procedure's own account of what left the doubles.
        if (cause != Cause::other && !failure.message.empty())
            return invalid_input_answer(*procedure, si, failure.message);
        return internal_error_answer();
    }
    const auto& solved = outcome.as<ProcedureOutcome::Solved>();
    // Outputs that fail the checks (one of them not finite, or the two runs
    // apart, as rounding at the edge of the doubles makes them) are refused
    // for the size of an input.
    std::optional<Answer> refusal;
    const bool accepted = solved.residual <= 1e-9 &&
        std::none_of(solved.items.begin(), solved.items.end(),
                     [](const OutputItem& item) { return holds_null(item.value); });
    if (!accepted) refusal = beyond_range_refusal(*procedure, si, reading.args, inputs, extreme_decades);
    Answer answer = finish_answer(*procedure, output_values(solved.items, *procedure, package), solved.residual,
                                  std::move(si), reading.text_inputs, package, texts_of != nullptr);
    if (refusal && answer.outcome == Outcome::internal_error) return std::move(*refusal);
    if (texts_of) *texts_of = procedure;
    return answer;
}

Answer solve_with(const pack::Package& package, std::string_view key, const InputPairs& inputs,
                  const std::optional<std::string>& target, const pack::Procedure** texts_of) {
    if (const pack::Procedure* procedure = pack::find(package.procedures, key))
        return answer_procedure(package, procedure, key, inputs, texts_of);
    if (const pack::Relation* relation = pack::find(package.relations, key))
        return solve_formula(package, *relation, inputs, target);
    return unknown_capability(key);
}

} // namespace

Answer solve(const pack::Package& package, std::string_view key, const InputPairs& inputs,
             const std::optional<std::string>& target) {
    return solve_with(package, key, inputs, target, nullptr);
}

Answer solve_procedure(const pack::Package& package, std::string_view key, const InputPairs& inputs,
                       const std::optional<std::string>& /*target*/) {
    const pack::Procedure* procedure = pack::find(package.procedures, key);
    if (!procedure) return unknown_capability(key);
    return answer_procedure(package, procedure, key, inputs, nullptr);
}

Request read_request(const json::Value& request, std::size_t max_inputs) {
    Request out;
    if (const json::Value& key = request["key"]; key.is_string()) out.key = key.as_string();
    if (const json::Value& target = request["target"]; target.is_string()) out.target = target.as_string();

    const json::Value& inputs = request["inputs"];
    if (inputs.is_object()) {
        for (const json::Member& member : inputs.members()) {
            if (out.inputs.size() >= max_inputs) break;
            out.inputs.emplace_back(member.key, input_value_from_json(member.value));
        }
    } else if (inputs.is_array()) {
        for (const json::Value& element : inputs.items()) {
            if (out.inputs.size() >= max_inputs) break;
            std::string name;
            json::Value value;
            if (element.is_array()) {
                if (element.size() >= 1 && element.at(0).is_string()) name = element.at(0).as_string();
                if (element.size() >= 2) value = element.at(1);
            }
            out.inputs.emplace_back(std::move(name), input_value_from_json(value));
        }
    }
    return out;
}

Answer solve(const pack::Package& package, const json::Value& request) {
    const Request read = read_request(request);
    return solve(package, read.key, read.inputs, read.target);
}

namespace {

// Reading the common request straight from its text, without a JSON tree:
// one object with "key" (a string), "inputs" (an object whose values are
// strings or numbers) and optionally "target" (a string or null), each at
// most once, with no escapes and no byte beyond ASCII in any string.
// Anything else gives nothing and is left to the full JSON reader, which
// also words the errors; what this reads is exactly what `read_request`
// makes of the same text's tree.
//
// `read` reads the whole text and gives the key and the target; `inputs`
// then makes the input pairs, up to the one that `is_last` names.
class PlainRequestReader {
public:
    explicit PlainRequestReader(std::string_view text) : text_(text) {}

    std::optional<Request> read() {
        Request out;
        bool seen_key = false, seen_inputs = false, seen_target = false;
        if (!consume('{')) return std::nullopt;
        if (peek() == '}') return std::nullopt; // an empty request: the full reader says what is missing
        for (;;) {
            std::string_view name;
            if (!string(name) || !consume(':')) return std::nullopt;
            if (name == "key" && !seen_key) {
                seen_key = true;
                std::string_view key;
                if (!string(key)) return std::nullopt;
                out.key = key;
            } else if (name == "inputs" && !seen_inputs) {
                seen_inputs = true;
                if (!read_inputs()) return std::nullopt;
            } else if (name == "target" && !seen_target) {
                seen_target = true;
                if (!literal("null")) {
                    std::string_view target;
                    if (!string(target)) return std::nullopt;
                    out.target = std::string(target);
                }
            } else {
                return std::nullopt;
            }
            if (consume(',')) continue;
            if (!consume('}')) return std::nullopt;
            break;
        }
        skip_space();
        if (at_ != text_.size()) return std::nullopt;
        return out;
    }

    // The inputs in request order, repeated names merged, each member after
    // the first whose name `is_last` holds for left out. False when a number
    // cannot be read (which the reading of the text already rules out).
    template <class IsLast>
    bool inputs(InputPairs& pairs, IsLast is_last) const {
        const auto last = std::find_if(members_.begin(), members_.end(),
                                       [&](const Member& member) { return is_last(name_of(member)); });
        const std::size_t count = last == members_.end() ? members_.size() : last - members_.begin() + 1;
        pairs.reserve(count);
        for (const Member& member : std::span(members_).first(count)) {
            const std::string_view value = text_.substr(member.value_at, member.value_size);
            if (member.text) {
                pairs.emplace_back(std::string(name_of(member)), InputValue::Str{std::string(value)});
            } else {
                std::optional<InputValue> number = number_value(value);
                if (!number) return false;
                pairs.emplace_back(std::string(name_of(member)), std::move(*number));
            }
        }
        return true;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;

    static bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    void skip_space() {
        while (at_ < text_.size() && is_space(text_[at_])) ++at_;
    }
    char peek() {
        skip_space();
        return at_ < text_.size() ? text_[at_] : '\0';
    }
    bool consume(char c) {
        if (peek() != c) return false;
        ++at_;
        return true;
    }
    bool literal(std::string_view word) {
        skip_space();
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    // A string of printable ASCII without escapes.
    bool string(std::string_view& out) {
        if (!consume('"')) return false;
        const std::size_t begin = at_;
        at_ = json::plain_text_end(text_, at_);
        if (at_ == text_.size() || text_[at_] != '"') return false;
        out = text_.substr(begin, at_ - begin);
        ++at_;
        return true;
    }

    // A number token as the JSON reader's value of it becomes an input: an
    // integer that fits 64 bits as Int, any other number as the nearest
    // double. Numbers beyond the double range go through that value itself.
    static std::optional<InputValue> number_value(std::string_view token) {
        const char* const first = token.data();
        const char* const last = first + token.size();
        if (token.find_first_of(".eE") == std::string_view::npos) {
            std::int64_t n = 0;
            if (const auto read = std::from_chars(first, last, n); read.ec == std::errc() && read.ptr == last)
                return InputValue(InputValue::Int{n});
        }
        if (const std::optional<double> short_value = num::short_decimal(token))
            return InputValue(InputValue::Float{*short_value});
        double x = 0.0;
        if (const auto read = std::from_chars(first, last, x); read.ec == std::errc() && read.ptr == last)
            return InputValue(InputValue::Float{x});
        const std::optional<json::Value> value = json::Value::number(token);
        if (!value) return std::nullopt;
        return input_value_from_json(*value);
    }

    // One member of "inputs" as places in the text: four words, so that a
    // request of a million names is read into a list that is cheap to grow,
    // and each name and value becomes a string only once, at its final
    // place, after repeated names have been merged.
    struct Member {
        std::uint32_t name_at, name_size;
        std::uint32_t value_at, value_size; // the text without its quotes, or the number token
        bool text;
    };

    std::vector<Member> members_;

    std::string_view name_of(const Member& member) const { return text_.substr(member.name_at, member.name_size); }

    bool read_inputs() {
        if (!consume('{')) return false;
        if (consume('}')) return true;
        // Places in the text are kept in 32 bits; a longer text is left to
        // the full reader.
        if (text_.size() > UINT32_MAX) return false;
        std::vector<Member>& members = members_;
        // Room for the inputs of nearly every capability, so that the list
        // is not moved while it grows.
        members.reserve(8);
        for (;;) {
            std::string_view symbol;
            if (!string(symbol) || !consume(':')) return false;
            std::string_view value;
            bool text = peek() == '"';
            if (text) {
                if (!string(value)) return false;
            } else {
                skip_space();
                const std::size_t end = json::number_text_end(text_, at_);
                if (end == std::string_view::npos) return false;
                value = text_.substr(at_, end - at_);
                at_ = end;
            }
            const auto at = [&](std::string_view part) {
                return static_cast<std::uint32_t>(part.data() - text_.data());
            };
            const Member member{at(symbol), static_cast<std::uint32_t>(symbol.size()), at(value),
                                static_cast<std::uint32_t>(value.size()), text};
            // A repeated member keeps its first place and takes the later
            // value, as the JSON reader does.
            if (Member* same = given(members, symbol)) {
                same->value_at = member.value_at;
                same->value_size = member.value_size;
                same->text = member.text;
            } else {
                members.push_back(member);
                if (!slots_.empty()) index(members, members.size() - 1);
            }
            if (consume(',')) continue;
            return consume('}');
        }
    }

    // The places of the names read, by name, once there are more than a
    // request usually has: a scan of every name read for each new one would
    // make reading a request with many names quadratic in its size. Up to
    // then a scan is quicker than hashing. The index is an open-addressed
    // table of one word a name (its hash's upper half and its place), so
    // that a look-up touches one slot and, only when the hashes agree, the
    // name itself: with a million names a table of nodes spends most of
    // the reading waiting on memory.
    static constexpr std::size_t scanned_names = 16;
    std::vector<std::uint64_t> slots_; // hash << 32 | (place + 1); 0 is an empty slot
    std::size_t indexed_ = 0;

    static std::uint32_t hash_of(std::string_view name) {
        return static_cast<std::uint32_t>(std::hash<std::string_view>{}(name) >> 32);
    }

    // The slot that holds this name, or the empty slot where it goes.
    std::uint64_t& slot_for(const std::vector<Member>& members, std::string_view symbol, std::uint32_t hash) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            std::uint64_t& slot = slots_[i];
            if (slot == 0) return slot;
            if (static_cast<std::uint32_t>(slot >> 32) == hash &&
                name_of(members[static_cast<std::uint32_t>(slot) - 1]) == symbol)
                return slot;
        }
    }

    void index(const std::vector<Member>& members, std::size_t place) {
        // At most half full, so that a look-up ends within a few slots.
        if ((indexed_ + 1) * 2 > slots_.size()) {
            std::vector<std::uint64_t> old = std::move(slots_);
            slots_.assign(std::max<std::size_t>(64, old.size() * 2), 0);
            const std::size_t mask = slots_.size() - 1;
            for (const std::uint64_t slot : old) {
                if (slot == 0) continue;
                std::size_t i = static_cast<std::uint32_t>(slot >> 32) & mask;
                while (slots_[i] != 0) i = (i + 1) & mask;
                slots_[i] = slot;
            }
        }
        const std::string_view name = name_of(members[place]);
        const std::uint32_t hash = hash_of(name);
        slot_for(members, name, hash) = std::uint64_t{hash} << 32 | (place + 1);
        ++indexed_;
    }

    // The member already read under this name, if any.
    Member* given(std::vector<Member>& members, std::string_view symbol) {
        if (members.size() < scanned_names) {
            const auto same = std::find_if(members.begin(), members.end(),
                                           [&](const Member& member) { return name_of(member) == symbol; });
            return same != members.end() ? &*same : nullptr;
        }
        if (slots_.empty())
            for (std::size_t i = 0; i < members.size(); ++i) index(members, i);
        const std::uint64_t slot = slot_for(members, symbol, hash_of(symbol));
        return slot != 0 ? &members[static_cast<std::uint32_t>(slot) - 1] : nullptr;
    }
};

} // namespace

std::string solve_text(const pack::Package& package, std::string_view request_text) {
    PlainRequestReader reader(request_text);
    std::optional<Request> plain = reader.read();
    // A procedure refuses the first input it does not take and looks at none
    // after it, so the pairs after that one are not made: a request with a
    // million names it does not take costs the reading of its text.
    const pack::Procedure* procedure = plain ? pack::find(package.procedures, plain->key) : nullptr;
    const auto not_taken = [&](std::string_view symbol) { return procedure && !find_input(*procedure, symbol); };
    if (plain && reader.inputs(plain->inputs, not_taken)) {
        // Only the text is wanted: the answer leaves out the list of given
        // inputs, which the text does not hold, and the text takes the
        // procedure's own texts from the procedure instead of from copies.
        const pack::Procedure* texts_of = nullptr;
        // The procedure is already found: solve_with would find the same one.
        const Answer answer = procedure ? answer_procedure(package, procedure, plain->key, plain->inputs, &texts_of)
                                        : solve_with(package, plain->key, plain->inputs, plain->target, &texts_of);
        return texts_of ? answer_text(answer, *texts_of) : answer_text(answer);
    }
    const auto request = json::parse(request_text);
    if (!request) {
        json::Value refusal = json::Value::object();
        refusal.append("outcome", json::Value(outcome_code(Outcome::unrecognized_format)));
        refusal.append("message", json::Value("not a JSON request: " + request.error().message));
        return json::write(refusal);
    }
    return answer_text(solve(package, *request));
}

} // namespace engine
