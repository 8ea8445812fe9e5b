// Exact symbolic expressions and one-generator polynomials.
//
// Only the representation and the few operations the runtime needs from the
// start live here for now; expansion, substitution, printing of compound
// expressions and the rest arrive with the symbolic algebra itself.
#pragma once

#include "py/value.hpp"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sym {

enum class ExprKind : std::uint8_t { Num, Pi, E, Symbol, Add, Mul, Pow, Func, Zoo, Nan };
enum class FuncKind : std::uint8_t {
    Sin, Cos, Tan, Sec, Csc, Cot, Asin, Acos, Atan, Sinh, Cosh, Tanh, Exp, Log, Abs,
};

struct ExprNode;
// Immutable, shared expression.
using Expr = py::Rc<const ExprNode>;

struct ExprNode final : py::Object {
    ExprKind kind = ExprKind::Num;
    mpq_class num;               // Num: the exact constant, lowest terms
    std::string name;            // Symbol
    FuncKind func = FuncKind::Sin;  // Func
    std::vector<Expr> args;      // Add terms, Mul factors, Pow base and exponent, Func argument
};

Expr make_num(mpq_class q);
Expr make_symbol(std::string name);
Expr make_special(ExprKind kind);  // Pi, E, Zoo, Nan

bool is_exact_zero(const Expr& e);
// The payload of a Sym value.
const Expr& expr_of(const py::Value& v);
struct SymObject final : py::Object {
    Expr expr;
    explicit SymObject(Expr e) : expr(std::move(e)) {}
};

struct Poly final : py::Object {
    std::string generator;
    std::vector<mpq_class> coeffs;  // lowest power first, no trailing zero
    std::optional<std::vector<Expr>> symbolic_coeffs;
};

// The rational num/den truncated toward zero, denominator 1.
mpq_class trunc_rational(const mpq_class& q);
bool expr_eq(const Expr& a, const Expr& b);
// Numeric value; nothing when some part has none.
std::optional<double> eval_f64(const Expr& e, const std::function<std::optional<double>(const std::string&)>& lookup);
std::string to_text(const Expr& e);
Expr neg(const Expr& e);

} // namespace sym

namespace pysym {

py::Value sym_value(sym::Expr e);
// Nothing when neither operand is a Sym or a Poly; otherwise the result.
std::optional<py::PyResult> binary_op(const py::Value& a, const py::Value& b, std::string_view op);
py::PyError type_error(std::string message);

} // namespace pysym
