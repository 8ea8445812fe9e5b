// Numeric expression trees of the model data: reading them from their JSON
// form, evaluating them over complex doubles, and evaluating them with an
// absolute error bound together with the magnitude, sign and trust tests
// that the formula solver and the output checks build on.
//
// A tree is read once by the package loader and never changed afterwards;
// every function here is a pure function of the tree and the variable
// values, so several threads may evaluate one tree at the same time.
// Failures are message texts returned in place of a result. Overflow and
// invalid operations are not failures: they show up as infinities and
// not-a-numbers in the value, which callers test.
#pragma once

#include "olv/engine/json.hpp"

#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace expr {

// The functions a tree may apply. Both LambertW branches are kinds of their
// own because the branch is fixed when the tree is read.
enum class ExprFunc : std::uint8_t {
    Sin,
    Cos,
    Tan,
    Asin,
    Acos,
    Atan,
    Exp,
    Expm1,
    Log,
    Log1p,
    Abs,
    Sinh,
    Cosh,
    Tanh,
    LambertW0,
    LambertWm1,
};

// The name of the function in the JSON form ("sin", "Abs", "LambertW").
std::string_view func_name(ExprFunc kind);

// Sole owner of one subtree; copying the owner copies the subtree, so trees
// are plain values and never share nodes.
template <class T>
class Box {
public:
    explicit Box(T value) : ptr_(std::make_unique<T>(std::move(value))) {}
    Box(const Box& other) : ptr_(other.ptr_ ? std::make_unique<T>(*other.ptr_) : nullptr) {}
    Box(Box&&) noexcept = default;
    Box& operator=(const Box& other) {
        if (this != &other) ptr_ = other.ptr_ ? std::make_unique<T>(*other.ptr_) : nullptr;
        return *this;
    }
    Box& operator=(Box&&) noexcept = default;
    ~Box() = default;

    const T& operator*() const { return *ptr_; }
    const T* operator->() const { return ptr_.get(); }

private:
    std::unique_ptr<T> ptr_;
};

struct ExprTree {
    struct Num {
        double value = 0.0;
    };
    // numerator / denominator, kept apart so that a power can recognise the
    // exact exponents 1/3 and -1/3.
    struct Ratio {
        double numerator = 0.0;
        double denominator = 1.0;
    };
    struct Complex {
        double re = 0.0;
        double im = 0.0;
    };
    struct Symbol {
        std::string name;
    };
    struct Add {
        std::vector<ExprTree> terms;
    };
    struct Mul {
        std::vector<ExprTree> factors;
    };
    struct Pow {
        Box<ExprTree> base;
        Box<ExprTree> exponent;
    };
    // Only the first argument is evaluated; a LambertW node keeps its branch
    // argument as read.
    struct Func {
        ExprFunc kind = ExprFunc::Sin;
        std::vector<ExprTree> args;
    };

    using Node = std::variant<Num, Ratio, Complex, Symbol, Add, Mul, Pow, Func>;
    Node node;

    // Builders for trees made in code.
    static ExprTree num(double value);
    static ExprTree ratio(double numerator, double denominator);
    static ExprTree complex(double re, double im);
    static ExprTree symbol(std::string name);
    static ExprTree add(std::vector<ExprTree> terms);
    static ExprTree mul(std::vector<ExprTree> factors);
    static ExprTree pow(ExprTree base, ExprTree exponent);
    static ExprTree func(ExprFunc kind, std::vector<ExprTree> args);
};

// The values of the variables of one evaluation (SI values by symbol).
using VarValues = std::map<std::string, double, std::less<>>;

struct ComplexValue {
    double re = 0.0;
    double im = 0.0;
    friend bool operator==(const ComplexValue&, const ComplexValue&) = default;
};

// ---------------------------------------------------------------------------
// Reading

// One node of the JSON form, e.g. {"+": [{"s": "x"}, {"n": 1}]}.
std::expected<ExprTree, std::string> parse_tree(const json::Value& node);
// A JSON list of nodes ("bad list" for any other value); the first element
// that fails ends the reading with its message.
std::expected<std::vector<ExprTree>, std::string> parse_list(const json::Value& list);
// The same for the elements of a list the caller has already taken apart.
std::expected<std::vector<ExprTree>, std::string> parse_nodes(std::span<const json::Value> nodes);

// ---------------------------------------------------------------------------
// Evaluation

std::expected<ComplexValue, std::string> eval(const ExprTree& tree, const VarValues& values);

// W(x) on branch 0 (W >= -1) or, with `lower_branch`, on branch -1 (W <= -1).
std::expected<double, std::string> lambert_w(double x, bool lower_branch);

// sqrt(a^2 + b^2) without intermediate overflow or underflow, by a fixed
// algorithm so that every machine gives the same digits.
double hypot(double a, double b);

// Complex functions of a + bi. A part that is exactly zero (either sign)
// takes the real shortcut; -0 reaches atan2 only through `clog` of a
// non-real or non-positive argument.
ComplexValue cexp(double a, double b);
ComplexValue clog(double a, double b);
ComplexValue csin(double a, double b);
ComplexValue ccos(double a, double b);
ComplexValue casin(double a, double b);
ComplexValue cacos(double a, double b);
// (a + bi)(c + di); two real factors multiply as reals, so that an infinity
// never meets a zero imaginary part and makes a not-a-number.
ComplexValue cmul(ComplexValue p, ComplexValue q);
// (a + bi) ** (c + di), principal value.
ComplexValue cpow(double a, double b, double c, double d);

inline ComplexValue cexp(ComplexValue z) { return cexp(z.re, z.im); }
inline ComplexValue clog(ComplexValue z) { return clog(z.re, z.im); }
inline ComplexValue csin(ComplexValue z) { return csin(z.re, z.im); }
inline ComplexValue ccos(ComplexValue z) { return ccos(z.re, z.im); }
inline ComplexValue casin(ComplexValue z) { return casin(z.re, z.im); }
inline ComplexValue cacos(ComplexValue z) { return cacos(z.re, z.im); }
inline ComplexValue cpow(ComplexValue base, ComplexValue exponent) {
    return cpow(base.re, base.im, exponent.re, exponent.im);
}
// |z|, by `hypot`.
inline double abs(ComplexValue z) { return hypot(z.re, z.im); }

// ---------------------------------------------------------------------------
// Error bounds

// A value with an absolute error bound (>= 0, possibly +infinity) covering
// the rounding of every operation of the tree.
struct BoundedValue {
    ComplexValue value;
    double bound = 0.0;
};

std::expected<BoundedValue, std::string> eval_bounded(const ExprTree& tree, const VarValues& values);

// The bound is at most half the value's magnitude (zero only for a zero
// value), everything finite.
bool bound_is_tight(const ExprTree& tree, const VarValues& values);
// Whether the tree's bound can be believed, judged node by node: a sum may
// cancel as long as its magnitude is still known, and powers and
// exponentials may lose relative digits as long as their decades are sure.
bool is_trustworthy(const ExprTree& tree, const VarValues& values);
// log10 of the magnitude of the plain value; none for an error, a
// non-finite part or zero.
std::optional<double> log10_abs(const ExprTree& tree, const VarValues& values);
// log10 of the magnitude, found from the tree's structure where the plain
// value overflows or underflows.
std::optional<double> log10_magnitude(const ExprTree& tree, const VarValues& values);
// +1.0 or -1.0, found from the structure where the plain value is unusable.
std::optional<double> sign_of(const ExprTree& tree, const VarValues& values);
bool contains_log1p(const ExprTree& tree);
// (sum of the real values, sum of the bounds) of the trees with `symbol` set
// to `trial` in a copy of `values`; none when a tree fails or is not a finite
// real.
std::optional<std::pair<double, double>> sum_at(std::span<const ExprTree> trees, const VarValues& values,
                                                std::string_view symbol, double trial);

} // namespace expr
