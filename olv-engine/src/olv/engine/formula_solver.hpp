// The formula solver: the value of one symbol of a formula capability
// (`pack::Relation`) from the SI values of the others, computed with the
// closed forms the package states and an error bound for each, so that a
// value is reported only with the digits double arithmetic can vouch for;
// and, when there is no such value, why, in words for the user.
//
// It knows nothing of requests and answers: the engine's formula branch
// (`solve_relation` in engine.hpp) reads the inputs, calls it and words the
// answer.
#pragma once

#include "olv/engine/expr.hpp"
#include "olv/engine/pack.hpp"

#include <expected>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// How the value of each known symbol was given, for messages: "3 m",
// "default: {assumption}", or empty.
using GivenTexts = std::map<std::string, std::string, std::less<>>;

// Why the formula solver reports no value. Every variant names the symbol
// concerned (the target, or the input that is out of its domain).
struct FormulaFailure {
    // A known value violates its symbol's sign.
    struct InputOutOfDomain {
        std::string symbol;
        double value = 0.0;
    };
    // Every real value found violates the target's sign.
    struct ImpossibleValue {
        std::string symbol;
        std::vector<double> values;
    };
    // No form gives an admissible real value.
    struct NoRealValue {
        std::string symbol;
    };
    // Two or more distinct admissible values, in the order found.
    struct Ambiguous {
        std::string symbol;
        std::vector<double> values;
    };
    // The value lies beyond the range of doubles; `magnitude` is the decimal
    // logarithm of its magnitude (negative for an underflow).
    struct OutOfRange {
        std::string symbol;
        double magnitude = 0.0;
    };
    // Cancellation leaves no reliable digit.
    struct Cancellation {
        std::string symbol;
    };
    // An overflowing value whose sign (-1 or +1) the target does not allow.
    struct ImpossibleMagnitude {
        std::string symbol;
        double sign = 1.0;
        double magnitude = 0.0;
    };
    using Variant = std::variant<InputOutOfDomain, ImpossibleValue, NoRealValue, Ambiguous, OutOfRange, Cancellation,
                                 ImpossibleMagnitude>;

    Variant value;

    template <class T>
    bool is() const {
        return std::holds_alternative<T>(value);
    }
    template <class T>
    const T& as() const {
        return std::get<T>(value);
    }
    const std::string& symbol() const {
        return std::visit([](const auto& failure) -> const std::string& { return failure.symbol; }, value);
    }
};

// A solved target in SI with its absolute error bound (possibly infinite).
struct FormulaValue {
    double value = 0.0;
    double bound = 0.0;
};

// Computes `target` from the SI values of the other symbols with the
// relation's closed forms: input signs checked, for each form the expression
// that loses the fewest digits, the value polished against the residual,
// distinct admissible values kept.
std::expected<FormulaValue, FormulaFailure> solve_formula(const pack::Relation& relation, std::string_view target,
                                                          const expr::VarValues& values);

// The relation's residual at values that include the target, relative to the
// size of its terms, with the relative error bound of that residual; none
// when a term cannot be evaluated there or is not finite.
struct RelationResidual {
    double relative = 0.0;
    double bound = 0.0;
};
std::optional<RelationResidual> relation_residual(const pack::Relation& relation, const expr::VarValues& values);

// The text for the user of a solver failure, starting with a lower-case
// letter (the caller puts the relation's name before it); empty when the
// failure names no symbol of `symbols`.
std::string failure_message(std::span<const pack::SymbolSpec> symbols, const pack::Package& package,
                            const FormulaFailure& failure, const GivenTexts& given);

// The SI unit text of a kind of the package, empty for any other name.
std::string kind_unit(const pack::Package& package, std::string_view kind);

// 4 significant digits, then a blank and the unit when there is one.
std::string value_with_unit(double value, std::string_view unit);

} // namespace engine
