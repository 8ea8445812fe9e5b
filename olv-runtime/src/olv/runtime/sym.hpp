// Exact symbolic expressions in canonical form and one-generator polynomials.
//
// Every compound expression is built through sum, product, power or apply,
// which keep it canonical; structural equality is then the equality of
// symbolic values and expr_cmp their one total order. The constructors never
// fail: an undefined result is the value Zoo (complex infinity) or Nan.
#pragma once

#include "olv/runtime/py/value.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sym {

enum class ExprKind : std::uint8_t { Num, Pi, E, Symbol, Add, Mul, Pow, Func, Zoo, Nan };
enum class FuncKind : std::uint8_t {
    Sin,
    Cos,
    Tan,
    Sec,
    Csc,
    Cot,
    Asin,
    Acos,
    Atan,
    Sinh,
    Cosh,
    Tanh,
    Exp,
    Log,
    Abs,
};
inline constexpr int func_kind_count = 15;
// Printed name of a function kind ("sin" ... "Abs").
std::string_view func_name(FuncKind kind);
// The kind printed as name, if any.
std::optional<FuncKind> func_by_name(std::string_view name);

struct ExprNode;
// Immutable, shared expression.
using Expr = py::Rc<const ExprNode>;

struct ExprNode final : py::Object {
    ExprKind kind = ExprKind::Num;
    mpq_class num; // Num: the exact constant, lowest terms
    std::string name; // Symbol
    FuncKind func = FuncKind::Sin; // Func
    std::vector<Expr> args; // Add terms, Mul factors, Pow base and exponent, Func argument
};

Expr make_num(mpq_class q);
Expr make_int(long n);
Expr make_symbol(std::string name);
Expr make_special(ExprKind kind); // Pi, E, Zoo, Nan
// Nodes built as they are, without canonicalisation; for the few places that
// already know their operands are in canonical form.
Expr make_node(ExprKind kind, std::vector<Expr> args);
Expr make_func_node(FuncKind kind, Expr arg);

bool is_exact_zero(const Expr& e);
bool is_num(const Expr& e);
bool is_one(const Expr& e);
// The payload of a Sym value.
const Expr& expr_of(const py::Value& v);
// The payloads of Sym and Poly values. Their destructors stand in pysym.cpp on
// purpose: as each class's first virtual function defined out of line they
// place its vtable there, so every program that makes one links that file and
// the operations it registers for the value layer.
struct SymObject final : py::Object {
    Expr expr;
    explicit SymObject(Expr e) : expr(std::move(e)) {}
    ~SymObject() override;
};

struct Poly final : py::Object {
    Poly() = default;
    ~Poly() override;
    // A copy is a new, unshared payload.
    Poly(const Poly& o) : py::Object(), generator(o.generator), coeffs(o.coeffs), symbolic_coeffs(o.symbolic_coeffs) {}
    Poly(Poly&& o) noexcept
        : py::Object(), generator(std::move(o.generator)), coeffs(std::move(o.coeffs)),
          symbolic_coeffs(std::move(o.symbolic_coeffs)) {}
    Poly& operator=(Poly o) noexcept {
        generator = std::move(o.generator);
        coeffs = std::move(o.coeffs);
        symbolic_coeffs = std::move(o.symbolic_coeffs);
        return *this;
    }
    Poly(std::string gen, std::vector<mpq_class> c) : generator(std::move(gen)), coeffs(std::move(c)) {}

    std::string generator;
    std::vector<mpq_class> coeffs; // lowest power first, no trailing zero
    std::optional<std::vector<Expr>> symbolic_coeffs; // when not all coefficients are rational
};

// ---- order, equality, symbols, numbers, numeric value ----
int expr_cmp(const Expr& a, const Expr& b); // <0, 0, >0
bool expr_eq(const Expr& a, const Expr& b);
void free_symbols(const Expr& e, std::vector<std::string>& names);
bool is_constant(const Expr& e);
Expr rational(std::int64_t n, std::uint64_t d);
// The rational truncated toward zero, denominator 1.
mpq_class trunc_rational(const mpq_class& q);
using Lookup = std::function<std::optional<double>(const std::string&)>;
// Numeric value; nothing when some part has none.
std::optional<double> eval_f64(const Expr& e, const Lookup& lookup);
std::optional<double> eval_f64(const Expr& e); // no symbol has a value

// ---- sums and products ----
Expr sum(std::vector<Expr> terms);
Expr product(std::vector<Expr> factors);
Expr mul2(Expr a, Expr b);
Expr neg(const Expr& e);
Expr div(Expr a, Expr b);
std::pair<mpq_class, Expr> split_coeff(const Expr& x);
Expr scale(const mpq_class& c, const Expr& t);
std::vector<Expr> scale_terms(const mpq_class& c, const std::vector<Expr>& terms);

// ---- powers and functions ----
Expr power(Expr base, Expr exponent);
Expr sqrt(Expr x);
std::optional<Expr> rational_power(const mpq_class& a, const mpq_class& e);
std::pair<mpz_class, mpz_class> extract_power(const mpz_class& n, unsigned long q);
std::vector<Expr> power_each(const std::vector<Expr>& factors, const Expr& n);
Expr apply(FuncKind kind, Expr x);
std::optional<Expr> sin_pi_multiple(const mpq_class& k);
bool looks_negative(const Expr& x);
std::optional<Expr> extract_minus(const Expr& x);

// ---- printing ----
std::string to_text(const Expr& e);
mpq_class print_degree(const Expr& t);
bool print_order_less(const Expr& a, const Expr& b);
std::vector<std::string> factor_texts(const std::vector<Expr>& factors);

// ---- polynomials ----
Expr poly_term(const mpq_class& c, const std::string& gen, std::size_t k);
Expr poly_to_expr(const Poly& p);

// ---- calculus ----
Expr diff(const Expr& x, const std::string& name);
Expr subs(const Expr& x, const std::vector<std::pair<std::string, Expr>>& pairs);
Expr expand(const Expr& x);
Expr expand_mul(const Expr& a, const Expr& b);

} // namespace sym
