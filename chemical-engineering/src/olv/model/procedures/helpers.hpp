// What every compute body shares: rounding of outputs to 12 significant
// digits, the residual between two runs, the refusal checks on inputs, the
// bisection root finder and integer ranges.
//
// All of it is procedure code: every operation is the runtime's, with
// Python's semantics, its error kinds and its work steps, so that a body and
// its helpers fail and count alike.
#pragma once

#include "olv/runtime/py/builtins.hpp"
#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/counted.hpp"
#include "olv/runtime/py/ops.hpp"
#include "olv/runtime/py/sequence.hpp"
#include "olv/runtime/py/value.hpp"

#include <cmath>
#include <cstddef>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace procedures {

// --- Outputs -------------------------------------------------------------

// A new Dict with the keys of `result` in order and every value rounded.
// Each body returns its result through this, so both runs of the self-check
// compare rounded values.
py::PyResult round_outputs(const py::Value& result);
// The same for a result handed over: rounded in place when nothing else holds it.
py::PyResult round_outputs(py::Value&& result);
// float(format(v, ".12g")) + 0.0 for finite numbers (zero of either sign
// becomes 0.0); Bool, Str, None, integers and non-finite values unchanged;
// complex numbers part by part; lists and tuples element by element, as a
// new List.
py::PyResult round_value(const py::Value& v);
// float(format(x, ".12g")) for a finite double: `round_12_digits` computes
// it without the text for nearly every x; `round_12_digits_by_text` is the
// text's way, the reference it must agree with bit for bit.
double round_12_digits(double x);
double round_12_digits_by_text(double x);
// How far a second-run value lies from the first-run value: 0.0 when equal,
// the relative difference of two numbers, the largest residual of two
// sequences, +infinity when they cannot be compared.
py::PyResult residual(const py::Value& first, const py::Value& second);
// The debug text of an error: `ZeroDivision`, `Value("no root in the
// interval")`, with the message quoted and escaped.
std::string fmt_error_debug(const py::PyError& error);

// --- Refusals ------------------------------------------------------------
// Each gives None when its checks pass and a Value error otherwise. A label
// names the tested inputs; the refusal is the label followed by a fixed
// clause. The short forms take a label literal and the values as a Tuple.

// Refuses with `message` (its str()) unless `condition` is true.
py::PyResult require(const py::Value& condition, const py::Value& message);
py::PyResult require(bool condition, std::string_view message);
// The same for a check already computed; its error passes on.
inline py::PyResult require(py::Expected<bool> condition, std::string_view message) {
    if (!condition) return std::unexpected(std::move(condition).error());
    return require(*condition, message);
}
// Refuses with `message` unless a < b (a <= b): the runtime's comparison, with
// its work step and its error when the two cannot be ordered.
inline py::PyResult require_lt(const py::Value& a, const py::Value& b, std::string_view message) {
    return require(py::op_lt(a, b), message);
}
inline py::PyResult require_le(const py::Value& a, const py::Value& b, std::string_view message) {
    return require(py::op_le(a, b), message);
}

// Every value a finite number (Int, BigInt or Float; a Bool is not a number)
// above zero: "<label> must be a positive number".
py::PyResult require_positive(const py::Value& label, const py::Value& values);
py::PyResult require_positive(std::string_view label, std::initializer_list<py::Value> values);
// Every value a finite number of at least zero: "<label> must be zero or
// positive".
py::PyResult require_nonnegative(const py::Value& label, const py::Value& values);
py::PyResult require_nonnegative(std::string_view label, std::initializer_list<py::Value> values);
// Every value a finite number: "every input must be a finite number".
py::PyResult require_finite(const py::Value& values);
py::PyResult require_finite(std::initializer_list<py::Value> values);
// One finite value in [0, 1], either bound open when its flag is true:
// "<label> must be a fraction between 0 and 1".
py::PyResult require_fraction(const py::Value& label, const py::Value& value, const py::Value& strict_low,
                              const py::Value& strict_high);
py::PyResult require_fraction(std::string_view label, const py::Value& value, bool strict_low, bool strict_high);
// A composition: every entry in [0, 1] give or take 1e-15 ("<label>: every
// fraction must lie between 0 and 1"), then the sum within `tolerance` of 1
// ("<label>: the fractions must sum to 1").
py::PyResult check_fractions(const py::Value& label, const py::Value& values, const py::Value& tolerance);
py::PyResult check_fractions(std::string_view label, const py::Value& values, double tolerance);

// --- Results beyond the doubles ----------------------------------------
// An overflow or a division by zero (a product that underflowed) that the
// inputs of a procedure explain, not its code: the error keeps its kind, so
// that an input far beyond any physical size is still named by the engine,
// and carries the clause the refusal shows otherwise ("the Antoine equation
// gives a vapour pressure beyond …: check A, B and C …").

// An overflow with `message`.
[[gnu::cold]] py::PyError beyond_doubles(std::string_view message);
// A division by zero with `message`.
[[gnu::cold]] py::PyError below_doubles(std::string_view message);
// `result`, an overflow or a division by zero without a message given
// `message`; anything else unchanged.
py::PyResult explaining_float_failures(py::PyResult result, std::string_view message);

// --- Native loops -------------------------------------------------------
// The loop-heavy bodies compute their inner loops in doubles when every
// operand is a Float: the same operations in the same order, the same
// kernels, the same compensated sum, and the work steps the runtime
// operations would have taken. Anything else takes the runtime path.

// Whether this thread's bodies use their native loops (the default); tests
// switch them off to compare against the runtime path.
bool native_loops();
void set_native_loops(bool on);

// sum() of Floats as the runtime computes it from the integer start 0:
// Neumaier's compensation, the compensation added only when it is finite and
// not zero.
double runtime_sum(const double* values, std::size_t n);

// sum() of runtime values or of Counted doubles, which takes no step.
inline py::PyResult sum_terms(std::span<const py::Value> terms) { return py::sum_values(terms); }
py::CountedResult sum_terms(std::span<const py::Counted> terms);

// The doubles of a List or Tuple of Floats; nothing when it is not one or an
// element is not a Float.
std::optional<std::vector<double>> float_items(const py::Value& values);

// --- Roots and ranges ----------------------------------------------------

// The number type of a formula written once for runtime values and for
// Counted doubles: `number<N>(x)` is the Int or Float x among Values and its
// double otherwise, which every operation and comparison with a Float treats
// alike.
template <class N, class T>
requires std::integral<T> || std::floating_point<T> N number(T x) {
    if constexpr (!std::same_as<N, py::Value>) return N(static_cast<double>(x));
    else if constexpr (std::integral<T>) return py::integer(static_cast<std::int64_t>(x));
    else return py::real(static_cast<double>(x));
}
// A result of either number type as a runtime value.
inline const py::Value& to_value(const py::Value& v) { return v; }
inline py::Value to_value(py::Counted c) { return py::real(c.value()); }
// x ** n for a small Int n: the runtime's power, which takes no step.
inline py::PyResult power_of(const py::Value& x, std::int64_t n) { return py::op_pow(x, py::integer(n)); }
inline py::CountedResult power_of(py::Counted x, std::int64_t n) {
    return py::op_pow(x, py::Counted(static_cast<double>(n)));
}

// A count given as a runtime value or as a C++ integer.
inline py::Expected<std::int64_t> count_of(const py::Value& n) { return py::to_i64(n); }
inline py::Expected<std::int64_t> count_of(std::int64_t n) { return n; }

// bisect() below for any number type: `eval(x)` gives f(x) or its error. The
// steps of the search itself: two for each midpoint 0.5 * (lo + hi), one for
// each sign test 0 < f; the equality tests take none. Its results are
// settled: for Counted, the limit is looked at as they leave.
template <class N, class Eval, class Count>
py::Result<N> bisect_with(Eval&& eval, N lo, N hi, const Count& n) {
    const N zero = number<N>(0);
    N fa = TRY(eval(lo));
    const N fb = TRY(eval(hi));
    if (py::op_eq(fa, zero)) return py::settled(py::Result<N>(lo));
    if (py::op_eq(fb, zero)) return py::settled(py::Result<N>(hi));
    const bool sign_a = TRY(py::op_lt(zero, fa));
    const bool sign_b = TRY(py::op_lt(zero, fb));
    if (sign_a == sign_b) return std::unexpected(py::value_error("no root in the interval"));
    const std::int64_t halvings = TRY(count_of(n));
    for (std::int64_t i = 0; i < halvings; ++i) {
        N mid = TRY(0.5 * TRY(lo + hi));
        // The bracket is two adjacent doubles: it cannot shrink further.
        if (py::op_eq(mid, lo) || py::op_eq(mid, hi)) break;
        N fm = TRY(eval(mid));
        if (py::op_eq(fm, zero)) return py::settled(py::Result<N>(mid));
        const bool sign_m = TRY(py::op_lt(zero, fm));
        if (sign_m == TRY(py::op_lt(zero, fa))) {
            lo = std::move(mid);
            fa = std::move(fm);
        } else {
            hi = std::move(mid);
        }
    }
    return py::settled(0.5 * TRY(lo + hi));
}

// A root of the Function `f` between `lo` and `hi` (either order) by at most
// `n` halvings; an end where f is exactly 0 is returned as given. Refuses
// with "no root in the interval" when f has the same sign at both ends.
py::PyResult bisect(const py::Value& f, const py::Value& lo, const py::Value& hi, const py::Value& n);
// Python's range(start, stop, step) as Int values; step 0 gives nothing.
std::vector<py::Value> int_range(std::int64_t start, std::int64_t stop, std::int64_t step);

// --- Formulas over either number type ---------------------------------------
// For a formula written once over runtime values and Counted doubles: the
// Floats of a sequence as Counted; max() and min() as the runtime's builtins
// give them; the look at the limit that Counted results need where they
// leave without a comparison.

// The Floats of a List or Tuple as Counted, as float_items reads them.
inline std::optional<std::vector<py::Counted>> counted_items(const py::Value& values) {
    if (!values.is(py::Kind::List) && !values.is(py::Kind::Tuple)) return std::nullopt;
    std::vector<py::Counted> out;
    out.reserve(values.items().size());
    for (const py::Value& v : values.items()) {
        if (!v.is(py::Kind::Float)) return std::nullopt;
        out.emplace_back(v.as_float());
    }
    return out;
}

// max(a, b) and min(a, b): one comparison step; a tie, or a NaN, keeps a.
template <class N>
py::Result<N> max_of(const N& a, const N& b) {
    return TRY(py::op_lt(a, b)) ? b : a;
}
template <class N>
py::Result<N> min_of(const N& a, const N& b) {
    return TRY(py::op_lt(b, a)) ? b : a;
}

// max(items) or min(items) of a sequence: a comparison step for each item
// after the first, which replaces the best so far only when strictly beyond
// it; the runtime's error for an empty sequence.
template <class N>
py::Result<N> extreme_of(std::span<const N> items, bool is_max) {
    if (items.empty()) return std::unexpected(py::builtin_min_max({}, is_max).error());
    std::size_t best = 0;
    for (std::size_t i = 1; i < items.size(); ++i) {
        const bool replaces = is_max ? TRY(py::op_lt(items[best], items[i])) : TRY(py::op_lt(items[i], items[best]));
        if (replaces) best = i;
    }
    return items[best];
}

// For Counted, the work limit's failure when a step since the last look
// passed it, as the runtime would have failed there: for results that leave
// the formula after operations without a comparison. Nothing for runtime
// values, whose operations fail at once.
template <class N>
[[gnu::always_inline]] inline py::Status settle() {
    if constexpr (std::same_as<N, py::Counted>) {
        const py::CountedResult settled = py::settled(py::CountedResult(py::Counted()));
        if (!settled) [[unlikely]]
            return std::unexpected(settled.error());
    }
    return {};
}

// The refusals above for formulas over N, and a runtime step that stands
// among their operations.

// The refusal with `message`, out of the loops' way.
[[gnu::cold, gnu::noinline]] py::Status refused(std::string_view message);
// require(condition, message) for a condition already told, in the innermost
// loops: nothing is built when it holds.
[[gnu::always_inline]] inline py::Status require_that(bool condition, std::string_view message) {
    if (condition) [[likely]]
        return {};
    return refused(message);
}
// Refuses with `message` unless a Counted comparison holds; its error passes
// on. Nothing when it holds, so that a check in a loop costs its comparison.
[[gnu::always_inline]] inline py::Status require(py::Checked<bool> condition, std::string_view message) {
    if (!condition) [[unlikely]]
        return std::unexpected(condition.error());
    if (*condition) [[likely]]
        return {};
    return refused(message);
}
[[gnu::always_inline]] inline py::Status require_lt(py::Counted a, py::Counted b, std::string_view message) {
    return require(py::op_lt(a, b), message);
}
[[gnu::always_inline]] inline py::Status require_le(py::Counted a, py::Counted b, std::string_view message) {
    return require(py::op_le(a, b), message);
}
// Every value finite (a Counted is a Float, so a number).
py::PyResult require_finite(std::initializer_list<py::Counted> values);

// The step of a runtime operation that a formula over N takes without its
// value (as the join of a refusal's text that is built only when given),
// taken as N takes its steps.
template <class N>
py::Status one_step() {
    if constexpr (std::same_as<N, py::Value>) {
        return py::count_step();
    } else {
        py::counted_step();
        return {};
    }
}

// --- Sums taken term by term (the trapezoid rule) ------------------------------

// sum() of Floats as runtime_sum computes it, the terms given one at a time:
// Neumaier's compensation, the compensation added only when it is finite and
// not zero.
class CompensatedSum {
public:
    [[gnu::always_inline]] void add(double h) {
        const double l = f_ + h;
        if (std::fabs(h) <= std::fabs(f_)) c_ += (f_ - l) + h;
        else c_ += (h - l) + f_;
        f_ = l;
    }
    double total() const { return c_ != 0.0 && std::isfinite(c_) ? f_ + c_ : f_; }

private:
    double f_ = 0.0;
    double c_ = 0.0;
};

// sum() of terms of either number type given one at a time, as sum_terms
// gives it: runtime values kept for the runtime's sum (no term gives the Int
// 0), Counted doubles summed as they come, with no step.
template <class N>
class TermSum {
public:
    void reserve(std::size_t n) { terms_.reserve(n); }
    void add(py::Value term) { terms_.push_back(std::move(term)); }
    py::PyResult total() const { return sum_terms(terms_); }

private:
    std::vector<py::Value> terms_;
};
template <>
class TermSum<py::Counted> {
public:
    void reserve(std::size_t) {}
    [[gnu::always_inline]] void add(py::Counted term) { sum_.add(term.value()); }
    py::CountedResult total() const { return py::Counted(sum_.total()); }

private:
    CompensatedSum sum_;
};

} // namespace procedures
