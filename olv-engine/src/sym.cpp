/*
 * Builds and reads immutable expression trees and wraps them as runtime values. The make functions
 * fill a node before it becomes a shared const Expr; the other functions switch on its kind and
 * read only the fields that kind uses. Evaluation covers constants, symbols, sums and products,
 * and compound expressions share one placeholder text. In pysym, arithmetic with a symbolic
 * operand gives an error.
 */
#include "sym.hpp"

#include "py/compare.hpp"

#include <cmath>

namespace sym {

namespace {

Expr make_node(ExprNode* node) { return Expr(node); }

} // namespace

Expr make_num(mpq_class q) {
    // GMP compares rationals correctly only in lowest terms: 2/4 becomes 1/2 here, which lets
    // expr_eq compare num directly. The denominator must not be zero.
    q.canonicalize();
    auto* n = new ExprNode;
    n->kind = ExprKind::Num;
    n->num = std::move(q);
    return make_node(n);
}

Expr make_symbol(std::string name) {
    auto* n = new ExprNode;
    n->kind = ExprKind::Symbol;
    n->name = std::move(name);
    return make_node(n);
}

Expr make_special(ExprKind kind) {
    auto* n = new ExprNode;
    n->kind = kind;
    return make_node(n);
}

bool is_exact_zero(const Expr& e) { return e->kind == ExprKind::Num && sgn(e->num) == 0; }

const Expr& expr_of(const py::Value& v) { return v.payload<SymObject>().expr; }

mpq_class trunc_rational(const mpq_class& q) {
    mpz_class t;
    // Rounds toward zero: -7/2 gives -3, where a floor would give -4.
    mpz_tdiv_q(t.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
    return mpq_class(t);
}

// Compares structure, not algebra: arguments are matched in order, so x + y and y + x differ.
// Argument-free kinds such as Pi are equal as soon as the kinds match.
bool expr_eq(const Expr& a, const Expr& b) {
    if (a.get() == b.get()) return true;
    if (a->kind != b->kind) return false;
    switch (a->kind) {
    case ExprKind::Num: return a->num == b->num;
    case ExprKind::Symbol: return a->name == b->name;
    case ExprKind::Func:
        if (a->func != b->func) return false;
        break;
    default: break;
    }
    if (a->args.size() != b->args.size()) return false;
    for (std::size_t i = 0; i < a->args.size(); ++i)
        if (!expr_eq(a->args[i], b->args[i])) return false;
    return true;
}

std::optional<double> eval_f64(const Expr& e,
                                const std::function<std::optional<double>(const std::string&)>& lookup) {
    switch (e->kind) {
    case ExprKind::Num: return py::ratio_to_f64(e->num);
    case ExprKind::Pi: return 3.141592653589793;
    case ExprKind::E: return 2.718281828459045;
    case ExprKind::Symbol: return lookup(e->name);
    case ExprKind::Add:
    case ExprKind::Mul: {
        // Starts from the identity of the operation, so an Add without terms is 0 and a Mul
        // without factors is 1.
        double acc = e->kind == ExprKind::Add ? 0.0 : 1.0;
        for (const Expr& a : e->args) {
            auto v = eval_f64(a, lookup);
            if (!v) return std::nullopt;
            acc = e->kind == ExprKind::Add ? acc + *v : acc * *v;
        }
        return acc;
    }
    default:
        // Powers, functions and the undefined values get their numeric
        // evaluation with the symbolic algebra proper.
        return std::nullopt;
    }
}

std::string to_text(const Expr& e) {
    switch (e->kind) {
    case ExprKind::Num: return e->num.get_str();
    case ExprKind::Pi: return "pi";
    case ExprKind::E: return "E";
    case ExprKind::Symbol: return e->name;
    case ExprKind::Zoo: return "zoo";
    case ExprKind::Nan: return "nan";
    default: return "<expression>";
    }
}

Expr neg(const Expr& e) {
    // A constant is folded, so 3 becomes the Num -3. Other expressions gain a -1 factor without
    // flattening: negating x twice gives -1 * (-1 * x).
    if (e->kind == ExprKind::Num) return make_num(-e->num);
    auto* n = new ExprNode;
    n->kind = ExprKind::Mul;
    n->args = {make_num(mpq_class(-1)), e};
    return Expr(n);
}

} // namespace sym

namespace pysym {

py::Value sym_value(sym::Expr e) {
    return py::Value::shared(py::Kind::Sym, new sym::SymObject(std::move(e)));
}

std::optional<py::PyResult> binary_op(const py::Value& a, const py::Value& b, std::string_view) {
    auto symbolic = [](const py::Value& v) { return v.is(py::Kind::Sym) || v.is(py::Kind::Poly); };
    if (!symbolic(a) && !symbolic(b)) return std::nullopt;
    return py::PyResult(std::unexpected(py::unsupported("symbolic arithmetic is not available yet")));
}

py::PyError type_error(std::string message) { return py::type_error(std::move(message)); }

} // namespace pysym
