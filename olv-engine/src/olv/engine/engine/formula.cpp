// Formula capabilities: one equation among named quantities, any of which
// can be computed from the others.
//
// This side of the formula branch works like the procedure branch up to the
// solving: it matches each input to a symbol (by name, kind, label phrase or
// description), reads it into SI, adds documented defaults and chooses the
// quantity to compute. The value then comes from the formula solver, and is
// reported only when it satisfies the whole relation and enough of its digits
// survive double arithmetic; a value of which too few digits are certain is
// refused rather than shown as if it were exact.

#include "olv/engine/engine.hpp"
#include "olv/engine/formula_solver.hpp"

#include "olv/runtime/num.hpp"
#include "olv/runtime/py/str_methods.hpp"
#include "olv/runtime/py/text.hpp"
#include "olv/runtime/pymath/kernels.hpp"
#include "olv/runtime/strings.hpp"
#include "olv/engine/units.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// "mass_flow" becomes "mass flow". It serves both the messages and resolve_symbol, which compares
// labels and descriptions in this spaced form.
std::string underscores_as_blanks(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), '_', ' ');
    return out;
}

// The reverse step, for comparing typed words with a kind: "mass flow" becomes "mass_flow".
std::string blanks_as_underscores(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), ' ', '_');
    return out;
}

// Names are compared exactly, case included. The pointer refers into the caller's symbols, so it
// is valid no longer than they are; it is null for an unknown name.
const pack::SymbolSpec* find_symbol(std::span<const pack::SymbolSpec> symbols, std::string_view name) {
    for (const pack::SymbolSpec& symbol : symbols)
        if (symbol.name == name) return &symbol;
    return nullptr;
}

// The name of the only symbol that passes the test; none for no symbol or
// several.
template <class Test>
std::optional<std::string> only_symbol(std::span<const pack::SymbolSpec> symbols, Test test) {
    const pack::SymbolSpec* found = nullptr;
    for (const pack::SymbolSpec& symbol : symbols) {
        if (!test(symbol)) continue;
        // A second match ends the search with no result, so two pressures in one relation never
        // resolve to whichever happens to come first.
        if (found) return std::nullopt;
        found = &symbol;
    }
    if (!found) return std::nullopt;
    return found->name;
}

// How a symbol is described to the user: its description, or its kind in
// words.
std::string description_of(const pack::SymbolSpec& symbol) {
    return symbol.desc.empty() ? underscores_as_blanks(symbol.kind) : symbol.desc;
}

// Every symbol as "name (kind/role, unit)", for messages that list what the
// capability takes.
std::string symbol_list(std::span<const pack::SymbolSpec> symbols, const pack::Package& package) {
    std::string out;
    for (const pack::SymbolSpec& symbol : symbols) {
        if (!out.empty()) out += ", ";
        // The role "plain" is left out as it tells the user nothing: a plain pressure reads "p
        // (pressure, Pa)", one with the role "inlet" reads "p1 (pressure/inlet, Pa)".
        out += symbol.name + " (" + underscores_as_blanks(symbol.kind) +
            (symbol.role == "plain" ? std::string() : "/" + symbol.role) + ", " + kind_unit(package, symbol.kind) + ")";
    }
    return out;
}

// For requests refused before the solver runs. Failures of the solver itself go through outcome_of
// instead.
Answer refusal(std::string message) { return new_answer(Outcome::invalid_input, std::move(message)); }

// Sorts solver failures by what the user can do. Several valid values are ambiguous; a value too
// large, too small or cancelled away is beyond double arithmetic, so out of scope. The remaining
// kinds (input outside its domain, impossible value or magnitude, no real value) mean that the
// inputs contradict the relation.
Outcome outcome_of(const FormulaFailure& failure) {
    if (failure.is<FormulaFailure::Ambiguous>()) return Outcome::ambiguous;
    if (failure.is<FormulaFailure::OutOfRange>() || failure.is<FormulaFailure::Cancellation>())
        return Outcome::out_of_scope;
    return Outcome::invalid_input;
}

// The known values of one request, in the order they became known.
struct Knowns {
    expr::VarValues values;
    std::vector<std::string> order;
    GivenTexts texts;

    void set(const std::string& name, double value, std::string text) {
        // The test must come before the insertion, or the name would already be present and never
        // enter the order. A name set twice keeps its first place and takes the newer value and
        // text.
        if (!values.contains(name)) order.push_back(name);
        values.insert_or_assign(name, value);
        texts.insert_or_assign(name, std::move(text));
    }
};

// Reads one input into the knowns; an answer when it cannot be used.
std::optional<Answer> read_input(const pack::Package& package, const pack::Relation& relation, std::string_view key,
                                 const std::string& name, const InputValue& value, Knowns& knowns) {
    // The input's name may be a kind, a label or a description, so the knowns are stored under the
    // resolved symbol name, while messages repeat what the user wrote.
    const auto symbol_name = resolve_symbol(relation.symbols, package, name);
    if (!symbol_name)
        return refusal("'" + name + "' is not an input of " + std::string(key) +
                       ". It takes: " + symbol_list(relation.symbols, package) + ".");
    const pack::SymbolSpec& symbol = *find_symbol(relation.symbols, *symbol_name);

    // Every symbol's kind comes from the same package; one that does not is a
    // fault of the model data, not of the request.
    const auto kind = package.kinds.find(symbol.kind);
    if (kind == package.kinds.end()) return internal_error_answer();
    const pack::QuantityKind& quantity = kind->second;

    const auto split = split_value_unit(value, quantity.unit);
    if (!split) return unreadable_input_answer(name, value, quantity);
    const auto& [number, unit_text] = *split;
    const auto unit = units::parse_unit_cached(unit_text);
    if (!unit) return unreadable_input_answer(name, value, quantity);
    // Dimensions are compared before converting, since the factor means something only between
    // units of the same dimension: a length given in seconds stops here.
    if (!(unit->dim == quantity.dim))
        return refusal(name + " is a " + underscores_as_blanks(quantity.name) + ": its unit must be like " +
                       quantity.unit + ", not '" + unit_text + "'.");

    // A temperature difference of 25 °C is 25 K, not 298.15 K.
    double si = number * unit->factor;
    if (!quantity.difference) si += unit->offset;
    // A finite number can overflow in the conversion: 1e308 in a unit with factor 1000 becomes
    // infinite. Stopping here keeps infinities and NaN out of the solver's inputs.
    if (!std::isfinite(si)) return out_of_range_input_answer(name, value, si);
    // The text keeps the user's own unit and is rounded to six digits for display; the calculation
    // uses the unrounded SI value. Trimming drops the blank left behind by an empty unit.
    knowns.set(symbol.name, si, std::string(strings::trim(num::format_significant(number, 6) + " " + unit_text)));
    return std::nullopt;
}

// Adds the documented defaults of the symbols that are neither known nor the
// target, with their assumptions.
void add_defaults(const pack::Relation& relation, const std::optional<std::string>& target, Knowns& knowns,
                  std::vector<std::string>& assumptions) {
    for (const pack::SymbolSpec& symbol : relation.symbols) {
        // An input from the user wins over a default, and the target gets none because it would
        // then count as known. Without a target the last comparison is false, so a symbol with a
        // default is filled in; to compute such a symbol the user has to name it as the target.
        if (!symbol.default_ || knowns.values.contains(symbol.name) || symbol.name == target) continue;
        const pack::SymbolDefault& fallback = *symbol.default_;
        // A default whose unit does not read (also an empty one) is never
        // applied: a dimensionless default must say "1".
        const auto unit = units::parse_unit_cached(fallback.unit);
        if (!unit) continue;
        // A default without an assumption gets an empty text, which failure_message recognises and
        // replaces with the value itself.
        knowns.set(symbol.name, fallback.value * unit->factor + unit->offset,
                   fallback.assumption ? "default: " + *fallback.assumption : std::string());
        assumptions.push_back(fallback.assumption ? *fallback.assumption : "default " + symbol.name);
    }
}

// The answer when a solved value keeps too few certain digits; none when
// enough of them survive.
std::optional<Answer> too_few_digits(const pack::Package& package, const pack::Relation& relation,
                                     const pack::SymbolSpec& target, double value, double relative_uncertainty) {
    // Five certain digits are enough. Above this limit the digits are counted from the
    // uncertainty: 3e-4 gives -log10 = 3.52, so 3 digits.
    if (!(relative_uncertainty > 1e-5)) return std::nullopt;
    double digits = std::floor(-num::log10_f64(relative_uncertainty));
    // An uncertainty above 1 gives a negative count, for example 2 gives floor(-0.30) = -1. It is
    // raised to 0, which also keeps the later cast to an unsigned type valid.
    if (!(digits >= 0)) digits = 0; // also an infinite uncertainty
    const std::string description = description_of(target);
    std::string message;
    // With one digit or none, even a rounded value would mislead, so the message shows no number.
    if (digits <= 1) {
        message = relation.name + ": with these inputs " + description + " (" + target.name +
            ") cannot be computed reliably: nearly equal quantities cancel in the formula. Give the inputs "
            "with more significant digits, or check that they are not almost equal by mistake.";
    } else {
        // The count is at least 2 here, and the value is printed with just that many digits. The
        // unit "1" of a dimensionless quantity is not printed.
        const auto count = static_cast<std::size_t>(digits);
        const std::string unit = kind_unit(package, target.kind);
        const std::string unit_suffix = unit.empty() || unit == "1" ? std::string() : " " + unit;
        message = relation.name + ": with these inputs only about " + std::to_string(count) +
            " significant digits of " + description + " (" + target.name +
            ") are certain (nearly equal quantities cancel in the formula): " + description + " ≈ " +
            num::format_significant(value, count) + unit_suffix +
            ". Give the inputs with more significant digits, or check that they are not almost equal by "
            "mistake.";
    }
    return new_answer(Outcome::out_of_scope, std::move(message));
}

} // namespace

// Tries the exact name, then "kind/role", kind, label and description. A text with a slash, or one
// found among the labels, is decided at that stage even when the result is none; a kind that
// matches no symbol or several passes on to the next stage. Inputs and the target are both
// resolved here, so they accept the same wording.
std::optional<std::string> resolve_symbol(std::span<const pack::SymbolSpec> symbols, const pack::Package& package,
                                          std::string_view text) {
    if (find_symbol(symbols, text)) return std::string(text);

    const std::string lowered = py::lower_text(strings::trim(text));
    const std::string spaced = underscores_as_blanks(lowered);

    // "kind/role", compared exactly as written.
    if (const std::size_t slash = text.find('/'); slash != std::string_view::npos) {
        const std::string_view kind = text.substr(0, slash);
        // An empty role means the plain one: "pressure/" is read as "pressure/plain".
        const std::string_view role = slash + 1 < text.size() ? text.substr(slash + 1) : std::string_view("plain");
        return only_symbol(symbols, [&](const pack::SymbolSpec& s) { return s.kind == kind && s.role == role; });
    }

    // Case, outer blanks and the choice between blank and underscore do not matter here: " Mass
    // Flow" and "mass_flow" both become "mass_flow".
    const std::string kind_name = blanks_as_underscores(spaced);
    if (auto by_kind = only_symbol(symbols, [&](const pack::SymbolSpec& s) { return s.kind == kind_name; }))
        return by_kind;

    if (const auto label = package.labels.find(spaced); label != package.labels.end()) {
        const auto& [kind, role] = label->second;
        // A label carries a role that this relation may not use. If no symbol has that role, the
        // kind alone decides, provided that a single symbol has it.
        const bool any_with_role = std::any_of(symbols.begin(), symbols.end(), [&](const pack::SymbolSpec& s) {
            return s.kind == kind && s.role == role;
        });
        if (any_with_role)
            return only_symbol(symbols, [&](const pack::SymbolSpec& s) { return s.kind == kind && s.role == role; });
        return only_symbol(symbols, [&](const pack::SymbolSpec& s) { return s.kind == kind; });
    }

    // Without the test for an empty description, a blank text would match a lone symbol that has
    // none.
    return only_symbol(symbols,
                       [&](const pack::SymbolSpec& s) { return !s.desc.empty() && py::lower_text(s.desc) == spaced; });
}

std::string describe_missing(std::span<const pack::SymbolSpec> symbols, const pack::Package& package,
                             std::span<const std::string> names) {
    std::string out;
    for (const std::string& name : names) {
        const pack::SymbolSpec* symbol = find_symbol(symbols, name);
        // Names that are not symbols of the relation are skipped, so the list may be shorter than
        // the names passed in.
        if (!symbol) continue;
        if (!out.empty()) out += ", ";
        out += name + " (" + (symbol->desc.empty() ? symbol->kind : symbol->desc) + ", " +
            kind_unit(package, symbol->kind) + ")";
    }
    return out;
}

// Builds the arguments of a sample call, such as "m='... kg', a='... m/s2'", without the quantity
// to be computed. Symbols with defaults are included.
std::string example_arguments(std::span<const pack::SymbolSpec> symbols, const pack::Package& package,
                              std::string_view left_out) {
    std::string out;
    for (const pack::SymbolSpec& symbol : symbols) {
        if (symbol.name == left_out) continue;
        if (!out.empty()) out += ", ";
        out += symbol.name + "='... " + kind_unit(package, symbol.kind) + "'";
    }
    return out;
}

// The separate order list fixes the sequence, so the output does not depend on how the value map
// iterates. Names without a value are dropped.
std::vector<SiEntry> si_values_in_order(std::span<const std::string> order, const expr::VarValues& values) {
    std::vector<SiEntry> si;
    si.reserve(order.size());
    for (const std::string& name : order)
        if (const auto value = values.find(name); value != values.end()) si.push_back({name, value->second});
    return si;
}

// Pairs each SI value with its SI unit and the text as given. Applied defaults appear too, since
// they are in the same order list.
std::vector<GivenInput> inputs_used(std::span<const pack::SymbolSpec> symbols, const pack::Package& package,
                                    std::span<const std::string> order, const expr::VarValues& values,
                                    const GivenTexts& given) {
    std::vector<GivenInput> used;
    used.reserve(order.size());
    for (const std::string& name : order) {
        const auto value = values.find(name);
        if (value == values.end()) continue;
        const pack::SymbolSpec* symbol = find_symbol(symbols, name);
        const auto text = given.find(name);
        used.push_back({name, symbol ? kind_unit(package, symbol->kind) : std::string(), value->second,
                        text == given.end() ? std::string() : text->second});
    }
    return used;
}

// The order of steps matters: inputs are read first, so that a target already given is noticed;
// the target is resolved before the defaults, which must skip it; and unknowns are counted after
// the defaults, so that a defaulted symbol is not reported as missing.
Answer solve_relation(const pack::Package& package, const pack::Relation& relation, std::string_view key,
                      const InputPairs& inputs, const std::optional<std::string>& target_text) {
    Knowns knowns;
    for (const auto& [name, value] : inputs)
        if (auto refused = read_input(package, relation, key, name, value, knowns)) return std::move(*refused);

    std::optional<std::string> target;
    if (target_text) {
        target = resolve_symbol(relation.symbols, package, *target_text);
        if (!target)
            return refusal("target '" + *target_text + "' is not a quantity of " + std::string(key) +
                           ". It has: " + symbol_list(relation.symbols, package) + ".");
        if (knowns.values.contains(*target))
            return refusal(*target + " is given as an input and asked for as the target.");
    }

    std::vector<std::string> assumptions = relation.assumptions;
    add_defaults(relation, target, knowns, assumptions);

    std::vector<std::string> unknowns;
    for (const pack::SymbolSpec& symbol : relation.symbols)
        if (!knowns.values.contains(symbol.name)) unknowns.push_back(symbol.name);
    // A single unknown is the target; with several, the relation's left side is, if it is unknown.
    // For p = nRT/V, giving p, n and T solves for V, while giving n and T chooses p and then asks
    // for V.
    if (!target) {
        if (unknowns.size() == 1) target = unknowns.front();
        else if (std::find(unknowns.begin(), unknowns.end(), relation.lhs) != unknowns.end()) target = relation.lhs;
    }

    // This can happen only without a target: a named target is neither an input nor defaulted, so
    // it is still among the unknowns.
    if (unknowns.empty())
        return refusal("every quantity of " + std::string(key) +
                       " is given; leave out the one to compute (or pass target=).");

    std::vector<std::string> others;
    for (const std::string& name : unknowns)
        if (name != target) others.push_back(name);
    if (!target || !others.empty())
        return new_answer(Outcome::needs_input,
                          std::string(key) + " needs " + describe_missing(relation.symbols, package, others) +
                              ". Example: solve(" + py::repr_str(key) + ", " +
                              example_arguments(relation.symbols, package, target ? *target : relation.lhs) + ").");

    // Taken before solving, so it holds inputs and defaults but not the computed value.
    const std::vector<SiEntry> si = si_values_in_order(knowns.order, knowns.values);
    // A failed answer still carries the target and the SI values, so the user can see how the
    // inputs were read.
    const auto refused = [&](const FormulaFailure& failure) {
        Answer answer =
            new_answer(outcome_of(failure),
                       relation.name + ": " + failure_message(relation.symbols, package, failure, knowns.texts));
        answer.solved_for = *target;
        answer.si = si;
        return answer;
    };

    const auto solved = solve_formula(relation, *target, knowns.values);
    if (!solved) return refused(solved.error());
    const double value = solved->value;

    // The target goes into a copy, because the original knowns are later listed as the given
    // inputs.
    expr::VarValues with_target = knowns.values;
    with_target.insert_or_assign(*target, value);
    const auto residual = relation_residual(relation, with_target);
    if (!residual) return refused(FormulaFailure{FormulaFailure::NoRealValue{*target}});
    // The residual may be up to four times its rounding bound, or 1e-9 of the scale: 3e-7 passes
    // with a bound of 1e-7 but not with 5e-8. The solver tests its candidates the same way, yet it
    // may then return 0 for a value with no certain digit, and that zero is first tested here.
    const bool passes = residual->relative <= 4 * residual->bound || residual->relative <= 1e-9;

    const pack::SymbolSpec& target_symbol = *find_symbol(relation.symbols, *target);
    // A zero has no relative error, so it counts as certain and the division is avoided. An
    // infinite bound on another value gives an infinite uncertainty, and so a refusal.
    const double relative_uncertainty = value == 0 ? 0.0 : solved->bound / std::fabs(value);
    // Digits are judged only for a value that could be reported; otherwise the internal error
    // below takes precedence.
    if (passes && relation.dimensions_consistent) {
        if (auto answer = too_few_digits(package, relation, target_symbol, value, relative_uncertainty)) {
            answer->solved_for = *target;
            answer->si = si;
            return std::move(*answer);
        }
    }

    if (!relation.requires_.empty()) {
        std::string situation;
        for (const std::string& name : relation.requires_) {
            if (!situation.empty()) situation += ", ";
            situation += underscores_as_blanks(name);
        }
        assumptions.push_back("the situation is: " + situation);
    }

    // A relation whose dimensions were not shown to agree is never reported
    // as solved: its value could be off by any unit factor.
    const bool solved_ok = passes && relation.dimensions_consistent;
    Answer answer = new_answer(solved_ok ? Outcome::solved : Outcome::internal_error, std::string());
    // On an internal error the value stays unset, while the unit, equation and inputs are still
    // filled in.
    if (solved_ok) answer.value = value;
    answer.unit = kind_unit(package, target_symbol.kind);
    answer.solved_for = *target;
    answer.target = *target;
    answer.phrase = description_of(target_symbol);
    answer.si = si;
    answer.assumptions = std::move(assumptions);
    answer.name = relation.name;
    answer.equation = relation.equation;
    answer.given = inputs_used(relation.symbols, package, knowns.order, knowns.values, knowns.texts);
    return answer;
}

// Messages name the capability by the relation's own key; solve_relation takes the key separately,
// so it can also be called under another one.
Answer solve_formula(const pack::Package& package, const pack::Relation& relation, const InputPairs& inputs,
                     const std::optional<std::string>& target) {
    return solve_relation(package, relation, relation.key, inputs, target);
}

} // namespace engine
