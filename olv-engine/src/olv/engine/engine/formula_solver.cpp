// The formula solver: the target of a relation from the closed forms the
// package states for it, each evaluated with an error bound, so that a value
// is reported only with the digits double arithmetic can vouch for.
//
// A form may lose its digits where the quantities cancel; it may then offer
// an alternative expression and further variants, and the solver takes the
// one with the smallest relative error bound. A real value is polished with a
// few Newton steps against the relation's residual. What cannot be a value
// is classified (complex, overflowing, underflowing, cancelled, of the wrong
// sign) so that the user is told why, not just that it failed.

#include "olv/engine/formula_solver.hpp"

#include "olv/runtime/num.hpp"
#include "olv/runtime/pymath/kernels.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <tuple>

namespace engine {

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double min_normal = 0x1p-1022;

bool is_finite(const expr::ComplexValue& z) { return std::isfinite(z.re) && std::isfinite(z.im); }

const pack::SymbolSpec* find_symbol(std::span<const pack::SymbolSpec> symbols, std::string_view name) {
    for (const pack::SymbolSpec& symbol : symbols)
        if (symbol.name == name) return &symbol;
    return nullptr;
}

// Whether a value breaks a sign constraint; NaN breaks none.
bool violates_sign(std::string_view sign, double x) {
    if (sign == "nonnegative") return x < 0;
    if (sign == "positive") return x <= 0;
    return false;
}

std::optional<expr::ComplexValue> finite_value(const expr::ExprTree& tree, const expr::VarValues& values) {
    const auto z = expr::eval(tree, values);
    if (!z || !is_finite(*z)) return std::nullopt;
    return *z;
}

// log10 of a subnormal magnitude, read from its binary exponent because
// log10 itself loses the low bits of such a number.
double subnormal_log10(double magnitude) {
    int exponent = 0;
    const double mantissa = std::frexp(magnitude * 0x1p54, &exponent);
    const double k = static_cast<double>(exponent - 54);
    return k * 0.30102999566361177 + pymath::log_f64(mantissa) * 0.4342944819032518 + k * 3.694239077158931e-13;
}

// What the forms have told so far when they gave no value.
struct Findings {
    std::vector<double> solutions;
    std::vector<double> bounds;
    std::vector<double> sign_violations;
    std::optional<double> out_of_range; // decimal logarithm
    std::optional<std::pair<double, double>> impossible_magnitude; // sign, decimal logarithm
    bool cancellation = false;
};

class Solver {
public:
    Solver(const pack::Relation& relation, std::string_view target, const expr::VarValues& values,
           std::string_view sign)
        : relation_(relation), target_(target), values_(values), sign_(sign) {}

    void consider(const pack::RelationForm& form);
    std::expected<FormulaValue, FormulaFailure> decision() const;

private:
    // The form, or else the first of its variants, whose value the given
    // values can be trusted to give; none when no expression can.
    const expr::ExprTree* trusted_form(const pack::RelationForm& form) const;
    void no_finite_value(const pack::RelationForm& form);
    void record_out_of_range(double magnitude) { findings_.out_of_range = magnitude; }
    bool zero_is_out_of_range(const pack::RelationForm& form, const expr::ExprTree& chosen);
    std::pair<double, double> polish(double x) const;
    std::optional<std::pair<double, double>> residual_at(double t) const {
        return expr::sum_at(relation_.residual_terms, values_, target_, t);
    }
    bool satisfies_relation(double x) const;

    const pack::Relation& relation_;
    std::string target_;
    const expr::VarValues& values_;
    std::string_view sign_;
    Findings findings_;
};

void Solver::consider(const pack::RelationForm& form) {
    // The expression to use: the form itself where it is finite; where it is
    // not (a division by zero at these values), its alternative before any
    // variant.
    const expr::ExprTree* chosen = nullptr;
    expr::ComplexValue value;
    if (const auto z = finite_value(form.form, values_)) {
        chosen = &form.form;
        value = *z;
    } else {
        const expr::ExprTree* first_variant = nullptr;
        expr::ComplexValue variant_value;
        for (const expr::ExprTree& variant : form.variants)
            if (const auto z = finite_value(variant, values_)) {
                first_variant = &variant;
                variant_value = *z;
                break;
            }
        if (form.alt) {
            if (const auto z = finite_value(*form.alt, values_)) {
                chosen = &*form.alt;
                value = *z;
            }
        }
        if (!chosen && first_variant) {
            chosen = first_variant;
            value = variant_value;
        }
        if (!chosen) {
            no_finite_value(form);
            return;
        }
    }

    // A variant that loses fewer digits at these values replaces it.
    for (const expr::ExprTree& variant : form.variants) {
        const auto candidate = expr::eval_bounded(variant, values_);
        const auto current = expr::eval_bounded(*chosen, values_);
        if (!candidate || !current) continue;
        const double magnitude = expr::abs(value);
        const double current_relative = magnitude > 0 ? current->bound / magnitude : inf;
        const double candidate_magnitude = expr::abs(candidate->value);
        if (is_finite(candidate->value) && candidate_magnitude > 0 &&
            candidate->bound / candidate_magnitude < current_relative) {
            chosen = &variant;
            value = candidate->value;
        }
    }

    // A bound that cannot be believed is worth less than a variant whose
    // bound can.
    if (!expr::is_trustworthy(*chosen, values_)) {
        for (const expr::ExprTree& variant : form.variants) {
            if (!expr::is_trustworthy(variant, values_)) continue;
            if (const auto z = finite_value(variant, values_)) {
                chosen = &variant;
                value = *z;
                break;
            }
        }
    }

    if (value.im == 0 && value.re != 0 && std::fabs(value.re) < min_normal) {
        record_out_of_range(subnormal_log10(std::fabs(value.re)));
        return;
    }
    if (value.re == 0 && value.im == 0 && zero_is_out_of_range(form, *chosen)) return;
    if (std::fabs(value.im) > 1e-9 * std::fmax(std::fabs(value.re), 1.0)) return;

    double x = value.re + 0.0; // no negative zero
    double bound = inf;
    const auto bounded = expr::eval_bounded(*chosen, values_);
    if (bounded && x != 0 && bounded->bound >= std::fabs(x)) {
        // Not one digit is certain: the value is indistinguishable from 0.
        x = 0.0;
    } else if (x != 0) {
        std::tie(x, bound) = polish(x);
    }

    if (violates_sign(sign_, x)) {
        findings_.sign_violations.push_back(x);
        return;
    }
    if (!satisfies_relation(x)) return;
    for (double s : findings_.solutions)
        if (std::fabs(x - s) <= 1e-6 * std::fmax(1.0, std::fabs(s))) return;

    const auto at_values = expr::eval_bounded(*chosen, values_);
    const double evaluation_bound = at_values ? at_values->bound : inf;
    findings_.solutions.push_back(x);
    findings_.bounds.push_back(std::isnan(bound) ? evaluation_bound : std::min(bound, evaluation_bound));
}

// Whether an exact zero of the chosen expression is rather an underflow or a
// cancellation (recorded, and the form is done) than a real zero.
bool Solver::zero_is_out_of_range(const pack::RelationForm& form, const expr::ExprTree& chosen) {
    if (!expr::is_trustworthy(chosen, values_) && expr::contains_log1p(chosen)) {
        // log1p of a sum that cancelled to exactly 0: see whether another
        // expression of the form can tell the magnitude.
        const expr::ExprTree* trusted = trusted_form(form);
        if (!trusted) {
            findings_.cancellation = true;
            return true;
        }
        if (sign_ == "positive") {
            const auto magnitude = expr::log10_magnitude(*trusted, values_);
            if (magnitude && *magnitude < -307) record_out_of_range(*magnitude);
            else findings_.cancellation = true;
            return true;
        }
    }
    if (sign_ == "positive") {
        const auto magnitude = expr::log10_magnitude(chosen, values_);
        if (magnitude && *magnitude < -307) {
            record_out_of_range(*magnitude);
            return true;
        }
    }
    return false;
}

// At most six Newton steps on the residual; the value and its error bound
// (infinite when the residual cannot be evaluated near the value).
std::pair<double, double> Solver::polish(double x) const {
    const double start = x;
    auto at = residual_at(x);
    if (!at) return {x, inf};
    double r = at->first;
    double r_bound = at->second;
    double derivative = 0.0;
    for (int step = 0; step < 6; ++step) {
        const double h = std::fmax(std::fabs(x), 1e-300) * 1e-7;
        const auto above = residual_at(x + h);
        const auto below = residual_at(x - h);
        if (!above || !below) return {start, inf};
        derivative = (above->first - below->first) / (2 * h);
        if (r == 0 || std::fabs(r) <= 2 * r_bound || derivative == 0 || !std::isfinite(derivative)) break;
        const double next = x - r / derivative;
        if (!std::isfinite(next) || std::fabs(next - x) > 0.001 * std::fmax(std::fabs(x), 1e-300)) break;
        const auto at_next = residual_at(next);
        if (!at_next) return {start, inf};
        if (std::fabs(at_next->first) >= std::fabs(r)) break;
        x = next;
        r = at_next->first;
        r_bound = at_next->second;
    }
    if (derivative == 0 || !std::isfinite(derivative)) return {x, inf};
    return {x, (r_bound + std::fabs(r)) / std::fabs(derivative)};
}

bool Solver::satisfies_relation(double x) const {
    expr::VarValues with_target = values_;
    with_target.insert_or_assign(target_, x);
    const auto residual = relation_residual(relation_, with_target);
    return residual && (residual->relative <= 1e-9 || residual->relative <= 4 * residual->bound);
}

const expr::ExprTree* Solver::trusted_form(const pack::RelationForm& form) const {
    if (expr::is_trustworthy(form.form, values_)) return &form.form;
    for (const expr::ExprTree& variant : form.variants)
        if (expr::is_trustworthy(variant, values_)) return &variant;
    return nullptr;
}

// The form gives no finite value: tell an overflow, and its sign, from a
// cancellation.
void Solver::no_finite_value(const pack::RelationForm& form) {
    const expr::ExprTree* trusted = trusted_form(form);
    if (!trusted) {
        if (expr::contains_log1p(form.form)) findings_.cancellation = true;
        return;
    }
    const auto magnitude = expr::log10_magnitude(*trusted, values_);
    if (!magnitude || !(*magnitude > 307)) return;
    const auto sign = expr::sign_of(*trusted, values_);
    if (!sign) findings_.cancellation = true;
    else if ((sign_ == "nonnegative" && *sign < 0) || (sign_ == "positive" && !(*sign > 0)))
        findings_.impossible_magnitude = std::pair{*sign, *magnitude};
    else record_out_of_range(*magnitude);
}

std::expected<FormulaValue, FormulaFailure> Solver::decision() const {
    const Findings& f = findings_;
    if (f.solutions.size() == 1) {
        const double x = f.solutions.front();
        const double bound = f.bounds.front();
        if (bound < std::fabs(x) || !std::isfinite(bound)) return FormulaValue{x, bound};
        // No digit of the value is certain.
        if (sign_ == "positive")
            return std::unexpected(FormulaFailure{FormulaFailure::ImpossibleValue{target_, {0.0}}});
        return FormulaValue{0.0, bound};
    }
    if (f.solutions.size() > 1) return std::unexpected(FormulaFailure{FormulaFailure::Ambiguous{target_, f.solutions}});
    if (f.out_of_range) return std::unexpected(FormulaFailure{FormulaFailure::OutOfRange{target_, *f.out_of_range}});
    if (f.impossible_magnitude)
        return std::unexpected(
            FormulaFailure{FormulaFailure::ImpossibleMagnitude{target_, f.impossible_magnitude->first,
                                                               f.impossible_magnitude->second}});
    if (f.cancellation) return std::unexpected(FormulaFailure{FormulaFailure::Cancellation{target_}});
    if (!f.sign_violations.empty())
        return std::unexpected(FormulaFailure{FormulaFailure::ImpossibleValue{target_, f.sign_violations}});
    return std::unexpected(FormulaFailure{FormulaFailure::NoRealValue{target_}});
}

std::string underscores_as_blanks(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), '_', ' ');
    return out;
}

// A decimal exponent as a whole number: the floor, without decimals and
// without a sign on zero.
std::string decade_text(double magnitude) {
    const double decade = std::floor(magnitude) + 0.0;
    char buffer[400];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, decade, std::chars_format::fixed, 0).ptr;
    return std::string(buffer, end);
}

std::string sign_word(std::string_view sign) {
    if (sign == "nonnegative") return "zero or more";
    if (sign == "positive") return "greater than zero";
    return "valid";
}

} // namespace

std::expected<FormulaValue, FormulaFailure> solve_formula(const pack::Relation& relation, std::string_view target,
                                                          const expr::VarValues& values) {
    for (const pack::SymbolSpec& symbol : relation.symbols) {
        const auto known = values.find(symbol.name);
        if (known != values.end() && violates_sign(symbol.sign, known->second))
            return std::unexpected(FormulaFailure{FormulaFailure::InputOutOfDomain{symbol.name, known->second}});
    }

    const pack::SymbolSpec* target_symbol = find_symbol(relation.symbols, target);
    const std::string_view sign = target_symbol ? std::string_view(target_symbol->sign) : std::string_view("any");

    const auto forms = relation.forms.find(target);
    if (forms == relation.forms.end() || forms->second.empty())
        return std::unexpected(FormulaFailure{FormulaFailure::NoRealValue{std::string(target)}});

    Solver solver(relation, target, values, sign);
    for (const pack::RelationForm& form : forms->second) solver.consider(form);
    return solver.decision();
}

std::optional<RelationResidual> relation_residual(const pack::Relation& relation, const expr::VarValues& values) {
    expr::ComplexValue sum{0.0, 0.0};
    double magnitudes = 0.0;
    double bounds = 0.0;
    for (const expr::ExprTree& term : relation.residual_terms) {
        const auto value = expr::eval_bounded(term, values);
        if (!value || !is_finite(value->value)) return std::nullopt;
        sum.re += value->value.re;
        sum.im += value->value.im;
        magnitudes += expr::abs(value->value);
        bounds += value->bound;
    }
    double bounded_magnitudes = 0.0;
    for (const expr::ExprTree& term : relation.residual_bounded) {
        const auto value = expr::eval(term, values);
        if (!value || !is_finite(*value)) return std::nullopt;
        bounded_magnitudes += expr::abs(*value);
    }
    const double scale = std::isnan(bounded_magnitudes) ? magnitudes : std::fmax(magnitudes, bounded_magnitudes);
    if (scale > 0) return RelationResidual{expr::abs(sum) / scale, bounds / scale};
    return RelationResidual{0.0, 0.0};
}

std::string kind_unit(const pack::Package& package, std::string_view kind) {
    const auto found = package.kinds.find(kind);
    return found == package.kinds.end() ? std::string() : found->second.unit;
}

std::string value_with_unit(double value, std::string_view unit) {
    std::string text = num::format_significant(value, 4);
    if (!unit.empty()) text += " " + std::string(unit);
    return text;
}

std::string failure_message(std::span<const pack::SymbolSpec> symbols, const pack::Package& package,
                            const FormulaFailure& failure, const GivenTexts& given) {
    const pack::SymbolSpec* symbol = find_symbol(symbols, failure.symbol());
    if (!symbol) return {};

    const std::string description = symbol->desc.empty() ? underscores_as_blanks(symbol->kind) : symbol->desc;
    std::string unit = kind_unit(package, symbol->kind);
    if (unit == "1") unit.clear();
    const std::string unit_suffix = unit.empty() ? std::string() : " " + unit;
    const std::string must_be = sign_word(symbol->sign);
    const std::string situation = "These inputs cannot all hold at once: check each value and its unit.";
    const std::string who = description + " (" + symbol->name + ")";

    if (failure.is<FormulaFailure::InputOutOfDomain>()) {
        // A default without an assumption has an empty text: show the value.
        const auto text = given.find(symbol->name);
        const std::string shown = text != given.end() && !text->second.empty()
            ? text->second
            : value_with_unit(failure.as<FormulaFailure::InputOutOfDomain>().value, unit);
        return who + " must be " + must_be + ", but it was given as " + shown + ". Check this input.";
    }
    if (failure.is<FormulaFailure::ImpossibleValue>()) {
        const auto& values = failure.as<FormulaFailure::ImpossibleValue>().values;
        const double first = values.empty() ? 0.0 : values.front();
        return "with these inputs, " + who + " would come out as " + value_with_unit(first, unit) +
            ", which is impossible: it must be " + must_be + ". " + situation;
    }
    if (failure.is<FormulaFailure::NoRealValue>())
        return "with these inputs, no real value of " + who +
            " satisfies the formula (it would need, for example, the square root or logarithm of a negative "
            "number, or a division by zero). " +
            situation;
    if (failure.is<FormulaFailure::Ambiguous>()) {
        const auto& values = failure.as<FormulaFailure::Ambiguous>().values;
        std::string listed;
        for (double value : values) {
            if (!listed.empty()) listed += ", ";
            listed += value_with_unit(value, unit);
        }
        return "these inputs allow " + std::to_string(values.size()) + " values of " + who + ": " + listed +
            ". The formula alone cannot choose between them; use a capability or a condition that tells them "
            "apart.";
    }
    if (failure.is<FormulaFailure::OutOfRange>()) {
        const double magnitude = failure.as<FormulaFailure::OutOfRange>().magnitude;
        const std::string about =
            "with these inputs, " + who + " comes out at about 1e" + decade_text(magnitude) + unit_suffix;
        if (magnitude >= 0) return about + ", larger than the largest number this program can represent (about 1e308).";
        return about +
            ", smaller than the smallest number this program can represent (about 1e-308): it is effectively "
            "zero.";
    }
    if (failure.is<FormulaFailure::Cancellation>())
        return "with these inputs " + who +
            " cannot be computed reliably: nearly equal quantities cancel in the formula and no digit of the "
            "result survives in double precision. Check each value and its unit.";
    const auto& impossible = failure.as<FormulaFailure::ImpossibleMagnitude>();
    return "with these inputs, " + who + " would come out at about " + (impossible.sign < 0 ? "-" : "") + "1e" +
        decade_text(impossible.magnitude) + unit_suffix + ", which is impossible: it must be " + must_be + ". " +
        situation;
}

} // namespace engine
