// Counted against the runtime's Float arithmetic: one formula, written once
// over its number type, run on Values and on Counted gives the same double
// bit for bit (any NaN alike), the same error, and the same count of work
// steps; under every work limit inside it, the same failure at the same step.
#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/counted.hpp"
#include "olv/runtime/py/ops.hpp"
#include "olv/runtime/py/value.hpp"
#include "olv/runtime/pymath/pymath.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using py::Counted;
using py::Value;

template <class N>
N number(double x) {
    if constexpr (std::same_as<N, Value>) return py::real(x);
    else return Counted(x);
}

double number_value(const Value& v) { return v.as_float(); }
double number_value(const Counted& c) { return c.value(); }

// Every operator, mixed with literals of both kinds, comparisons that steer
// the path, a division that may meet zero, a power and a logarithm that may
// fail, and errors that pass through later operations unevaluated.
template <class N>
py::Result<N> formula(const N& x, const N& y) {
    using py::op_le;
    using py::op_lt;
    const N a = TRY(x * y + 1.5);
    const N b = TRY(TRY(2 * a) - TRY(y / x));
    N c = TRY(-b);
    if (TRY(op_lt(c, number<N>(0.0)))) c = TRY(c * c - 3);
    const N p = TRY(py::op_pow(x, number<N>(3.0)));
    const N q = TRY(TRY(p / (y - 2.0)) + c);
    if (TRY(op_le(number<N>(1e300), q))) return std::unexpected(py::value_error("too large"));
    // The result leaves settled: the limit looked at for the steps since the
    // last comparison.
    if constexpr (std::same_as<N, Value>) return q * TRY(pymath::call_math(pymath::MathFn::log, x));
    else return py::settled(q * TRY(py::log(x)));
}

struct Outcome {
    std::string text; // the double's bits, or the error's kind and message
    std::uint64_t steps = 0;
    bool exceeded = false;
};

template <class N>
Outcome run(double x, double y, std::uint64_t limit) {
    py::WorkBudget& budget = py::work_budget();
    const py::WorkBudget saved = budget;
    budget = py::WorkBudget{};
    budget.limit = limit;
    const py::Result<N> r = formula(number<N>(x), number<N>(y));
    Outcome out;
    // A NaN's sign and payload depend on which operand the compiler put
    // first; nothing the runtime shows tells them apart.
    out.text = r
        ? (std::isnan(number_value(*r)) ? "nan" : std::to_string(std::bit_cast<std::uint64_t>(number_value(*r))))
        : std::to_string(static_cast<int>(r.error().kind)) + " " + r.error().message;
    out.steps = budget.steps;
    out.exceeded = budget.exceeded;
    budget = saved;
    return out;
}

TEST(Counted, TakesTheRuntimesStepsAndFailsAtTheSameOne) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double x, y;
        const char* what;
    } cases[] = {
        {1.25, 0.5, "an ordinary value, the comparison taking the squared branch"},
        {3.0, -7.0, "the other branch"},
        {2.0, 2.0, "a zero divisor"},
        {0.0, 1.0, "a zero divisor in y / x"},
        {-1.5, 0.25, "a logarithm outside its domain"},
        {1e120, 3.0, "a power that overflows"},
        {1e200, 1e200, "infinities that stop at the comparison"},
        {nan, 1.0, "a NaN passing every comparison false"},
        {inf, -inf, "infinities"},
    };
    const std::uint64_t unlimited = std::numeric_limits<std::uint64_t>::max();
    for (const auto& c : cases) {
        const Outcome runtime = run<Value>(c.x, c.y, unlimited);
        const Outcome counted = run<Counted>(c.x, c.y, unlimited);
        EXPECT_EQ(counted.text, runtime.text) << c.what;
        EXPECT_EQ(counted.steps, runtime.steps) << c.what;
        EXPECT_GT(runtime.steps, 2u) << c.what;
        for (std::uint64_t limit = 0; limit <= runtime.steps; ++limit) {
            const Outcome r = run<Value>(c.x, c.y, limit);
            const Outcome n = run<Counted>(c.x, c.y, limit);
            EXPECT_EQ(n.text, r.text) << c.what << ", limit " << limit;
            EXPECT_EQ(n.steps, r.steps) << c.what << ", limit " << limit;
            EXPECT_EQ(n.exceeded, r.exceeded) << c.what << ", limit " << limit;
        }
    }
}

// The powers and math functions Counted computes inline, against the
// runtime's own over awkward arguments: the same double or the same error.
std::string outcome_text(const py::PyResult& r) {
    if (!r) return std::to_string(static_cast<int>(r.error().kind)) + " " + r.error().message;
    const double d = r->as_float();
    return std::isnan(d) ? "nan" : std::to_string(std::bit_cast<std::uint64_t>(d));
}
std::string outcome_text(const py::CountedResult& r) {
    if (!r) {
        const py::PyError e = r.error();
        return std::to_string(static_cast<int>(e.kind)) + " " + e.message;
    }
    const double d = r->value();
    return std::isnan(d) ? "nan" : std::to_string(std::bit_cast<std::uint64_t>(d));
}

TEST(Counted, PowersAndMathFunctionsAgreeWithTheRuntime) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double awkward[] = {0.0,   -0.0,   1.0,   -1.0,   0.5, -2.5, 3.0, 1e-310,
                              710.0, -746.0, 1e308, -1e308, inf, -inf, nan};
    for (const double x : awkward) {
        for (const pymath::MathFn fn : {pymath::MathFn::exp, pymath::MathFn::expm1, pymath::MathFn::log,
                                        pymath::MathFn::sqrt, pymath::MathFn::atan, pymath::MathFn::log10}) {
            EXPECT_EQ(outcome_text(py::math(fn, Counted(x))), outcome_text(pymath::call_math(fn, py::real(x))))
                << "function " << static_cast<int>(fn) << " of " << x;
        }
        for (const double y : awkward) {
            // A negative base with a fractional exponent has a Complex power:
            // not Counted's to give.
            if (x < 0.0 && std::isfinite(y) && y != std::trunc(y)) continue;
            EXPECT_EQ(outcome_text(py::op_pow(Counted(x), Counted(y))),
                      outcome_text(py::op_pow(py::real(x), py::real(y))))
                << x << " ** " << y;
        }
    }
}

} // namespace
