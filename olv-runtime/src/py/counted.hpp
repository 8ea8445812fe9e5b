// A Float kept as a plain double whose operations take the work steps the
// runtime's operations on Floats take, on the same per-thread budget and at
// the same moment: +, -, * and / one step each before anything else (a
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
#pragma once

#include "pymath/pymath.hpp"
#include "py/ops.hpp"
#include "py/value.hpp"

#include <cassert>
#include <concepts>
#include <cstdint>
#include <type_traits>

namespace py {

// The operators are forced inline: out of line, each would return its
// result through memory and cost the loops they serve several times their
// arithmetic.
class Counted {
public:
    constexpr Counted() = default;
    // Implicit, as a floating literal stands for a Float among Values.
    constexpr Counted(double value) : value_(value) {}
    constexpr double value() const { return value_; }

private:
    double value_ = 0.0;
};

using CountedResult = Expected<Counted>;

namespace detail {
template <class T>
concept CountedSide = std::same_as<std::remove_cvref_t<T>, Counted> || std::same_as<std::remove_cvref_t<T>, CountedResult>;
// A plain number stands for its runtime kind, and an Int meets a Float as its
// double: the runtime's mixed arithmetic converts it the same way.
template <class T>
concept PlainNumber = (std::integral<std::remove_cvref_t<T>> && !std::same_as<std::remove_cvref_t<T>, bool>) ||
                      std::floating_point<std::remove_cvref_t<T>>;
template <class A, class B>
concept CountedOperands =
    (CountedSide<A> || PlainNumber<A>) && (CountedSide<B> || PlainNumber<B>) && (CountedSide<A> || CountedSide<B>);

inline double counted_value(const Counted& c) { return c.value(); }
inline double counted_value(const CountedResult& r) { return r->value(); }
template <PlainNumber N>
double counted_value(N n) { return static_cast<double>(n); }

// The operands' first error, or nothing when both hold a number.
template <class A, class B>
[[gnu::always_inline]] inline const CountedResult* counted_failure(const A& a, const B& b) {
    if constexpr (std::same_as<A, CountedResult>)
        if (!a) return &a;
    if constexpr (std::same_as<B, CountedResult>)
        if (!b) return &b;
    return nullptr;
}
} // namespace detail

template <class A, class B>
    requires detail::CountedOperands<A, B>
[[gnu::always_inline]] inline CountedResult operator+(const A& a, const B& b) {
    if (const CountedResult* failed = detail::counted_failure(a, b)) return *failed;
    TRY(count_step());
    return Counted(detail::counted_value(a) + detail::counted_value(b));
}
template <class A, class B>
    requires detail::CountedOperands<A, B>
[[gnu::always_inline]] inline CountedResult operator-(const A& a, const B& b) {
    if (const CountedResult* failed = detail::counted_failure(a, b)) return *failed;
    TRY(count_step());
    return Counted(detail::counted_value(a) - detail::counted_value(b));
}
template <class A, class B>
    requires detail::CountedOperands<A, B>
[[gnu::always_inline]] inline CountedResult operator*(const A& a, const B& b) {
    if (const CountedResult* failed = detail::counted_failure(a, b)) return *failed;
    TRY(count_step());
    return Counted(detail::counted_value(a) * detail::counted_value(b));
}
template <class A, class B>
    requires detail::CountedOperands<A, B>
[[gnu::always_inline]] inline CountedResult operator/(const A& a, const B& b) {
    if (const CountedResult* failed = detail::counted_failure(a, b)) return *failed;
    TRY(count_step());
    const double divisor = detail::counted_value(b);
    if (divisor == 0.0) return std::unexpected(zero_division());
    return Counted(detail::counted_value(a) / divisor);
}
inline CountedResult operator-(const Counted& a) { return Counted(-a.value()); }
inline CountedResult operator-(const CountedResult& a) { return a ? CountedResult(Counted(-a->value())) : a; }

// a < b and a <= b, one step each, as op_lt and op_le take them.
template <class A, class B>
    requires detail::CountedOperands<A, B>
[[gnu::always_inline]] inline Expected<bool> op_lt(const A& a, const B& b) {
    if (const CountedResult* failed = detail::counted_failure(a, b)) return std::unexpected(failed->error());
    TRY(count_step());
    return detail::counted_value(a) < detail::counted_value(b);
}
template <class A, class B>
    requires detail::CountedOperands<A, B>
[[gnu::always_inline]] inline Expected<bool> op_le(const A& a, const B& b) {
    if (const CountedResult* failed = detail::counted_failure(a, b)) return std::unexpected(failed->error());
    TRY(count_step());
    return detail::counted_value(a) <= detail::counted_value(b);
}
// a == b takes no step.
inline bool op_eq(const Counted& a, const Counted& b) { return a.value() == b.value(); }

// x ** y as the runtime's power of two Floats gives it, errors included; it
// takes no step. For a real result only: a negative base with a fractional
// exponent, whose runtime power is a Complex, is the caller's to rule out.
inline CountedResult op_pow(const Counted& x, const Counted& y) {
    const Value r = TRY(float_pow(x.value(), y.value()));
    assert(r.is(Kind::Float));
    return Counted(r.as_float());
}
inline CountedResult op_pow(const CountedResult& x, const Counted& y) { return x ? op_pow(*x, y) : x; }

// A function of the math module on a Float, errors included; no step. For
// the functions whose result is a Float (not floor, ceil, trunc or the
// tests).
inline CountedResult math(pymath::MathFn fn, const CountedResult& x) {
    if (!x) return x;
    const Value r = TRY(pymath::call_math(fn, Value::real(x->value())));
    assert(r.is(Kind::Float));
    return Counted(r.as_float());
}
inline CountedResult exp(const CountedResult& x) { return math(pymath::MathFn::exp, x); }
inline CountedResult log(const CountedResult& x) { return math(pymath::MathFn::log, x); }
inline CountedResult sqrt(const CountedResult& x) { return math(pymath::MathFn::sqrt, x); }

} // namespace py
