// Error bounds of expression trees and the structural tests built on them.
//
// The bound is a running first-order estimate: every operation adds its own
// rounding (one or two units of the last place of its result) to the
// propagated bounds of its operands, each scaled by the operation's
// condition. The magnitude and sign tests look at the tree's structure
// wherever the plain double value has overflowed, underflowed or cancelled.
#include "olv/engine/expr.hpp"

#include "olv/runtime/pymath/kernels.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace expr {

namespace {

using Bounded = std::expected<BoundedValue, std::string>;

Bounded eval_bounded_node(const ExprTree& tree, const VarValues& values);

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double u = 0x1p-52;
constexpr double two_u = 0x1p-51;
constexpr double min_normal = 0x1p-1022;
constexpr double ln10 = 2.302585092994046;
constexpr double two_e = 5.43656365691809;

BoundedValue exact_real(double x) { return BoundedValue{{x, 0.0}, std::fabs(x) * u}; }

// min(a, b) where b may be a not-a-number that must be ignored.
double min_unless_nan(double a, double b) { return std::isnan(b) ? a : std::min(a, b); }

Bounded bounded_add(const ExprTree::Add& add, const VarValues& values) {
    ComplexValue sum{0.0, 0.0};
    double bounds = 0.0;
    double magnitudes = 0.0;
    for (const ExprTree& term : add.terms) {
        const Bounded t = eval_bounded(term, values);
        if (!t) return t;
        sum.re += t->value.re;
        sum.im += t->value.im;
        bounds += t->bound;
        magnitudes += abs(t->value);
    }
    return BoundedValue{sum, bounds + magnitudes * u};
}

Bounded bounded_mul(const ExprTree::Mul& mul, const VarValues& values) {
    struct Factor {
        BoundedValue v;
        double magnitude;
    };
    std::vector<Factor> factors;
    factors.reserve(mul.factors.size());
    for (const ExprTree& f : mul.factors) {
        const Bounded v = eval_bounded(f, values);
        if (!v) return v;
        factors.push_back({*v, abs(v->value)});
    }
    ComplexValue product{1.0, 0.0};
    for (const Factor& f : factors) product = cmul(product, f.v.value);

    // Relative bounds add up for nonzero factors; a zero factor has no
    // relative bound, so its absolute bound is scaled by the other factors.
    double relative = u;
    double absolute = 0.0;
    for (std::size_t i = 0; i < factors.size(); ++i) {
        if (factors[i].magnitude > 0) {
            relative += factors[i].v.bound / factors[i].magnitude;
            continue;
        }
        double others = 1.0;
        for (std::size_t j = 0; j < factors.size(); ++j)
            if (j != i) others *= factors[j].magnitude;
        absolute += factors[i].v.bound * others;
    }
    return BoundedValue{product, absolute + relative * abs(product)};
}

Bounded bounded_pow(const ExprTree::Pow& pow, const VarValues& values) {
    const Bounded base = eval_bounded(*pow.base, values);
    if (!base) return base;
    const Bounded exponent = eval_bounded(*pow.exponent, values);
    if (!exponent) return exponent;
    const ComplexValue value = cpow(base->value, exponent->value);
    const double base_abs = abs(base->value);
    // A negative power of a base that may be zero may be anything.
    if (exponent->value.re < 0 && base_abs <= base->bound) return BoundedValue{value, inf};
    const double value_abs = abs(value);
    double bound = value_abs * u;
    if (base_abs > 0) {
        bound +=
            (exponent->bound * std::fabs(pymath::log_f64(base_abs)) + base->bound * abs(exponent->value) / base_abs) *
            value_abs;
    } else if (base_abs == 0 && base->bound > 0) {
        const double e = exponent->value.re > 0 ? exponent->value.re : 0.0;
        bound += pymath::pow_f64(base->bound, e);
    }
    return BoundedValue{value, bound};
}

// log(x^y) of a positive real x and a real y is evaluated as y ln x, so
// that the power is never formed; its bound follows the same formula
// (the power's own bound would be infinite where x^y overflows). None when
// the plain evaluation takes the general road.
std::optional<Bounded> bounded_log_of_power(const ExprTree& tree, const ExprTree::Pow& pow, const VarValues& values) {
    const Bounded base = eval_bounded(*pow.base, values);
    if (!base) return base;
    const Bounded exponent = eval_bounded(*pow.exponent, values);
    if (!exponent) return exponent;
    const double x = base->value.re;
    const double y = exponent->value.re;
    if (!(x > 0 && base->value.im == 0 && exponent->value.im == 0)) return std::nullopt;
    const auto value = eval(tree, values);
    if (!value) return std::unexpected(value.error());
    const double propagated = exponent->bound * std::fabs(pymath::log_f64(x)) + std::fabs(y) * (base->bound / x);
    return BoundedValue{*value, propagated + abs(*value) * two_u};
}

Bounded bounded_func(const ExprTree& tree, const ExprTree::Func& fn, const VarValues& values) {
    if (fn.args.empty()) return std::unexpected("function " + std::string(func_name(fn.kind)) + " needs an argument");
    if (fn.kind == ExprFunc::Log) {
        if (const auto* pow = std::get_if<ExprTree::Pow>(&fn.args.front().node)) {
            if (auto special = bounded_log_of_power(tree, *pow, values)) return std::move(*special);
        }
    }
    const Bounded arg = eval_bounded(fn.args.front(), values);
    if (!arg) return arg;
    const auto value = eval(tree, values);
    if (!value) return std::unexpected(value.error());
    const double x = arg->value.re;
    const double y = arg->value.im;
    const double b = arg->bound;
    const double value_abs = abs(*value);

    // The argument's bound times the function's condition; near the branch
    // points of asin, acos and LambertW the derivative is unbounded, and the
    // square-root behaviour there caps the growth.
    double propagated = b;
    switch (fn.kind) {
    case ExprFunc::Tan: propagated = b * (value_abs * value_abs + 1); break;
    case ExprFunc::Asin:
    case ExprFunc::Acos: {
        const double p = 1 / std::max(std::sqrt(std::fabs(1 - x * x)), min_normal);
        propagated = min_unless_nan(b * p, std::sqrt(2 * b));
        break;
    }
    case ExprFunc::Atan: propagated = b / (x * x + 1); break;
    case ExprFunc::Exp: propagated = b * value_abs; break;
    case ExprFunc::Expm1: {
        const double ex = pymath::exp_f64(x);
        const double scale = std::isnan(ex) ? value_abs + 1 : std::max(value_abs + 1, ex);
        propagated = b * scale;
        break;
    }
    case ExprFunc::Log: propagated = b / hypot(x, y); break;
    case ExprFunc::Log1p: propagated = b / std::max(std::fabs(x + 1), min_normal); break;
    case ExprFunc::Sinh:
    case ExprFunc::Cosh: propagated = b * pymath::cosh_f64(x); break;
    case ExprFunc::LambertW0:
    case ExprFunc::LambertWm1: {
        const double w = value->re;
        const double p = 1 / std::max(std::fabs((w + 1) * pymath::exp_f64(w)), min_normal);
        propagated = min_unless_nan(b * p, std::sqrt(b * two_e));
        break;
    }
    case ExprFunc::Sin:
    case ExprFunc::Cos:
    case ExprFunc::Abs:
    case ExprFunc::Tanh: break;
    }
    return BoundedValue{*value, propagated + value_abs * two_u};
}

// The sign of a finite, nonzero real value.
std::optional<double> sign_from_value(const ExprTree& tree, const VarValues& values) {
    const auto v = eval(tree, values);
    if (!v || v->im != 0 || !std::isfinite(v->re) || v->re == 0) return std::nullopt;
    return std::copysign(1.0, v->re);
}

// The finite real value of a tree, evaluated plainly.
std::optional<double> finite_real(const ExprTree& tree, const VarValues& values) {
    const auto v = eval(tree, values);
    if (!v || v->im != 0 || !std::isfinite(v->re)) return std::nullopt;
    return v->re;
}

// The finite real value and finite bound of a tree.
std::optional<BoundedValue> finite_real_bounded(const ExprTree& tree, const VarValues& values) {
    const auto v = eval_bounded(tree, values);
    if (!v || v->value.im != 0 || !std::isfinite(v->value.re) || !std::isfinite(v->bound)) return std::nullopt;
    return *v;
}

} // namespace

std::expected<BoundedValue, std::string> eval_bounded(const ExprTree& tree, const VarValues& values) {
    auto v = eval_bounded_node(tree, values);
    // inf * 0 and inf / inf in the propagation leave a not-a-number; an
    // error of unknown size is an unbounded one.
    if (v && std::isnan(v->bound)) v->bound = inf;
    return v;
}

namespace {

Bounded eval_bounded_node(const ExprTree& tree, const VarValues& values) {
    struct Visitor {
        const ExprTree& tree;
        const VarValues& values;

        Bounded operator()(const ExprTree::Num& n) const { return exact_real(n.value); }
        Bounded operator()(const ExprTree::Ratio& r) const { return exact_real(r.numerator / r.denominator); }
        Bounded operator()(const ExprTree::Complex& c) const {
            return BoundedValue{{c.re, c.im}, hypot(c.re, c.im) * u};
        }
        Bounded operator()(const ExprTree::Symbol& s) const {
            const auto it = values.find(s.name);
            if (it == values.end()) return std::unexpected("no value for " + s.name);
            return exact_real(it->second);
        }
        Bounded operator()(const ExprTree::Add& add) const { return bounded_add(add, values); }
        Bounded operator()(const ExprTree::Mul& mul) const { return bounded_mul(mul, values); }
        Bounded operator()(const ExprTree::Pow& pow) const { return bounded_pow(pow, values); }
        Bounded operator()(const ExprTree::Func& fn) const { return bounded_func(tree, fn, values); }
    };
    return std::visit(Visitor{tree, values}, tree.node);
}

} // namespace

bool bound_is_tight(const ExprTree& tree, const VarValues& values) {
    const auto v = eval_bounded(tree, values);
    if (!v) return false;
    if (!std::isfinite(v->value.re) || !std::isfinite(v->value.im) || !std::isfinite(v->bound)) return false;
    const double magnitude = abs(v->value);
    if (magnitude == 0) return v->bound == 0;
    return v->bound <= 0.5 * magnitude;
}

bool is_trustworthy(const ExprTree& tree, const VarValues& values) {
    if (const auto* add = std::get_if<ExprTree::Add>(&tree.node)) {
        if (bound_is_tight(tree, values)) return true;
        // A sum that cancels is still trusted when its size is known and
        // every term is: the loss shows up in the bound, not in the decades.
        if (!log10_magnitude(tree, values)) return false;
        return std::all_of(add->terms.begin(), add->terms.end(),
                           [&](const ExprTree& t) { return is_trustworthy(t, values); });
    }
    if (const auto* mul = std::get_if<ExprTree::Mul>(&tree.node)) {
        return std::all_of(mul->factors.begin(), mul->factors.end(),
                           [&](const ExprTree& f) { return is_trustworthy(f, values); });
    }
    if (const auto* pow = std::get_if<ExprTree::Pow>(&tree.node)) {
        const auto exponent = finite_real_bounded(*pow->exponent, values);
        if (!exponent || !is_trustworthy(*pow->base, values)) return false;
        // The exponent's uncertainty may move the result by half a decade,
        // or by a relative 1e-9 of its decades.
        const double m = log10_magnitude(*pow->base, values).value_or(0.0);
        const double e = exponent->value.re;
        return std::max(std::fabs(e * m) * 1e-9, 0.5) >= exponent->bound * std::fabs(m);
    }
    if (const auto* fn = std::get_if<ExprTree::Func>(&tree.node); fn && fn->kind == ExprFunc::Exp) {
        if (fn->args.empty()) return false;
        const auto arg = finite_real_bounded(fn->args.front(), values);
        if (!arg) return false;
        return std::max(std::fabs(arg->value.re / ln10) * 1e-9, 0.5) >= arg->bound / ln10;
    }
    return bound_is_tight(tree, values);
}

std::optional<double> log10_abs(const ExprTree& tree, const VarValues& values) {
    const auto v = eval(tree, values);
    if (!v || !std::isfinite(v->re) || !std::isfinite(v->im)) return std::nullopt;
    const double magnitude = abs(*v);
    if (!(magnitude > 0)) return std::nullopt;
    return std::log10(magnitude);
}

std::optional<double> log10_magnitude(const ExprTree& tree, const VarValues& values) {
    if (const auto* add = std::get_if<ExprTree::Add>(&tree.node)) {
        if (const auto plain = log10_abs(tree, values)) return plain;
        if (add->terms.empty()) return std::nullopt;
        std::vector<double> magnitudes;
        magnitudes.reserve(add->terms.size());
        for (const ExprTree& term : add->terms) {
            const auto m = log10_magnitude(term, values);
            if (!m) return std::nullopt;
            magnitudes.push_back(*m);
        }
        // One term larger than all the others by more than 17 decades
        // decides the sum: nothing else can cancel it.
        double largest = -inf;
        bool any = false;
        for (double m : magnitudes) {
            if (!std::isnan(m) && (!any || m > largest)) {
                largest = m;
                any = true;
            }
        }
        if (!any) return std::nullopt;
        double second = -inf;
        int at_largest = 0;
        for (double m : magnitudes) {
            if (m == largest) ++at_largest;
            else if (m < largest && m > second) second = m;
        }
        if (largest - second > 17 && at_largest == 1) return largest;
        return std::nullopt;
    }
    if (const auto* mul = std::get_if<ExprTree::Mul>(&tree.node)) {
        double sum = -0.0;
        for (const ExprTree& factor : mul->factors) {
            const auto m = log10_magnitude(factor, values);
            if (!m) return std::nullopt;
            sum += *m;
        }
        return sum;
    }
    if (const auto* pow = std::get_if<ExprTree::Pow>(&tree.node)) {
        const auto e = finite_real(*pow->exponent, values);
        if (!e) return std::nullopt;
        const auto m = log10_magnitude(*pow->base, values);
        if (!m) return std::nullopt;
        return *e * *m;
    }
    if (const auto* fn = std::get_if<ExprTree::Func>(&tree.node); fn && fn->kind == ExprFunc::Exp) {
        if (fn->args.empty()) return std::nullopt;
        const auto x = finite_real(fn->args.front(), values);
        if (!x) return std::nullopt;
        return *x / ln10;
    }
    return log10_abs(tree, values);
}

std::optional<double> sign_of(const ExprTree& tree, const VarValues& values) {
    if (const auto* add = std::get_if<ExprTree::Add>(&tree.node)) {
        if (const auto s = sign_from_value(tree, values)) return s;
        // The sum is as large as its dominant term: it has that term's sign.
        const auto total = log10_magnitude(tree, values);
        if (!total) return std::nullopt;
        for (const ExprTree& term : add->terms) {
            const auto m = log10_magnitude(term, values);
            if (m && *m == *total) return sign_of(term, values);
        }
        return std::nullopt;
    }
    if (const auto* mul = std::get_if<ExprTree::Mul>(&tree.node)) {
        double sign = 1.0;
        for (const ExprTree& factor : mul->factors) {
            const auto s = sign_of(factor, values);
            if (!s) return std::nullopt;
            sign *= *s;
        }
        return sign;
    }
    if (const auto* pow = std::get_if<ExprTree::Pow>(&tree.node)) {
        const auto base = sign_of(*pow->base, values);
        if (!base) return std::nullopt;
        if (*base > 0) return 1.0;
        // A negative base has a real power only for an integral exponent;
        // an infinite exponent gives no sign either.
        const auto e = finite_real(*pow->exponent, values);
        if (!e || *e != std::trunc(*e)) return std::nullopt;
        return std::fmod(*e, 2.0) == 0 ? 1.0 : -1.0;
    }
    if (const auto* fn = std::get_if<ExprTree::Func>(&tree.node); fn && fn->kind == ExprFunc::Exp) return 1.0;
    return sign_from_value(tree, values);
}

bool contains_log1p(const ExprTree& tree) {
    const auto any_in = [](const std::vector<ExprTree>& trees) {
        return std::any_of(trees.begin(), trees.end(), [](const ExprTree& t) { return contains_log1p(t); });
    };
    if (const auto* fn = std::get_if<ExprTree::Func>(&tree.node))
        return fn->kind == ExprFunc::Log1p || any_in(fn->args);
    if (const auto* add = std::get_if<ExprTree::Add>(&tree.node)) return any_in(add->terms);
    if (const auto* mul = std::get_if<ExprTree::Mul>(&tree.node)) return any_in(mul->factors);
    if (const auto* pow = std::get_if<ExprTree::Pow>(&tree.node))
        return contains_log1p(*pow->base) || contains_log1p(*pow->exponent);
    return false;
}

std::optional<std::pair<double, double>> sum_at(std::span<const ExprTree> trees, const VarValues& values,
                                                std::string_view symbol, double trial) {
    VarValues at = values;
    at.insert_or_assign(std::string(symbol), trial);
    double sum = 0.0;
    double bounds = 0.0;
    for (const ExprTree& tree : trees) {
        const auto v = eval_bounded(tree, at);
        if (!v || !std::isfinite(v->value.re) || v->value.im != 0) return std::nullopt;
        sum += v->value.re;
        bounds += v->bound;
    }
    return std::pair{sum, bounds};
}

} // namespace expr
