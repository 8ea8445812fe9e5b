// The engine's requests and answers, and the solving of one request.
//
// One engine request asks for one capability of the model package with a set
// of named inputs (`InputValue`, read from JSON by `input_value_from_json`);
// the engine answers with one `Answer`, never with anything else: an unknown
// capability, an unreadable input, a refusal by the procedure and a failed
// self-check all come back as an answer with an outcome code and a message
// for the user.
//
// `solve` finds the capability; for a procedure capability
// (`solve_procedure`) it reads every input (numbers with a unit converted to
// SI, typed inputs through input coercion), asks for missing inputs, checks
// whole numbers and the declared conditions, runs the procedure through the
// package's dispatch hook and accepts the result only when the procedure's
// self-check residual is at most 1e-9.
//
// Everything here is a pure function of its arguments and the read-only
// package; several threads may solve at once.
#pragma once

#include "olv/engine/input_value.hpp"
#include "olv/engine/json.hpp"
#include "olv/engine/outcome.hpp"
#include "olv/engine/pack.hpp"

#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A number input of the request converted to SI units.
struct SiEntry {
    std::string symbol;
    double value = 0.0;
};

// One computed output: its value as the procedure produced it (a number, a
// boolean, a string, a list, an object such as {"re": ..., "im": ...}) and
// the SI unit of its declared quantity kind (empty for plain numbers).
struct ValueEntry {
    std::string symbol;
    json::Value value;
    std::string unit;
};

// One input as the engine read it, for consumers of the answer in memory.
// Number inputs carry their SI unit and SI value and an empty text; text
// inputs (choices and texts) an empty unit, NaN and their text.
struct GivenInput {
    std::string symbol;
    std::string unit;
    double value = 0.0;
    std::string text;
};

// The engine's answer to one request. The JSON form writes the members in
// this order: "outcome", "message", "value" and "unit" always (null when
// absent), the others only when present or not empty; `given` never.
struct Answer {
    Outcome outcome = Outcome::internal_error;
    std::string message; // for the user; empty when solved
    std::optional<double> value; // the primary result
    std::optional<std::string> unit; // SI unit text of `value`
    std::optional<std::string> solved_for; // the symbol computed
    std::vector<SiEntry> si;
    std::vector<ValueEntry> values;
    std::optional<std::string> target;
    std::string phrase; // what the result is
    std::vector<std::string> assumptions;
    std::string name; // the capability's display name
    std::string equation;
    std::vector<GivenInput> given;
};

// One engine request: the capability key, the inputs in request order (a
// symbol may repeat; the later pair wins) and the optional target symbol.
using InputPairs = std::vector<std::pair<std::string, InputValue>>;

struct Request {
    std::string key;
    InputPairs inputs;
    std::optional<std::string> target;
};

// ---------------------------------------------------------------------------
// Reading values

// A number text read the strict way: an optional sign, decimal digits with
// an optional point (".5" and "5." read), an optional exponent, or the words
// inf, infinity and nan in any letter case; no blanks, no "_", no other
// forms. Correctly rounded; beyond the double range an infinity, below it a
// signed zero.
std::optional<double> parse_decimal(std::string_view text);

// A value split into its number and unit text: an Int or a Float is the
// number with `default_unit`; a Str is scanned as an optional sign, a
// mantissa ("5", "5.", ".5", "2.25"), an exponent only when "e" or "E" is
// followed by digits (so "1e" is 1 with the unit "e"), and the rest, trimmed,
// as the unit text (`default_unit` when empty). Nothing for a JSON value or a
// text that does not start with a number.
std::optional<std::pair<double, std::string>> split_value_unit(const InputValue& value, std::string_view default_unit);

// A plain number (no unit): an Int or a Float as it is, JSON true 1.0 and
// false 0.0, a Str with its white space removed either as a quotient "a/b"
// of two decimals (b not zero) or as one decimal with no letter other than
// "e" or "E". Nothing otherwise.
std::optional<double> plain_number(const InputValue& value);

// ---------------------------------------------------------------------------
// Building answers

// An answer with this outcome and message and nothing else.
Answer new_answer(Outcome outcome, std::string message);

// INVALID_INPUT for a refusal that comes after the inputs were read:
// "{name}: {message}.", naming the primary output and carrying the SI list.
Answer invalid_input_answer(const pack::Procedure& procedure, const std::vector<SiEntry>& si, std::string_view message);

// INVALID_INPUT for a number input that cannot be read with a unit of its
// kind: "cannot read {symbol}={value}: give a number and a unit of {kind}
// (e.g. '3 {unit}').".
Answer unreadable_input_answer(std::string_view symbol, const InputValue& value, const pack::QuantityKind& kind);

// INVALID_INPUT for a quantity input whose value in SI units `si` is not a
// finite double (a huge exponent, a huge value in a large unit, a number sent
// beyond the range of doubles): "{symbol}={value} is too large: give a number
// whose value in SI units is finite.", "too large in magnitude" for a
// negative one. Plain numbers without a kind pass infinities on to the
// procedure.
Answer out_of_range_input_answer(std::string_view symbol, const InputValue& value, double si);

// INTERNAL_ERROR with the standard text that asks for a report.
Answer internal_error_answer();

// The SI unit text of a kind: empty for "number" and for a kind the package
// does not define.
std::string unit_of_kind(const pack::Package& package, std::string_view kind);

// The outputs of a solved procedure with the units of their declared kinds,
// in the items' order.
std::vector<ValueEntry> output_values(const std::vector<OutputItem>& items, const pack::Procedure& procedure,
                                      const pack::Package& package);

// The answer of a computed procedure: SOLVED when the residual of the
// self-check is at most 1e-9, otherwise INTERNAL_ERROR without values; both
// carry the unit, name, equation, phrase, assumptions, SI list and the given
// inputs (the number inputs of `si` in its order, then the text inputs).
// A caller that only writes the answer as text passes `for_text` true: the
// answer then leaves out the given inputs, which the text does not hold, and
// the procedure's own texts (name, equation, phrase, assumptions), which
// `answer_text(answer, procedure)` writes straight from the procedure.
Answer finish_answer(const pack::Procedure& procedure, std::vector<ValueEntry> values, double residual,
                     std::vector<SiEntry> si, const std::map<std::string, std::string, std::less<>>& text_inputs,
                     const pack::Package& package, bool for_text = false);

// ---------------------------------------------------------------------------
// Writing answers

// The answer as a JSON object, members in order and only those present.
json::Value answer_json(const Answer& answer);

// The same object as compact JSON text.
std::string answer_text(const Answer& answer);
// The text of an answer that finish_answer made `for_text`, with the
// procedure's texts in their places: the text of the full answer.
std::string answer_text(const Answer& answer, const pack::Procedure& procedure);

// Appends the member "assumptions" of the compact text form: the key, a
// colon and the texts as a JSON array of strings.
void serialize_answer_assumptions(std::string& out, const std::vector<std::string>& assumptions);

// ---------------------------------------------------------------------------
// Solving

// Answers one request: a procedure capability through `solve_procedure`, a
// formula capability through `solve_formula`, anything else INVALID_INPUT
// "unknown capability '{key}'".
Answer solve(const pack::Package& package, std::string_view key, const InputPairs& inputs,
             const std::optional<std::string>& target);

// Solves a procedure capability. The target is not used: a procedure always
// computes its primary output and names it as both `solved_for` and `target`.
Answer solve_procedure(const pack::Package& package, std::string_view key, const InputPairs& inputs,
                       const std::optional<std::string>& target);

// Solves a formula capability of the package: `solve_relation` under the
// relation's own key.
Answer solve_formula(const pack::Package& package, const pack::Relation& relation, const InputPairs& inputs,
                     const std::optional<std::string>& target);

// ---------------------------------------------------------------------------
// Formula capabilities
//
// A formula capability (`pack::Relation`) is one equation among named
// quantities; the package states closed forms for each quantity that can be
// computed, and the engine evaluates them itself, with error bounds, instead
// of calling the model's dispatcher (the formula solver, formula_solver.hpp). The answer may then also be
// OUT_OF_SCOPE (no reliable digit, or beyond the range of doubles) or
// AMBIGUOUS (several values satisfy the equation).

// Answers a request for the relation (whose key is `key`): the inputs matched
// to its symbols and converted to SI, documented defaults added, the target
// chosen (the given one, the only unknown, or the relation's lhs), solved and
// checked against the whole relation and the precision of doubles.
Answer solve_relation(const pack::Package& package, const pack::Relation& relation, std::string_view key,
                      const InputPairs& inputs, const std::optional<std::string>& target);

// The one symbol of the relation that a text designates: its exact name, a
// "kind/role" pair, a kind name in any case with blanks for underscores, a
// label phrase of the package, or a description. None when nothing or
// several symbols fit.
std::optional<std::string> resolve_symbol(std::span<const pack::SymbolSpec> symbols, const pack::Package& package,
                                          std::string_view text);

// The named symbols as "name (desc or kind, unit)", joined with ", ".
std::string describe_missing(std::span<const pack::SymbolSpec> symbols, const pack::Package& package,
                             std::span<const std::string> names);

// Every symbol but `left_out` as "name='... unit'", joined with ", ".
std::string example_arguments(std::span<const pack::SymbolSpec> symbols, const pack::Package& package,
                              std::string_view left_out);

// The known values in the order they became known.
std::vector<SiEntry> si_values_in_order(std::span<const std::string> order, const expr::VarValues& values);

// The known values as `GivenInput`s, in order, with their units and texts.
std::vector<GivenInput> inputs_used(std::span<const pack::SymbolSpec> symbols, const pack::Package& package,
                                    std::span<const std::string> order, const expr::VarValues& values,
                                    const std::map<std::string, std::string, std::less<>>& given);

// Reads a request object {"key", "inputs", "target"}: "key" and "target"
// when they are strings; "inputs" as an object (each member a pair, in
// order) or a list (each element [name, value]; a missing name is empty, a
// missing value null). At most `max_inputs` pairs are read.
Request read_request(const json::Value& request, std::size_t max_inputs = static_cast<std::size_t>(-1));

// `solve` of the request that `read_request` reads from the object.
Answer solve(const pack::Package& package, const json::Value& request);

// The request given as JSON text, the answer as compact JSON text. A text
// that is not JSON gives {"outcome":"UNRECOGNIZED_FORMAT","message":"not a
// JSON request: {reader's message}"}.
std::string solve_text(const pack::Package& package, std::string_view request_text);

} // namespace engine

namespace figures {

// The text by which a solved request is found again: the compact JSON of
// [request "key", request "inputs", request "target"], a missing member
// written as null. Other members of the request do not take part.
std::string request_key(const json::Value& request);

} // namespace figures
