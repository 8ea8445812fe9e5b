// Symbolic values in the runtime: conversion of runtime values to expressions
// and polynomials, the operators on Sym and Poly operands, the sympy functions
// by name and the methods of Sym and Poly receivers.
#pragma once

#include "olv/runtime/sym.hpp"

#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pysym {

py::Value sym_value(sym::Expr e);
py::Value poly_value(sym::Poly p);
py::PyError type_error(std::string message);

// The exact symbolic form of a Bool, Int, BigInt, Fraction, finite Float or
// Sym; nothing for other kinds and non-finite Floats.
std::optional<sym::Expr> to_fraction(const py::Value& v);
// The expression of a value: numbers exactly, a Sym its own, a Poly its sum.
py::Expected<sym::Expr> to_expr(const py::Value& v);
// The polynomial of a value in gen; nothing when it is not one.
std::optional<sym::Poly> to_poly(const std::string& gen, const py::Value& v);
// Nothing when neither operand is a Sym or a Poly; otherwise the result.
std::optional<py::PyResult> binary_op(const py::Value& a, const py::Value& b, std::string_view op);

// ---- polynomials ----
sym::Poly poly_build(std::string gen, std::vector<mpq_class> coeffs);
std::vector<mpq_class> copy_coeffs(const std::vector<mpq_class>& coeffs);
sym::Poly poly_add(const sym::Poly& p, const std::vector<mpq_class>& q);
sym::Poly poly_mul(const sym::Poly& p, const std::vector<mpq_class>& q);
sym::Poly poly_neg(const sym::Poly& p);
sym::Poly poly_pow(const sym::Poly& p, std::uint32_t n);
sym::Poly poly_monic(const sym::Poly& p);
sym::Poly poly_diff(const sym::Poly& p);
sym::Expr poly_eval_rational(const std::vector<mpq_class>& coeffs, const mpq_class& x);
bool contains_symbol(const sym::Expr& x, const std::string& name);
std::vector<sym::Expr> coeff_list_mul(const std::vector<sym::Expr>& a, const std::vector<sym::Expr>& b);
// Coefficient expressions of x in gen, index k for gen**k; nothing when x is
// not a polynomial in gen.
std::optional<std::vector<sym::Expr>> expr_coeffs(const sym::Expr& x, const std::string& gen);
struct PolyFailure {
    bool not_rational = false; // false: not a polynomial at all
    std::vector<sym::Expr> coeffs; // when not_rational: the coefficient expressions
};
std::expected<sym::Poly, PolyFailure> expr_to_poly(const sym::Expr& x, const std::string& gen);

// ---- functions and methods ----
enum class EvalFailure : std::uint8_t { DivisionByZero, NoValue, ComplexResult };
std::expected<double, EvalFailure> eval_checked(const sym::Expr& x);
py::Expected<std::string> variable_name(const py::Value& v);
py::Expected<std::vector<std::pair<std::string, sym::Expr>>> subs_pairs(
    const std::vector<std::pair<py::Value, py::Value>>& items);
py::PyResult first_arg(py::Args args, std::string_view name);
py::PyError eval_needs_point();
py::PyResult call_function(std::string_view name, py::Args args);
bool expr_has(const sym::Expr& e, const sym::Expr& t);
py::PyResult call_sym_method(const py::Value& receiver, std::string_view name, py::Args args);
py::PyResult call_poly_method(const py::Value& receiver, std::string_view name, py::Args args);

} // namespace pysym
