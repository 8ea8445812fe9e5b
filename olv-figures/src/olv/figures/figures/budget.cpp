// The shared evaluation allowance of one request's figures, the one way to
// solve the capability again under it, and the reading and changing of
// request inputs and answer values that every figure needs.
#include "olv/figures/figures.hpp"

#include "olv/runtime/num.hpp"
#include "olv/runtime/py/value.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace figures {

namespace {

// Solves the capability again under one shared budget and turns request inputs and answers into
// the forms figures work with. `make_budget` starts the clock; the first `evaluate` runs without a
// step limit and its cost becomes the measure from which `work_allowance` derives the limits of
// the later ones. Points, steps and elapsed time build up in the same `FigureBudget`, so what one
// figure spends is gone for the next. A typical round writes a new value with `with_target_value`,
// solves with `evaluate`, then reads the result through `answer_values` and `tracked_number`.
constexpr std::uint64_t max_u64 = std::numeric_limits<std::uint64_t>::max();
constexpr std::uint64_t time_limit_us = 250000;

std::uint64_t sat_add(std::uint64_t a, std::uint64_t b) { return a > max_u64 - b ? max_u64 : a + b; }
std::uint64_t sat_mul(std::uint64_t a, std::uint64_t b) {
    // Dividing first tests for overflow without multiplying; a zero `a` is let through because it
    // can't divide and its product is 0 anyway.
    if (a != 0 && b > max_u64 / a) return max_u64;
    return a * b;
}
std::uint64_t sat_sub(std::uint64_t a, std::uint64_t b) { return a > b ? a - b : 0; }

std::uint64_t to_u64(double x) {
    if (!(x > 0)) return 0; // negatives and NaN
    // The constant is 2^64, the first double beyond the range. Casting a double that doesn't fit
    // is undefined behaviour, so it is caught before the cast.
    if (x >= 18446744073709551616.0) return max_u64;
    return static_cast<std::uint64_t>(x);
}

std::int64_t rounded_i64(double x) {
    if (std::isnan(x)) return 0;
    double r = std::round(x); // halves away from zero
    if (r >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
    // The bounds are not symmetric: -2^63 itself fits in the type and is cast, while +2^63 does
    // not and is clamped above.
    if (r < -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(r);
}

// Puts the thread's step limit back to none whatever the engine did.
struct LimitGuard {
    py::WorkBudget& work;
    // Runs when `solve` throws as well. It sets no limit rather than the earlier one, so a limit
    // that a caller had set on this thread does not survive an evaluation.
    ~LimitGuard() { work.limit = max_u64; }
};

// A clock that never advances: the 250 ms allowance never runs out, and only
// the point and step limits, which do not depend on the machine's speed,
// end the figures.
Clock::time_point stopped_clock() { return Clock::time_point{}; }

// Whether the real clock is to stand still and measured times to be left
// out: the environment variable OLV_FIGURE_TIME_ALLOWANCE set to "off". The
// test suite sets it, so that what a test draws does not depend on how fast
// the machine (or the build) is; the program itself always keeps the
// allowance.
bool time_allowance_off() {
    // Read once per process; changing the variable after the first budget made with the real clock
    // has no effect.
    static const bool off = [] {
        const char* value = std::getenv("OLV_FIGURE_TIME_ALLOWANCE");
        return value != nullptr && std::string_view(value) == "off";
    }();
    return off;
}

} // namespace

FigureBudget make_budget(const pack::Package& package, std::string_view key, std::optional<std::string> target,
                         std::optional<std::uint64_t> budget, std::optional<double> ms, Clock::time_point (*now)()) {
    FigureBudget b;
    b.package = &package;
    b.key = std::string(key);
    b.target = std::move(target);
    b.ms = ms;
    b.now = now;
    // Only the default clock is replaced. A clock passed in by the caller is kept whatever the
    // environment says.
    if (now == &Clock::now && time_allowance_off()) {
        // The caller's time for its own solve is wall time too.
        b.ms = std::nullopt;
        b.now = &stopped_clock;
    }
    // Must follow the choice of clock: `elapsed_us` subtracts this from `b.now()`, and readings of
    // two different clocks would give a meaningless difference.
    b.start = b.now();
    b.limit = budget ? std::clamp<std::uint64_t>(*budget, 1, 400) : 400;
    return b;
}

std::uint64_t point_cap(const FigureBudget& b) {
    // The cap can rise after the first evaluation: with a limit of 50, "ms" given and 30000 steps
    // measured, it goes from 50 to 400.
    if (b.ms && b.measured && *b.measured >= 20000) return 400;
    return b.limit;
}

std::uint64_t work_allowance(const FigureBudget& b) {
    std::uint64_t measured = b.measured.value_or(0);
    if (b.ms) {
        // With 3 ms and 30000 measured steps the factor is 150 and the allowance 4500000 steps; 0
        // ms gives infinity, held to 400. The quotient must stay the first argument of `min`,
        // which then passes a NaN on to the check below.
        double factor = std::min(450.0 / *b.ms, 400.0);
        if (std::isnan(factor)) return 0;
        return to_u64(factor * static_cast<double>(measured));
    }
    // For example, 2000 measured steps and a limit of 400 give 800000, and half as much again
    // makes 1200000.
    return sat_mul(sat_mul(measured, b.limit), 3) / 2;
}

std::uint64_t elapsed_us(const FigureBudget& b) {
    auto d = b.now() - b.start;
    if (d.count() < 0) return 0;
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(d).count());
}

// Takes the smallest of three forecasts: points left, steps left at the average cost, and time
// left at the average pace. The step forecast rounds down, so this can be 0 while `budget_spent`
// is still false and `evaluate` would still run with the few steps that remain.
std::uint64_t points_budget(const FigureBudget& b) {
    std::uint64_t left = sat_sub(point_cap(b), b.points);
    if (b.measured) {
        // The measuring run is not part of `work_total`, so it serves as the average only until a
        // limited evaluation has finished.
        std::uint64_t average =
            b.work_count > 0 ? std::max<std::uint64_t>(b.work_total / b.work_count, 1) : *b.measured;
        std::uint64_t by_work = sat_sub(work_allowance(b), b.work_used) / std::max<std::uint64_t>(average, 1);
        left = std::min(left, by_work);
    }
    std::uint64_t elapsed = elapsed_us(b);
    if (elapsed >= time_limit_us) return 0;
    // No pace is known before the first evaluation, and the division below would be by zero.
    if (b.points == 0) return left;
    // After 10 evaluations in 50000 us the pace is 5000 us, so the remaining 200000 us admit 40
    // more. The minimum of 1 keeps the division valid when the clock stands still.
    std::uint64_t per_point = std::max<std::uint64_t>(elapsed / b.points, 1);
    return std::min(left, (time_limit_us - elapsed) / per_point);
}

// The order decides which reason is reported when several allowances are gone: points, then work,
// then time.
std::optional<Refusal> spent_allowance(const FigureBudget& b) {
    if (b.points >= point_cap(b)) return Refusal::points;
    // Before the measurement both sides would be 0, and without the first condition the very first
    // evaluation would be refused.
    if (b.measured && b.work_used >= work_allowance(b)) return Refusal::work;
    if (elapsed_us(b) >= time_limit_us) return Refusal::time;
    return std::nullopt;
}

bool budget_spent(const FigureBudget& b) { return spent_allowance(b).has_value(); }

// The text begins with a space so that it can follow a finished sentence. `what` is passed in the
// singular: a count of 1 leaves it as it is, other counts add an "s".
std::string not_computed_note(Refusal refusal, std::size_t count, std::string_view what) {
    const std::string_view allowance = refusal == Refusal::time ? "time allowance"
        : refusal == Refusal::work                              ? "allowance of work"
                                                                : "allowance of evaluations";
    const bool one = count == 1;
    return " The " + std::string(allowance) + " of the figures ran out before " + std::to_string(count) + " " +
        std::string(what) + (one ? "" : "s") + " here could be computed; " + (one ? "it is" : "they are") +
        " left out.";
}

// An empty result has three causes that callers can tell apart: `refused` is set when nothing was
// run, `exceeded` when the steps ran out, and neither when the inputs gave no solved answer.
std::optional<engine::Answer> evaluate(FigureBudget& b, const engine::InputPairs& inputs) {
    b.exceeded = false;
    // The clock may have run out since the caller last looked: the value is
    // then not computed, which is not the same as having no answer.
    b.refused = spent_allowance(b);
    if (b.refused) return std::nullopt;
    // Counted before solving, so evaluations that fail or run out of steps use up a point too.
    b.points = sat_add(b.points, 1);
    py::WorkBudget& work = py::work_budget();
    std::uint64_t s0 = work.steps;
    engine::Answer answer;
    if (b.measured) {
        std::uint64_t allowance_total = work_allowance(b);
        std::uint64_t remaining = sat_sub(allowance_total, b.work_used);
        // One evaluation may take half as much again as the measured one or an eighth of the
        // total, whichever is more, but not beyond what remains. With 2000 measured and a total of
        // 1200000 that is 150000 steps, so a single costly input can't use up everything. The
        // minimum of 1 keeps the limit above the current count.
        std::uint64_t allowance = std::max(sat_add(*b.measured, *b.measured / 2), allowance_total / 8);
        allowance = std::max<std::uint64_t>(std::min(allowance, remaining), 1);
        {
            LimitGuard guard{work};
            // The limit is compared with the thread's running step count, which is not reset
            // between evaluations, hence the starting count is added.
            work.limit = sat_add(s0, allowance);
            work.exceeded = false;
            answer = engine::solve(*b.package, b.key, inputs, b.target);
        }
        b.exceeded = work.exceeded;
        // Cleared once copied, so that later work on this thread doesn't find a stale flag.
        work.exceeded = false;
        // Steps are charged before the outcome is looked at, so a run that was cut short still
        // costs what it used.
        std::uint64_t d = sat_sub(work.steps, s0);
        b.work_used = sat_add(b.work_used, d);
        b.work_total = sat_add(b.work_total, d);
        b.work_count = sat_add(b.work_count, 1);
        if (b.exceeded) return std::nullopt;
    } else {
        answer = engine::solve(*b.package, b.key, inputs, b.target);
        // The floor keeps a very cheap first run from making the whole step allowance tiny, since
        // that allowance is a multiple of this number.
        std::uint64_t d = std::max<std::uint64_t>(sat_sub(work.steps, s0), 2000);
        b.measured = d;
        b.work_used = d;
    }
    if (answer.outcome != engine::Outcome::solved) return std::nullopt;
    return answer;
}

std::vector<AnswerValue> answer_values(const pack::Package& package, std::string_view key,
                                       const engine::Answer& answer) {
    std::vector<AnswerValue> values;
    // Procedures are looked up first and may give several values, in the answer's order; a value
    // without a declared output keeps an empty meaning. Any other key yields at most the one
    // solved-for value.
    if (const pack::Procedure* procedure = pack::find(package.procedures, key)) {
        for (const engine::ValueEntry& entry : answer.values) {
            AnswerValue v{entry.symbol, entry.unit, {}, entry.value};
            for (const pack::OutputSpec& output : procedure->outputs)
                if (output.symbol == entry.symbol) {
                    v.meaning = output.meaning;
                    break;
                }
            values.push_back(std::move(v));
        }
        return values;
    }
    if (!answer.value) return values;
    AnswerValue v;
    v.symbol = answer.solved_for.value_or("");
    v.unit = answer.unit.value_or("");
    // A result that is not finite is replaced by an empty JSON value, but its entry stays in the
    // list with symbol and unit.
    v.value = std::isfinite(*answer.value) ? json::Value(*answer.value) : json::Value();
    if (const pack::Relation* relation = pack::find(package.relations, key))
        for (const pack::SymbolSpec& symbol : relation->symbols)
            if (symbol.name == v.symbol) {
                v.meaning = symbol.desc;
                break;
            }
    values.push_back(std::move(v));
    return values;
}

std::optional<double> tracked_number(const std::vector<AnswerValue>& values, const TrackedValue& tracked) {
    for (const AnswerValue& v : values) {
        // The first value with the symbol decides: if it is no finite number or its list is too
        // short, the result is none and later values are not tried.
        if (v.symbol != tracked.symbol) continue;
        const json::Value* number = &v.value;
        if (tracked.entry) {
            if (!v.value.is_array() || v.value.size() <= *tracked.entry) return std::nullopt;
            number = &v.value.at(*tracked.entry);
        }
        if (!number->is_number()) return std::nullopt;
        double x = number->as_double();
        if (!std::isfinite(x)) return std::nullopt;
        return x;
    }
    return std::nullopt;
}

// An empty array gives an empty list, not none.
std::optional<std::vector<double>> number_list(const std::vector<json::Value>& elements) {
    std::vector<double> numbers;
    numbers.reserve(elements.size());
    for (const json::Value& e : elements) {
        if (!e.is_number()) return std::nullopt;
        double x = e.as_double();
        if (!std::isfinite(x)) return std::nullopt;
        numbers.push_back(x);
    }
    return numbers;
}

// Writes `x` back in the notation of the input it came from, since the changed input is handed
// over as text.
engine::InputPairs with_target_value(const engine::InputPairs& inputs, const SweepTarget& target, double x) {
    std::string text;
    if (target.kind == SweepTarget::Kind::Entry) {
        std::vector<double> values = target.values;
        if (target.entry < values.size()) values[target.entry] = x;
        if (target.in_matrix) {
            std::size_t w = target.columns == 0 ? 1 : target.columns;
            for (std::size_t i = 0; i < values.size(); ++i) {
                // Entries run row by row: with 2 columns, "; " comes before index 2 and a space
                // before indices 1 and 3. A column count of 0 is taken as 1 to avoid a remainder
                // by zero.
                if (i > 0) text += i % w == 0 ? "; " : " ";
                text += num::float_repr(values[i]);
            }
        } else {
            for (std::size_t i = 0; i < values.size(); ++i) {
                if (i > 0) text += ", ";
                text += num::float_repr(values[i]);
            }
        }
    } else if (target.in_text) {
        // Only the digits are exchanged: in "C12H22" with the span 1 to 3, 13 gives "C13H22". The
        // end is held to the text's size because `substr` throws when it starts beyond it.
        text = target.text.substr(0, target.span_begin) + std::to_string(rounded_i64(x)) +
            target.text.substr(std::min(target.span_end, target.text.size()));
    } else if (target.integer) {
        text = std::to_string(rounded_i64(x));
    } else {
        text = num::float_repr(x);
        if (!target.written_unit.empty()) text += " " + target.written_unit;
    }
    return with_input_text(inputs, target.name, text);
}

// Order and other inputs are kept, each pair of this name is replaced, and an unknown name gives
// an unchanged copy.
engine::InputPairs with_input_text(const engine::InputPairs& inputs, std::string_view name, std::string_view text) {
    engine::InputPairs changed;
    changed.reserve(inputs.size());
    for (const auto& [input_name, value] : inputs) {
        if (input_name == name)
            changed.emplace_back(input_name, engine::InputValue(engine::InputValue::Str{std::string(text)}));
        else changed.emplace_back(input_name, value);
    }
    return changed;
}

bool may_vary(const std::vector<std::string>& node_names, const std::vector<InputInfo>& infos,
              const SweepTarget& target) {
    double v = target.value;
    if (std::isnan(v) || v != std::trunc(v)) return true;
    // Node names are compared as text, so 3.0 has to become "3" to match a node called "3".
    std::string digits = std::to_string(rounded_i64(v));
    if (std::find(node_names.begin(), node_names.end(), digits) == node_names.end()) return true;
    for (const InputInfo& info : infos)
        if (info.symbol == target.name) return !(info.type == "number" || info.type == "vector");
    return true;
}

} // namespace figures
