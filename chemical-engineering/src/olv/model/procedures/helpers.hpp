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
#include "olv/runtime/py/value.hpp"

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

// --- Native loops -------------------------------------------------------
// The loop-heavy bodies compute their inner loops in doubles when every
// operand is a Float: the same operations in the same order, the same
// kernels, the same compensated sum, and the work steps the runtime
// operations would have taken. Anything else takes the runtime path.

// Whether this thread's bodies use their native loops (the default); tests
// switch them off to compare against the runtime path.
bool native_loops();
void set_native_loops(bool on);
// Counts `steps` at once when the budget holds them all; false, and nothing
// counted, when it does not (the runtime path then runs and fails where the
// runtime would).
bool charge_whole(std::uint64_t steps);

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

// The work steps of a native loop, taken one runtime operation at a time as
// count_step takes them but tallied locally and added to the thread's budget
// when the tally ends. The loop must call no counting runtime operation while
// a tally is open.
class StepTally {
public:
    StepTally()
        : budget_(py::work_budget()), room_(budget_.steps < budget_.limit ? budget_.limit - budget_.steps : 0),
          left_(room_) {}
    ~StepTally() { budget_.steps += spent_ ? spent_ : room_ - left_; }
    StepTally(const StepTally&) = delete;
    StepTally& operator=(const StepTally&) = delete;

    // One operation; past the limit the work-limit failure (and the budget
    // marked exceeded), the failing step counted as count_step counts it.
    [[gnu::always_inline]] py::Status one() { return take(1); }
    // `n` operations in a row, as count_steps takes them.
    [[gnu::always_inline]] py::Status take(std::uint64_t n) {
        if (n <= left_) [[likely]] {
            left_ -= n;
            return {};
        }
        return exceed();
    }

private:
    [[gnu::noinline, gnu::cold]] py::Status exceed() {
        spent_ = room_ + 1;
        left_ = 0;
        budget_.exceeded = true;
        return std::unexpected(py::work_limit_error());
    }

    py::WorkBudget& budget_;
    std::uint64_t room_;
    std::uint64_t left_;
    std::uint64_t spent_ = 0; // once the limit is passed: all the steps taken
};

// A function of doubles that takes its steps on a tally of its own, as one
// of Counted.
template <class Eval>
auto tallied(Eval& eval) {
    return [&eval](py::Counted x) -> py::CountedResult {
        // The tally starts from the budget as the runtime would leave it.
        TRY(py::settled(py::CountedResult(x)));
        StepTally steps;
        return TRY(eval(x.value(), steps));
    };
}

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

// --- Formulas over N: refusals, max and steps ----------------------------
// What a formula written once for runtime values and Counted doubles needs
// besides its operators: the refusals above for Counted, max() of two and a
// runtime step that stands among its operations.

// Refuses with `message` unless a Counted comparison holds; its error passes
// on. Nothing when it holds, so that a check in a loop costs its comparison.
[[gnu::cold, gnu::noinline]] py::Status refused(std::string_view message);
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

// max(a, b) as the runtime's max() of two gives it: one comparison, a < b,
// and the first unless the second is greater, so a NaN is never taken over
// a number that comes first.
py::PyResult max_of(const py::Value& a, const py::Value& b);
inline py::CountedResult max_of(py::Counted a, py::Counted b) {
    const bool greater = TRY(py::op_lt(a, b));
    return greater ? b : a;
}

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

} // namespace procedures
