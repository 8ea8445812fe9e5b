// Expression trees: builders, the JSON reader and the plain evaluation.
#include "olv/engine/expr.hpp"

#include "olv/runtime/pymath/kernels.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace expr {

namespace {

// One row of the function table, read in both directions: parse_func goes from name to kind,
// func_name from kind to name.
struct FuncEntry {
    std::string_view name;
    ExprFunc kind;
};

// Names as the JSON form writes them; LambertW is listed once, its branch is
// read from the arguments.
constexpr std::array<FuncEntry, 15> functions{{
    {"sin", ExprFunc::Sin},
    {"cos", ExprFunc::Cos},
    {"tan", ExprFunc::Tan},
    {"asin", ExprFunc::Asin},
    {"acos", ExprFunc::Acos},
    {"atan", ExprFunc::Atan},
    {"exp", ExprFunc::Exp},
    {"expm1", ExprFunc::Expm1},
    {"log", ExprFunc::Log},
    {"log1p", ExprFunc::Log1p},
    {"Abs", ExprFunc::Abs},
    {"sinh", ExprFunc::Sinh},
    {"cosh", ExprFunc::Cosh},
    {"tanh", ExprFunc::Tanh},
    {"LambertW", ExprFunc::LambertW0},
}};

// parse_tree puts these two in as plain numbers, so a tree does not remember that a value was
// written as a named constant.
constexpr double kE = 2.718281828459045;
constexpr double pi = 3.141592653589793;

// Converts to the std::expected of any value type with a string error, so each reader below can
// return it, whatever it gives on success.
std::unexpected<std::string> fail(std::string message) { return std::unexpected(std::move(message)); }

// The finite double of a JSON number, or `fallback` for anything else.
double finite_or(const json::Value& v, double fallback) {
    // A number beyond the range of doubles, such as 1e999, reads as infinity and gets the fallback
    // too.
    if (!v.is_number()) return fallback;
    const double x = v.as_double();
    return std::isfinite(x) ? x : fallback;
}

// Shortest round-trip text: "2" for 2.0, "0.5", "1e+300".
std::string shortest_text(double x) {
    char buf[64];
    // to_chars writes no terminator, so the length comes from the pointer it returns.
    const auto res = std::to_chars(buf, buf + sizeof buf, x);
    return std::string(buf, res.ptr);
}

// Shared by parse_func and eval_func, so that a missing argument is worded the same whether it is
// met on reading or on evaluation.
std::string needs_argument(ExprFunc kind) { return "function " + std::string(func_name(kind)) + " needs an argument"; }

// Reads a function node from its name `f` and its argument list `a`. Only LambertW has an upper
// limit on the number of arguments; the others need at least one, and evaluation uses the first.
std::expected<ExprTree, std::string> parse_func(const json::Value& f, const json::Value& a) {
    // A name that is not a string reads as an empty one, which no entry of the table has, so it
    // fails as unsupported.
    const std::string_view name = f.is_string() ? std::string_view(f.as_string()) : std::string_view();
    const FuncEntry* entry = nullptr;
    for (const FuncEntry& e : functions)
        if (e.name == name) entry = &e;
    if (!entry) return fail("unsupported function " + std::string(name));

    ExprFunc kind = entry->kind;
    // From the table this kind means LambertW of either branch; the second argument settles which
    // one it is.
    if (kind == ExprFunc::LambertW0) {
        if (!a.is_array() || a.size() < 1 || a.size() > 2) return fail("bad LambertW arguments");
        if (a.size() == 2) {
            // A missing "n", or a second argument that is no object, gives the shared null value
            // here and fails the number test. The branch therefore has to be a plain number node.
            const json::Value& branch = a.at(1)["n"];
            if (!branch.is_number()) return fail("bad LambertW branch");
            const double k = branch.as_double();
            // -1 picks the lower branch and 0 keeps the kind as it is; 1 fails with "unsupported
            // LambertW branch 1".
            if (k == -1) kind = ExprFunc::LambertWm1;
            else if (k != 0) return fail("unsupported LambertW branch " + shortest_text(k));
        }
    }
    // The whole list is read, so a branch given for LambertW stays in the tree as the second
    // argument although `kind` already holds its meaning.
    auto args = parse_list(a);
    if (!args) return fail(std::move(args.error()));
    // Evaluation needs a first argument; refuse the node here rather than
    // carry a tree that can never be evaluated.
    if (args->empty()) return fail(needs_argument(kind));
    return ExprTree::func(kind, std::move(*args));
}

} // namespace

ComplexValue cmul(ComplexValue p, ComplexValue q) {
    // Two real factors stay exactly real. The general formula would spoil infinite ones: for
    // infinity times 2 its imaginary part is infinity * 0 + 0 * 2, which is NaN.
    if (p.im == 0 && q.im == 0) return {p.re * q.re, 0.0};
    return {p.re * q.re - p.im * q.im, p.re * q.im + p.im * q.re};
}

std::string_view func_name(ExprFunc kind) {
    // The table has no row for this kind, as both branches share one name there; without this line
    // it would come out as "?".
    if (kind == ExprFunc::LambertWm1) return "LambertW";
    for (const FuncEntry& e : functions)
        if (e.kind == kind) return e.name;
    return "?";
}

ExprTree ExprTree::num(double value) { return ExprTree{Num{value}}; }
// Keeps the two numbers apart, neither divided nor reduced: eval_pow recognises a cube root by a
// numerator of 1 or -1 over a denominator of 3, which a quotient of 0.333... would no longer show.
ExprTree ExprTree::ratio(double numerator, double denominator) { return ExprTree{Ratio{numerator, denominator}}; }
ExprTree ExprTree::complex(double re, double im) { return ExprTree{Complex{re, im}}; }
ExprTree ExprTree::symbol(std::string name) { return ExprTree{Symbol{std::move(name)}}; }
ExprTree ExprTree::add(std::vector<ExprTree> terms) { return ExprTree{Add{std::move(terms)}}; }
ExprTree ExprTree::mul(std::vector<ExprTree> factors) { return ExprTree{Mul{std::move(factors)}}; }
ExprTree ExprTree::pow(ExprTree base, ExprTree exponent) {
    // A node cannot contain its own type by value, so the two operands are held through Box; sums,
    // products and functions hold theirs in vectors.
    return ExprTree{Pow{Box<ExprTree>(std::move(base)), Box<ExprTree>(std::move(exponent))}};
}
ExprTree ExprTree::func(ExprFunc kind, std::vector<ExprTree> args) { return ExprTree{Func{kind, std::move(args)}}; }

// ---------------------------------------------------------------------------
// Reading

std::expected<ExprTree, std::string> parse_tree(const json::Value& node) {
    // Calls itself through parse_list and parse_nodes, one level for each level of the JSON. The
    // first fault met ends the reading, and its message is passed up unchanged.
    if (!node.is_object()) return fail("an expression node must be an object");

    // The first key present decides, in this order; "k" and "q" of the wrong
    // JSON kind are passed over as if absent.
    if (const json::Value* n = node.find("n")) {
        if (!n->is_number()) return fail("bad number");
        const double x = n->as_double();
        // Refusing 1e400 here means that a number node read from JSON holds a finite value.
        if (!std::isfinite(x)) return fail("bad number");
        return ExprTree::num(x);
    }
    if (const json::Value* k = node.find("k"); k && k->is_string()) {
        if (k->as_string() == "e") return ExprTree::num(kE);
        if (k->as_string() == "pi") return ExprTree::num(pi);
        return fail("unknown constant " + k->as_string());
    }
    if (const json::Value* q = node.find("q"); q && q->is_array()) {
        if (q->size() < 2) return fail("bad ratio");
        // Parts that cannot be read are replaced, not refused: ["x", 2] becomes 0/2 and [1, "x"]
        // becomes 1/1.
        return ExprTree::ratio(finite_or(q->at(0), 0.0), finite_or(q->at(1), 1.0));
    }
    if (const json::Value* c = node.find("c")) {
        if (!c->is_array() || c->size() < 2) return fail("bad complex");
        return ExprTree::complex(finite_or(c->at(0), 0.0), finite_or(c->at(1), 0.0));
    }
    if (const json::Value* s = node.find("s")) {
        if (!s->is_string()) return fail("bad symbol");
        return ExprTree::symbol(s->as_string());
    }
    if (const json::Value* terms = node.find("+")) {
        auto list = parse_list(*terms);
        if (!list) return fail(std::move(list.error()));
        return ExprTree::add(std::move(*list));
    }
    if (const json::Value* factors = node.find("*")) {
        auto list = parse_list(*factors);
        if (!list) return fail(std::move(list.error()));
        return ExprTree::mul(std::move(*list));
    }
    if (const json::Value* operands = node.find("^")) {
        auto list = parse_list(*operands);
        if (!list) return fail(std::move(list.error()));
        if (list->size() < 2) return fail("bad power");
        // A longer list keeps only its last two nodes: base, then exponent.
        const std::size_t last = list->size() - 1;
        return ExprTree::pow(std::move((*list)[last - 1]), std::move((*list)[last]));
    }
    // A function node needs both keys; with one of them missing it counts as unknown.
    const json::Value* f = node.find("f");
    const json::Value* a = node.find("a");
    if (f && a) return parse_func(*f, *a);
    return fail("unknown expression node");
}

std::expected<std::vector<ExprTree>, std::string> parse_list(const json::Value& list) {
    // Tested before items() is called, which requires an array.
    if (!list.is_array()) return fail("bad list");
    return parse_nodes(list.items());
}

// Reads nodes in order and keeps that order, which eval_pow and eval_func depend on: base before
// exponent, the argument first. One bad node fails the whole list.
std::expected<std::vector<ExprTree>, std::string> parse_nodes(std::span<const json::Value> nodes) {
    std::vector<ExprTree> trees;
    trees.reserve(nodes.size());
    for (const json::Value& node : nodes) {
        auto tree = parse_tree(node);
        if (!tree) return fail(std::move(tree.error()));
        trees.push_back(std::move(*tree));
    }
    return trees;
}

// ---------------------------------------------------------------------------
// Evaluation

namespace {

using Eval = std::expected<ComplexValue, std::string>;

// Gives base^exponent, with an exact path for cube roots. That path looks at the form of the
// exponent, not its value, so an exponent given as the number 0.333... goes to cpow.
Eval eval_pow(const ExprTree::Pow& pow, const VarValues& values) {
    // x^(1/3) and x^(-1/3) of a non-negative real are real cube roots
    // exactly (8^(1/3) is 2, not 2 - 1ulp); a negative base keeps the
    // principal complex root.
    if (const auto* r = std::get_if<ExprTree::Ratio>(&pow.exponent->node);
        r && r->denominator == 3 && (r->numerator == 1 || r->numerator == -1)) {
        const Eval base = eval(*pow.base, values);
        if (!base) return base;
        // A base of NaN fails this test and goes on to cpow, as a negative one does.
        if (base->im == 0 && base->re >= 0) {
            if (r->numerator == 1) return ComplexValue{std::cbrt(base->re), 0.0};
            // 0^(-1/3) is +infinity for either zero, as 0^(-1) is.
            const double x = base->re == 0 ? 0.0 : base->re;
            // `x` has lost the sign of a negative zero by now; 1 / cbrt(-0.0) would be minus
            // infinity.
            return ComplexValue{1 / std::cbrt(x), 0.0};
        }
        // For -8 and 1/3 this is the root near 1 + 1.732i, not -2.
        return cpow(*base, ComplexValue{r->numerator / 3, 0.0});
    }
    const Eval base = eval(*pow.base, values);
    if (!base) return base;
    const Eval exponent = eval(*pow.exponent, values);
    if (!exponent) return exponent;
    return cpow(*base, *exponent);
}

// sin z / cos z as (s conj(c)) / |c|^2.
ComplexValue complex_tan(ComplexValue z) {
    // Multiplying by the conjugate leaves a real divisor, |c|^2. With both imaginary parts 0 the
    // result comes down to s.re / c.re.
    const ComplexValue s = csin(z);
    const ComplexValue c = ccos(z);
    const double h = hypot(c.re, c.im);
    const double d = h * h;
    return {(s.re * c.re + s.im * c.im) / d, (s.im * c.re - s.re * c.im) / d};
}

Eval eval_func(const ExprTree::Func& fn, const VarValues& values) {
    // parse_func refuses such a node already, but ExprTree::func builds one without a check, and
    // front() of an empty vector is undefined.
    if (fn.args.empty()) return std::unexpected(needs_argument(fn.kind));
    const ExprTree& arg = fn.args.front();

    // log(x^y) as y log x for a positive real x, so that the power itself
    // never has to be formed (log(10^400) is finite).
    if (fn.kind == ExprFunc::Log) {
        // For log(10^400) this gives 400 * 2.302585, about 921.03, where 10^400 itself would
        // overflow to infinity.
        if (const auto* pow = std::get_if<ExprTree::Pow>(&arg.node)) {
            const Eval base = eval(*pow->base, values);
            if (!base) return base;
            const Eval exponent = eval(*pow->exponent, values);
            if (!exponent) return exponent;
            if (base->re > 0 && base->im == 0 && exponent->im == 0)
                return ComplexValue{exponent->re * pymath::log_f64(base->re), 0.0};
            // A base that is not positive or an exponent that is not real needs the complex
            // logarithm; the power is formed from the two values already computed.
            return clog(cpow(*base, *exponent));
        }
    }

    const Eval z = eval(arg, values);
    if (!z) return z;
    const double x = z->re;
    const double y = z->im;
    switch (fn.kind) {
    case ExprFunc::Sin: return csin(*z);
    case ExprFunc::Cos: return ccos(*z);
    case ExprFunc::Tan: return complex_tan(*z);
    case ExprFunc::Asin: return casin(*z);
    case ExprFunc::Acos: return cacos(*z);
    case ExprFunc::Atan:
        // Written as a negation so that a NaN imaginary part is refused too.
        if (!(y == 0)) return std::unexpected(std::string("complex atan"));
        return ComplexValue{std::atan(x), 0.0};
    case ExprFunc::Exp: return cexp(*z);
    case ExprFunc::Expm1:
        // Off the real axis this is exp(z) - 1. For a real argument the kernel below is used,
        // because the subtraction loses small values: at x = 1e-20 exp(x) is 1 and the difference
        // 0.
        if (!(y == 0)) {
            ComplexValue e = cexp(*z);
            e.re -= 1;
            return e;
        }
        return ComplexValue{pymath::expm1_f64(x), 0.0};
    case ExprFunc::Log: return clog(*z);
    case ExprFunc::Log1p:
        // Adding 1 first would lose a small x, so it is avoided where the result is real. From -1
        // downwards and for complex arguments clog takes over: x = -3 gives the logarithm of -2.
        if (x > -1 && y == 0) return ComplexValue{expr::log1p(x), 0.0};
        return clog(x + 1, y);
    case ExprFunc::Abs: return ComplexValue{hypot(x, y), 0.0};
    // The hyperbolic functions are real functions here: an imaginary part
    // of the argument is ignored.
    case ExprFunc::Sinh: return ComplexValue{pymath::sinh_f64(x), 0.0};
    case ExprFunc::Cosh: return ComplexValue{pymath::cosh_f64(x), 0.0};
    case ExprFunc::Tanh: return ComplexValue{pymath::tanh_f64(x), 0.0};
    // The tolerance below is relative for large arguments and absolute for small ones: 1e-10 at x
    // = 100, 1e-12 for x between -1 and 1.
    case ExprFunc::LambertW0:
    case ExprFunc::LambertWm1: {
        // An imaginary part that is only rounding noise is dropped.
        if (std::fabs(y) > std::max(std::fabs(x), 1.0) * 1e-12)
            return std::unexpected(std::string("LambertW of a complex number"));
        const auto w = lambert_w(x, fn.kind == ExprFunc::LambertWm1);
        if (!w) return std::unexpected(w.error());
        return ComplexValue{*w, 0.0};
    }
    }
    // Each case above returns, so only a kind without a case gets here.
    return std::unexpected(std::string("unsupported function"));
}

} // namespace

// Evaluates a tree from the leaves up. Each result is complex, with an imaginary part of 0 for a
// real value, and the first operand that fails ends the evaluation with its message. The visitor's
// operators call eval again for their operands.
std::expected<ComplexValue, std::string> eval(const ExprTree& tree, const VarValues& values) {
    struct Visitor {
        const VarValues& values;

        Eval operator()(const ExprTree::Num& n) const { return ComplexValue{n.value, 0.0}; }
        Eval operator()(const ExprTree::Ratio& r) const { return ComplexValue{r.numerator / r.denominator, 0.0}; }
        Eval operator()(const ExprTree::Complex& c) const { return ComplexValue{c.re, c.im}; }
        Eval operator()(const ExprTree::Symbol& s) const {
            // Symbols have real values only; one without a value is an error, not a zero.
            const auto it = values.find(s.name);
            if (it == values.end()) return std::unexpected("no value for " + s.name);
            return ComplexValue{it->second, 0.0};
        }
        Eval operator()(const ExprTree::Add& add) const {
            // A sum without terms is 0.
            ComplexValue sum{0.0, 0.0};
            for (const ExprTree& term : add.terms) {
                const Eval v = eval(term, values);
                if (!v) return v;
                sum.re += v->re;
                sum.im += v->im;
            }
            return sum;
        }
        Eval operator()(const ExprTree::Mul& mul) const {
            // A product without factors is 1. Going through cmul keeps a product of real factors
            // free of an imaginary part.
            ComplexValue product{1.0, 0.0};
            for (const ExprTree& factor : mul.factors) {
                const Eval v = eval(factor, values);
                if (!v) return v;
                product = cmul(product, *v);
            }
            return product;
        }
        Eval operator()(const ExprTree::Pow& pow) const { return eval_pow(pow, values); }
        Eval operator()(const ExprTree::Func& fn) const { return eval_func(fn, values); }
    };
    return std::visit(Visitor{values}, tree.node);
}

} // namespace expr
