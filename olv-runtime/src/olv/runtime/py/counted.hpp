// A Float kept as a plain double whose operations take the work steps the
// runtime's operations on Floats take, on the same per-thread budget and in
// the same order: +, -, * and / one step each before anything else (a
// division by zero fails after its step), < and <= one step, == none, unary
// minus, ** and the math functions none.
//
// The operators mirror the runtime's operator forms over Value and PyResult:
// they take Counted, CountedResult and plain C++ numbers and give a
// CountedResult, a failed operand passing its error on without a step. So a
// formula written once as a template over its number type, every operation
// through TRY as for Values, runs on runtime values or on Counted and gives
// the same result, the same error and the same count of steps, and under a
// work limit fails at the same step.
//
// A CountedResult is a double and a flag, small enough to travel in
// registers: the error of a failure, rare and never on the loop's way, waits
// in a per-thread slot until TRY takes it and hands it on. That keeps the
// arithmetic of the native loops at the speed of plain doubles.
//
// For the same reason +, - and * only count their step: the limit is looked
// at where it can change what happens next, at every comparison, every
// failure and every result that leaves the formula (`settled`). Doubles
// computed past the limit have no effect, and at that look the failure is
// the work limit's, the count set to the step that passed it, as if the
// formula had stopped there. That holds for a formula in which every
// operation's operands are at hand or already through TRY: the runtime still
// counts the step of an operation beside a failed one in the same expression
// (in `a * b - c / d` both products come before the difference), which a
// look afterwards cannot tell; `side_by_side` below takes two such operands
// and keeps the runtime's count.
#pragma once

#include "olv/runtime/pymath/kernels.hpp"
#include "olv/runtime/pymath/pymath.hpp"
#include "olv/runtime/py/ops.hpp"
#include "olv/runtime/py/value.hpp"

#include <cassert>
#include <cmath>
#include <expected>
#include <concepts>
#include <cstdint>
#include <type_traits>

namespace py {

class Counted {
public:
    constexpr Counted() = default;
    // Implicit, as a floating literal stands for a Float among Values.
    constexpr Counted(double value) : value_(value) {}
    constexpr double value() const { return value_; }

private:
    double value_ = 0.0;
};

namespace detail {
// The slot of the failure a Checked holds: set when it fails (to the work
// limit's failure when the budget is past its limit), read when its error is
// asked for.
void park_error(PyError error);
PyError parked();
} // namespace detail

// A value of a Counted operation or its failure, usable with TRY like an
// Expected: `if (!r)`, `r.value()`, `r.error()`. The error is the thread's
// last failure: ask for it (TRY does) before the next one.
template <class T>
class Checked {
public:
    constexpr Checked(T value) : value_(value), ok_(true) {}
    template <class U = T>
    requires(!std::same_as<U, T> && std::convertible_to<U, T>) constexpr Checked(U value)
        : value_(static_cast<T>(value)), ok_(true) {}
    // A failure: the work limit's instead when a step before it passed the
    // limit.
    [[gnu::cold]] Checked(std::unexpected<PyError>&& failure) : value_{}, ok_(false) {
        detail::park_error(std::move(failure).error());
    }
    // A failure whose error is already parked: an operand's, passed on.
    static Checked still_failed() { return Checked(FailedTag{}); }

    constexpr explicit operator bool() const { return ok_; }
    constexpr bool has_value() const { return ok_; }
    constexpr T value() const { return value_; }
    constexpr T operator*() const { return value_; }
    constexpr const T* operator->() const { return &value_; }
    [[gnu::cold]] PyError error() const { return detail::parked(); }

private:
    struct FailedTag {};
    explicit Checked(FailedTag) : value_{}, ok_(false) {}
    T value_;
    bool ok_;
};

using CountedResult = Checked<Counted>;

// What a formula over the number type N gives: PyResult for runtime values,
// CountedResult for Counted.
template <class N>
using Result = std::conditional_t<std::same_as<N, Counted>, CountedResult, Expected<N>>;

namespace detail {
template <class T>
concept CountedSide =
    std::same_as<std::remove_cvref_t<T>, Counted> || std::same_as<std::remove_cvref_t<T>, CountedResult>;
// A plain number stands for its runtime kind, and an Int meets a Float as its
// double: the runtime's mixed arithmetic converts it the same way.
template <class T>
concept PlainNumber = (std::integral<std::remove_cvref_t<T>> && !std::same_as<std::remove_cvref_t<T>, bool>) ||
    std::floating_point<std::remove_cvref_t<T>>;
template <class A, class B>
concept CountedOperands = (CountedSide<A> || PlainNumber<A>)&&(CountedSide<B> || PlainNumber<B>)&&(CountedSide<A> ||
                                                                                                   CountedSide<B>);

} // namespace detail

// The work step of an operation, counted; the limit is looked at later. Also
// for a runtime step that stands among Counted operations.
[[gnu::always_inline]] inline void counted_step() { ++detail::thread_budget.steps; }

namespace detail {
[[gnu::always_inline]] inline double counted_value(const Counted& c) { return c.value(); }
[[gnu::always_inline]] inline double counted_value(const CountedResult& r) { return r->value(); }
template <PlainNumber N>
[[gnu::always_inline]] inline double counted_value(N n) {
    return static_cast<double>(n);
}

// Whether an operand failed (its error is then the one parked).
template <class A>
[[gnu::always_inline]] inline bool counted_failed(const A& a) {
    if constexpr (std::same_as<A, CountedResult>) return !a;
    else return false;
}

[[gnu::always_inline]] inline bool within_limit() { return thread_budget.steps <= thread_budget.limit; }
// The failures, out of the loops' way. Past the limit: the budget marked
// exceeded, its count that of the step that passed the limit.
[[gnu::cold, gnu::noinline]] CountedResult past_limit();
[[gnu::cold, gnu::noinline]] CountedResult divided_by_zero();
[[gnu::cold, gnu::noinline]] Checked<bool> comparison_past_limit();
} // namespace detail

#define OLV_COUNTED_ARITHMETIC(op)                                                                                     \
    template <class A, class B>                                                                                        \
    requires detail::CountedOperands<A, B>                                                                             \
    [[gnu::always_inline]] inline CountedResult operator op(const A& a, const B& b) {                                  \
        if (detail::counted_failed(a) || detail::counted_failed(b)) [[unlikely]]                                       \
            return CountedResult::still_failed();                                                                      \
        counted_step();                                                                                                \
        return Counted(detail::counted_value(a) op detail::counted_value(b));                                          \
    }
OLV_COUNTED_ARITHMETIC(+)
OLV_COUNTED_ARITHMETIC(-)
OLV_COUNTED_ARITHMETIC(*)
#undef OLV_COUNTED_ARITHMETIC

template <class A, class B>
requires detail::CountedOperands<A, B>
[[gnu::always_inline]] inline CountedResult operator/(const A& a, const B& b) {
    if (detail::counted_failed(a) || detail::counted_failed(b)) [[unlikely]]
        return CountedResult::still_failed();
    counted_step();
    const double divisor = detail::counted_value(b);
    if (divisor == 0.0) [[unlikely]]
        return detail::divided_by_zero();
    return Counted(detail::counted_value(a) / divisor);
}
inline CountedResult operator-(const Counted& a) { return Counted(-a.value()); }
inline CountedResult operator-(const CountedResult& a) { return a ? CountedResult(Counted(-a->value())) : a; }

// a < b and a <= b, one step each, as op_lt and op_le take them.
#define OLV_COUNTED_COMPARISON(name, op)                                                                               \
    template <class A, class B>                                                                                        \
    requires detail::CountedOperands<A, B>                                                                             \
    [[gnu::always_inline]] inline Checked<bool> name(const A& a, const B& b) {                                         \
        if (detail::counted_failed(a) || detail::counted_failed(b)) [[unlikely]]                                       \
            return Checked<bool>::still_failed();                                                                      \
        counted_step();                                                                                                \
        if (!detail::within_limit()) [[unlikely]]                                                                      \
            return detail::comparison_past_limit();                                                                    \
        return detail::counted_value(a) op detail::counted_value(b);                                                   \
    }
OLV_COUNTED_COMPARISON(op_lt, <)
OLV_COUNTED_COMPARISON(op_le, <=)
#undef OLV_COUNTED_COMPARISON

// a == b takes no step; the limit is looked at when the result leaves.
inline bool op_eq(const Counted& a, const Counted& b) { return a.value() == b.value(); }

// A result as it leaves the formula for code that does not count as Counted
// does: the work limit's failure when a step passed the limit meanwhile.
inline CountedResult settled(const CountedResult& x) {
    if (x && !detail::within_limit()) [[unlikely]]
        return detail::past_limit();
    return x;
}
template <class T>
Expected<T> settled(Expected<T> x) {
    return x;
}

namespace detail {
[[gnu::cold, gnu::noinline]] CountedResult math_domain_failure();
[[gnu::cold, gnu::noinline]] CountedResult math_overflow();
// The runtime's power of a case the inline path leaves to it: a zero base
// with a negative exponent, a negative base with a fractional one.
CountedResult general_pow(const Counted& x, const Counted& y);
CountedResult general_math(pymath::MathFn fn, const Counted& x);
} // namespace detail

// x ** y as the runtime's power of two Floats gives it, errors included; it
// takes no step. For a real result only: a negative base with a fractional
// exponent, whose runtime power is a Complex, is the caller's to rule out.
// Inline, with the kernel called directly, because the native loops raise
// to powers in their innermost steps.
[[gnu::always_inline]] inline CountedResult op_pow(const Counted& x, const Counted& y) {
    const double b = x.value(), e = y.value();
    if (e == 0.0) return Counted(1.0);
    if (std::isnan(b)) return x;
    if (std::isnan(e)) return Counted(b == 1.0 ? 1.0 : e);
    if (b <= 0.0 && std::isfinite(e) && (b < 0.0 ? e != std::trunc(e) : e < 0.0)) [[unlikely]]
        return detail::general_pow(x, y);
    const double r = pymath::pow_f64(b, e);
    if (std::isinf(r) && std::isfinite(b) && std::isfinite(e)) [[unlikely]]
        return detail::math_overflow();
    return Counted(r);
}
inline CountedResult op_pow(const CountedResult& x, const Counted& y) { return x ? op_pow(*x, y) : x; }

// A function of the math module on a Float, errors included; no step. For
// the functions whose result is a Float (not floor, ceil, trunc or the
// tests). The ones the native loops use call their kernel inline, with
// math's checks; the rest go through the module.
[[gnu::always_inline]] inline CountedResult math(pymath::MathFn fn, const Counted& x) {
    const double v = x.value();
    switch (fn) {
    case pymath::MathFn::exp:
    case pymath::MathFn::expm1: {
        const double r = fn == pymath::MathFn::exp ? pymath::exp_f64(v) : pymath::expm1_f64(v);
        if (std::isfinite(v) && !std::isfinite(r)) [[unlikely]]
            return std::isinf(r) ? detail::math_overflow() : detail::math_domain_failure();
        return Counted(r);
    }
    case pymath::MathFn::log:
        if (v <= 0.0) [[unlikely]]
            return detail::math_domain_failure();
        return Counted(pymath::log_f64(v));
    case pymath::MathFn::sqrt:
        if (v < 0.0) [[unlikely]]
            return detail::math_domain_failure();
        return Counted(std::sqrt(v));
    case pymath::MathFn::atan: return Counted(pymath::atan_f64(v));
    default: return detail::general_math(fn, x);
    }
}
inline CountedResult math(pymath::MathFn fn, const CountedResult& x) { return x ? math(fn, *x) : x; }
inline CountedResult exp(const CountedResult& x) { return math(pymath::MathFn::exp, x); }
inline CountedResult log(const CountedResult& x) { return math(pymath::MathFn::log, x); }
inline CountedResult sqrt(const CountedResult& x) { return math(pymath::MathFn::sqrt, x); }
inline CountedResult atan(const CountedResult& x) { return math(pymath::MathFn::atan, x); }

// --- A formula's steps taken again ---------------------------------------
// For a loop that meets a pure formula at the same point twice in a row,
// where the runtime path runs it twice: the steps of the first run, measured,
// are taken again for the second instead of running it.

// The steps taken on this thread so far.
[[gnu::always_inline]] inline std::uint64_t counted_so_far() { return detail::thread_budget.steps; }
// `n` steps taken at once when the limit leaves room for all of them; false,
// and nothing taken, when it does not: the formula must then run again, to
// fail at the step where it would.
[[gnu::always_inline]] inline bool counted_again(std::uint64_t n) {
    // The slot by name, as counted_step reads it, not through a reference.
    if (detail::thread_budget.steps > detail::thread_budget.limit ||
        n > detail::thread_budget.limit - detail::thread_budget.steps) [[unlikely]]
        return false;
    detail::thread_budget.steps += n;
    return true;
}

// --- abs() and operands side by side ------------------------------------

// abs() of a Float, which takes no step.
[[gnu::always_inline]] inline CountedResult builtin_abs(const Counted& x) { return Counted(std::fabs(x.value())); }
inline CountedResult builtin_abs(const CountedResult& x) { return x ? builtin_abs(*x) : x; }

namespace detail {
// The limit passed within two chains side by side, of `first` and `second`
// operations: the runtime's count when a step of the first chain passed it
// is two past the limit, the second chain's first step taken too.
[[gnu::cold, gnu::noinline]] inline CountedResult chains_past_limit(std::uint64_t first, std::uint64_t second) {
    const std::uint64_t beyond = thread_budget.steps - thread_budget.limit;
    const bool first_failed = beyond > second && beyond <= first + second;
    CountedResult failed = past_limit();
    if (first_failed) thread_budget.steps = thread_budget.limit + 2;
    return failed;
}
} // namespace detail

// Two operands side by side (see side_by_side below) that are chains of
// operations, each operation on the one before it and operands at hand:
// `First` operations give a, `Second` give b, as in
// `(2.0 * x) / 27.0 - (y * z) / 3.0`. The runtime evaluates a, then b, then
// the middle operation; when a step of a has failed at the work limit, b's
// first operation still runs and takes its step, and the rest of b sees a
// failed operand. Counted looks at the limit right after the two and tells
// by how far it lies behind which chain passed it.
template <std::uint64_t First, std::uint64_t Second, class Op>
[[gnu::always_inline]] inline PyResult side_by_side_chains(const PyResult& a, const PyResult& b, Op op) {
    return op(a, b);
}
template <std::uint64_t First, std::uint64_t Second, class Op>
[[gnu::always_inline]] inline CountedResult side_by_side_chains(const CountedResult& a, const CountedResult& b, Op op) {
    if (!detail::within_limit()) [[unlikely]]
        return detail::chains_past_limit(First, Second);
    return op(a, b);
}

// `(a * b) / (c - d)`: the runtime evaluates both operands of the middle
// operation, each one operation of its own on operands at hand, before it,
// and takes the second one's step even when the first has failed at the work
// limit; the middle operation then never runs. `side_by_side(a * b, c - d,
// std::divides<>{})` applies the middle operation to two such operands: for
// runtime values as written. Counted looks at the limit right after the two:
// past it by two steps, the first of them passed it and the count stays
// there, as the runtime's does; by one, the second did; by more, an
// operation before them did, and the count goes back to that one's, as at
// any other look. It is side_by_side_chains with one operation a side.
template <class Op>
[[gnu::always_inline]] inline PyResult side_by_side(const PyResult& a, const PyResult& b, Op op) {
    return side_by_side_chains<1, 1>(a, b, op);
}
template <class Op>
[[gnu::always_inline]] inline CountedResult side_by_side(const CountedResult& a, const CountedResult& b, Op op) {
    return side_by_side_chains<1, 1>(a, b, op);
}

} // namespace py
