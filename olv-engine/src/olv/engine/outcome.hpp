// The outcome of an engine answer (`Outcome`), and what passes between the
// engine and a model's procedures when a procedure capability runs: the arguments the engine hands over (`ProcedureArgs`) and
// the outcome the model gives back (`ProcedureOutcome`, with its named
// outputs `OutputItem`).
//
// The engine builds the arguments after it has read, converted and coerced
// every input of a request; the model's dispatch hook (`pack::Package::
// dispatch`) runs the procedure on them and answers with one outcome. Both
// sides include this header and nothing else of each other.
#pragma once

#include "olv/engine/coerce.hpp"
#include "olv/engine/json.hpp"

#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// The outcome an answer carries. Programs compare these; only the JSON form
// of an answer spells them, as the codes of `outcome_code`.
enum class Outcome {
    // The result is computed and passed its checks.
    solved,
    // Required inputs are missing.
    needs_input,
    // An input cannot be used, the capability is unknown, or the procedure
    // refused its inputs.
    invalid_input,
    // The formula cannot give a reliable value for these inputs.
    out_of_scope,
    // The formula admits several values and nothing chooses one.
    ambiguous,
    // The engine or the model failed, or the result failed its self-check.
    internal_error,
    // The request or question could not be read at all.
    unrecognized_format,
};

// The code of an outcome in JSON: "SOLVED", "NEEDS_INPUT", "INVALID_INPUT",
// "OUT_OF_SCOPE", "AMBIGUOUS", "INTERNAL_ERROR", "UNRECOGNIZED_FORMAT".
constexpr std::string_view outcome_code(Outcome outcome) {
    switch (outcome) {
    case Outcome::solved: return "SOLVED";
    case Outcome::needs_input: return "NEEDS_INPUT";
    case Outcome::invalid_input: return "INVALID_INPUT";
    case Outcome::out_of_scope: return "OUT_OF_SCOPE";
    case Outcome::ambiguous: return "AMBIGUOUS";
    case Outcome::internal_error: return "INTERNAL_ERROR";
    case Outcome::unrecognized_format: return "UNRECOGNIZED_FORMAT";
    }
    return "INTERNAL_ERROR";
}

// The outcome whose code a JSON text holds; nothing for any other text.
constexpr std::optional<Outcome> outcome_from_code(std::string_view code) {
    for (const Outcome outcome : {Outcome::solved, Outcome::needs_input, Outcome::invalid_input, Outcome::out_of_scope,
                                  Outcome::ambiguous, Outcome::internal_error, Outcome::unrecognized_format})
        if (outcome_code(outcome) == code) return outcome;
    return std::nullopt;
}

// One coerced argument per declared input that the request supplied, keyed by
// the input's symbol (exact, case-sensitive text). Numbers read with a unit
// hold their SI value as `Arg::Number`; every other input holds what input
// coercion made of it. Ordered by symbol, so that walking the map is the same
// on every run and every platform; `std::less<>` lets callers look symbols up
// by `std::string_view`.
using ProcedureArgs = std::map<std::string, coerce::Arg, std::less<>>;

// One named output of a solved procedure: the symbol under which the
// procedure's result holds it, and its value as JSON (a number, a boolean, a
// string, a list, an object such as {"re": ..., "im": ...}, or null).
struct OutputItem {
    std::string name;
    json::Value value;
    bool operator==(const OutputItem&) const = default;
};

// The result of running one procedure through the dispatch hook.
struct ProcedureOutcome {
    // The procedure computed its outputs. `items` are in the order of the
    // procedure's result. `residual` is the self-check: 0 when a second run on
    // the same arguments agreed with the first, larger the more the runs
    // differ, +infinity or not-a-number when the second run could not be
    // compared. The engine accepts a residual of at most 1e-9.
    struct Solved {
        std::vector<OutputItem> items;
        double residual = 0.0;
        bool operator==(const Solved&) const = default;
    };
    // The procedure refused its inputs. `message` is a lower-case clause
    // without a final full stop; the engine prefixes the capability's name.
    struct InvalidInput {
        std::string message;
        bool operator==(const InvalidInput&) const = default;
    };
    // Anything else went wrong: an unknown key, a missing argument, a failure
    // of the model's own code. The engine shows its standard internal-error
    // text, unless the failure was a number beyond the range of doubles that
    // the size of an input explains (see `Cause`).
    struct InternalError {
        // A float overflow, or a division by zero (which a product that
        // underflowed to zero also ends in); anything else is `other`.
        enum class Cause { other, overflow, division_by_zero };
        Cause cause = Cause::other;
        // For an overflow or a division by zero that the procedure explains
        // itself: a lower-case clause without a final full stop saying what
        // left the range of doubles and which inputs to check, the refusal
        // when no input's size explains the failure. Empty otherwise.
        std::string message = {};
        bool operator==(const InternalError&) const = default;
    };
    using Variant = std::variant<Solved, InvalidInput, InternalError>;

    Variant value;

    template <class T>
    requires(std::same_as<std::remove_cvref_t<T>, Solved> || std::same_as<std::remove_cvref_t<T>, InvalidInput> ||
             std::same_as<std::remove_cvref_t<T>, InternalError>) ProcedureOutcome(T&& alternative)
        : value(std::forward<T>(alternative)) {}

    template <class T>
    bool is() const {
        return std::holds_alternative<T>(value);
    }
    template <class T>
    const T& as() const {
        return std::get<T>(value);
    }
    bool operator==(const ProcedureOutcome&) const = default;
};

// The dispatch hook: (capability key, arguments) -> outcome. It runs on the
// caller's thread and must not throw; every failure of the model's code comes
// back as `InvalidInput` or `InternalError`.
using DispatchFn = std::function<ProcedureOutcome(std::string_view key, const ProcedureArgs& args)>;

} // namespace engine
