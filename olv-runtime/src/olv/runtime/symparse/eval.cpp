// The parsed tree as a canonical expression. Besides the forms it cannot
// give a meaning to, it refuses two things the kernel would accept: a
// division by the number zero and a constant exponent above 64 in size,
// which would let a short text build huge exact numbers.
#include "olv/runtime/symparse.hpp"

#include "olv/runtime/py/text.hpp"
#include "olv/runtime/pyfrac.hpp"

#include <array>
#include <cmath>

namespace symparse {

namespace {

// The bound itself is allowed, since the test is a strict greater-than: x**64 and x**(-64) pass,
// x**65 is refused.
constexpr double max_exponent = 64.0;

struct NamedFunction {
    std::string_view name;
    std::optional<sym::FuncKind> kind; // nothing for sqrt, a power
};
// Two spellings may share a kind, as asin and arcsin do. The names are distinct, so the lookup in
// eval_node, which scans the whole table, finds at most one entry.
constexpr std::array<NamedFunction, 19> reader_functions{{
    {"arcsin", sym::FuncKind::Asin}, {"arccos", sym::FuncKind::Acos}, {"arctan", sym::FuncKind::Atan},
    {"sinh", sym::FuncKind::Sinh},   {"cosh", sym::FuncKind::Cosh},   {"tanh", sym::FuncKind::Tanh},
    {"asin", sym::FuncKind::Asin},   {"acos", sym::FuncKind::Acos},   {"atan", sym::FuncKind::Atan},
    {"sqrt", std::nullopt},          {"sin", sym::FuncKind::Sin},     {"cos", sym::FuncKind::Cos},
    {"tan", sym::FuncKind::Tan},     {"sec", sym::FuncKind::Sec},     {"csc", sym::FuncKind::Csc},
    {"cot", sym::FuncKind::Cot},     {"exp", sym::FuncKind::Exp},     {"log", sym::FuncKind::Log},
    {"ln", sym::FuncKind::Log},
}};

using Result = std::expected<sym::Expr, std::string>;

// Callers hand over the whole text the user typed, passed down unchanged through the recursion, so
// the message quotes the full input and not the offending part.
Result unsupported(std::string_view text) { return std::unexpected("unsupported syntax in " + py::repr_str(text)); }

Result named_value(const std::string& name) {
    if (name == "pi") return sym::make_special(sym::ExprKind::Pi);
    if (name == "e") return sym::make_special(sym::ExprKind::E);
    if (name == "x" || name == "y" || name == "z" || name == "t") return sym::make_symbol(name);
    return std::unexpected("unknown name " + py::repr_str(name) + " (this capability uses x, y, z, t)");
}

Result binary(char op, sym::Expr left, sym::Expr right) {
    switch (op) {
    case '+': return sym::sum({std::move(left), std::move(right)});
    case '-': return sym::sum({std::move(left), sym::neg(right)});
    case '*': return sym::mul2(std::move(left), std::move(right));
    case '/':
        // The divisor has already been evaluated, so the test sees its canonical form and not what
        // was typed.
        if (sym::is_exact_zero(right)) return std::unexpected("division by zero in the expression");
        return sym::div(std::move(left), std::move(right));
    // The remaining operator is '^', which parse_factor in the grammar stores for a Python **.
    default: {
        // An exponent with a symbol in it has no magnitude and passes without a limit, as in x**y.
        // A computed one is judged by its value: 2**(60+5) counts as 65 and is refused.
        auto magnitude = exponent_magnitude(right);
        if (magnitude && *magnitude > max_exponent) return std::unexpected("exponents are limited to 64 in size");
        return sym::power(std::move(left), std::move(right));
    }
    }
}

} // namespace

// The absolute value of a constant expression, so -70 gives 70. The result is empty when a free
// symbol occurs or when no numeric value can be had.
std::optional<double> exponent_magnitude(const sym::Expr& e) {
    std::vector<std::string> names;
    sym::free_symbols(e, names);
    if (!names.empty()) return std::nullopt;
    auto v = sym::eval_f64(e);
    if (!v) return std::nullopt;
    return std::fabs(*v);
}

// Evaluates bottom up, left operand before right, and the first error ends the walk: q+w reports q
// and does not reach w.
Result eval_node(const ParseNode& node, std::string_view text) {
    switch (node.kind) {
    case ParseKind::Int: return sym::make_num(mpq_class(node.int_value));
    // A float enters the kernel as a fraction, so 0.5 becomes 1/2. A value without one is reported
    // as unsupported.
    case ParseKind::Float: {
        auto q = pyfrac::fraction_from_float(node.float_value);
        if (!q) return unsupported(text);
        return sym::make_num(std::move(*q));
    }
    case ParseKind::Constant:
    case ParseKind::Other: return unsupported(text);
    case ParseKind::Name: return named_value(node.text);
    case ParseKind::Unary: {
        sym::Expr operand = TRY(eval_node(*node.kids[0], text));
        return node.op == '-' ? sym::neg(operand) : operand;
    }
    case ParseKind::BinOp: {
        sym::Expr left = TRY(eval_node(*node.kids[0], text));
        sym::Expr right = TRY(eval_node(*node.kids[1], text));
        return binary(node.op, std::move(left), std::move(right));
    }
    case ParseKind::Call: {
        const NamedFunction* fn = nullptr;
        for (const NamedFunction& f : reader_functions)
            if (f.name == node.text) fn = &f;
        // For a call, stored holds the measure of its keyword arguments. Each adds at least 1, so
        // a nonzero value means one was given, and such a call is refused like one with no
        // argument or several.
        if (!fn || node.kids.size() != 1 || node.stored != 0) return unsupported(text);
        sym::Expr arg = TRY(eval_node(*node.kids[0], text));
        return fn->kind ? sym::apply(*fn->kind, std::move(arg)) : sym::sqrt(std::move(arg));
    }
    }
    return unsupported(text);
}

} // namespace symparse
