// Arithmetic operators with Python's numeric tower: 64-bit integers that grow
// into big integers instead of overflowing, exact fractions, doubles and
// complex numbers, plus concatenation and repetition of texts and sequences
// and the difference of sets. Multi-precision and symbolic operands are
// handed to their own modules first.
//
// +, -, * and / count one work step each, before anything else, so a failing
// operation has still counted; ** and unary minus count none.
#pragma once

#include "olv/runtime/py/value.hpp"

#include <concepts>
#include <cstdint>

namespace py {

namespace detail {
// The operators for every pair of operands but two Floats (and, for /, a
// Float divided by a nonzero Float).
PyResult add_other(const Value& a, const Value& b);
PyResult sub_other(const Value& a, const Value& b);
PyResult mul_other(const Value& a, const Value& b);
PyResult truediv_other(const Value& a, const Value& b);
} // namespace detail

// Two Floats, what procedure bodies nearly always combine, are taken in
// place: the step, then the double operation.
inline PyResult op_add(const Value& a, const Value& b) {
    if (a.is(Kind::Float) && b.is(Kind::Float)) {
        TRY(count_step());
        return Value::real(a.as_float() + b.as_float());
    }
    return detail::add_other(a, b);
}
inline PyResult op_sub(const Value& a, const Value& b) {
    if (a.is(Kind::Float) && b.is(Kind::Float)) {
        TRY(count_step());
        return Value::real(a.as_float() - b.as_float());
    }
    return detail::sub_other(a, b);
}
inline PyResult op_mul(const Value& a, const Value& b) {
    if (a.is(Kind::Float) && b.is(Kind::Float)) {
        TRY(count_step());
        return Value::real(a.as_float() * b.as_float());
    }
    return detail::mul_other(a, b);
}
inline PyResult op_truediv(const Value& a, const Value& b) {
    if (a.is(Kind::Float) && b.is(Kind::Float) && b.as_float() != 0.0) {
        TRY(count_step());
        return Value::real(a.as_float() / b.as_float());
    }
    return detail::truediv_other(a, b);
}
PyResult op_pow(const Value& a, const Value& b);
PyResult op_neg(const Value& a);
// a += b: a List extended in place by a List or Tuple gives a itself (every
// alias sees the longer list); anything else gives op_add(a, b), which the
// caller stores back.
PyResult op_iadd(const Value& a, const Value& b);

// (a + bi) ** (c + di): small integral real exponents by binary powering,
// everything else in polar form.
PyResult complex_pow(double a, double b, double c, double d);
// x ** y for doubles: a Float, a Complex for a negative base with a
// fractional exponent, or an error.
PyResult float_pow(double x, double y);
// x ** n exactly; refused when the result would pass the integer size limit.
PyResult bigint_pow(const mpz_class& x, std::uint64_t n);
// q ** n exactly as a Fraction; |n| is limited to 100000.
PyResult fraction_pow(const mpq_class& q, std::int64_t n);

// Short forms for procedure bodies: `auto y = TRY(py::mul(k, py::pow(x, n)))`.
inline PyResult add(const Value& a, const Value& b) { return op_add(a, b); }
inline PyResult sub(const Value& a, const Value& b) { return op_sub(a, b); }
inline PyResult mul(const Value& a, const Value& b) { return op_mul(a, b); }
inline PyResult div(const Value& a, const Value& b) { return op_truediv(a, b); }
inline PyResult pow(const Value& a, const Value& b) { return op_pow(a, b); }
inline PyResult neg(const Value& a) { return op_neg(a); }

// Operator forms over Value and PyResult, so a formula reads as written:
// `auto y = TRY(k * x * x + c)`. A failed operand passes its error on
// unchanged (and the operation then counts no step, as Python would never
// reach it). Plain C++ numbers stand for their runtime kind: an integer
// literal is an Int, a floating literal a Float.
namespace detail {
template <class T>
concept Operand = std::same_as<std::remove_cvref_t<T>, Value> || std::same_as<std::remove_cvref_t<T>, PyResult> ||
    (std::integral<std::remove_cvref_t<T>> && !std::same_as<std::remove_cvref_t<T>, bool>) ||
    std::floating_point<std::remove_cvref_t<T>>;

// An operand as the Value it stands for, without a copy where it is one.
inline const Value& operand(const Value& v) { return v; }
inline const Value& operand(const PyResult& r) { return *r; }
template <std::integral I>
Value operand(I n) {
    return Value::integer(static_cast<std::int64_t>(n));
}
template <std::floating_point F>
Value operand(F x) {
    return Value::real(static_cast<double>(x));
}

template <class A, class B>
concept MixedOperands = Operand<A> && Operand<B> &&
    (std::same_as<std::remove_cvref_t<A>, Value> || std::same_as<std::remove_cvref_t<A>, PyResult> ||
     std::same_as<std::remove_cvref_t<B>, Value> || std::same_as<std::remove_cvref_t<B>, PyResult>);

template <class A, class B, class Op>
PyResult apply(const A& a, const B& b, Op op) {
    if constexpr (std::same_as<A, PyResult>)
        if (!a) return a;
    if constexpr (std::same_as<B, PyResult>)
        if (!b) return b;
    return op(operand(a), operand(b));
}
} // namespace detail

template <class A, class B>
requires detail::MixedOperands<A, B> PyResult operator+(const A& a, const B& b) {
    return detail::apply(a, b, [](const Value& x, const Value& y) { return op_add(x, y); });
}
template <class A, class B>
requires detail::MixedOperands<A, B> PyResult operator-(const A& a, const B& b) {
    return detail::apply(a, b, [](const Value& x, const Value& y) { return op_sub(x, y); });
}
template <class A, class B>
requires detail::MixedOperands<A, B> PyResult operator*(const A& a, const B& b) {
    return detail::apply(a, b, [](const Value& x, const Value& y) { return op_mul(x, y); });
}
template <class A, class B>
requires detail::MixedOperands<A, B> PyResult operator/(const A& a, const B& b) {
    return detail::apply(a, b, [](const Value& x, const Value& y) { return op_truediv(x, y); });
}
inline PyResult operator-(const Value& a) { return op_neg(a); }
inline PyResult operator-(const PyResult& a) { return a ? op_neg(*a) : a; }

} // namespace py
