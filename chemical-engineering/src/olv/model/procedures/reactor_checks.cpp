#include "olv/model/procedures/reactor_checks.hpp"

#include "olv/model/procedures/helpers.hpp"
#include "olv/runtime/py/builtins.hpp"
#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/ops.hpp"
#include "olv/runtime/py/sequence.hpp"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace procedures {

using py::PyResult;
using py::Value;

PyResult require_conversion(Value X) {
    // Open at 1: every caller divides by 1 - X or takes its logarithm.
    return require_fraction("the conversion X", X, false, true);
}

PyResult check_gas_pfr(Value eps, Value X) {
    TRY(require_finite({eps}));
    // -1 < eps and eps <= 10 and 0 < 1 + eps X, stopping at the first false
    // part; all three share one message.
    bool holds = TRY(py::op_lt(TRY(py::op_neg(py::integer(1))), eps));
    if (holds) holds = TRY(py::op_le(eps, py::integer(10)));
    if (holds) {
        Value expansion = TRY(py::integer(1) + eps * X);
        holds = TRY(py::op_lt(py::integer(0), expansion));
    }
    return require(py::boolean(holds), py::str("the volume-change factor eps must exceed -1"));
}

namespace {

// The trapezoid sum below for Lists or Tuples of Floats, in doubles: the step
// of len(x) - 1 and each interval's six (i + 1 twice, the difference, the
// sum, the product and the halving) counted at once, and the runtime's
// compensated sum. Nothing when the runtime path must run: other kinds, too
// few ordinates, no interval (whose sum is the Int 0) or a budget that cannot
// hold the steps.
std::optional<Value> rtd_integral_native(const Value& x, const Value& y) {
    if (!native_loops()) return std::nullopt;
    const auto xs = float_items(x);
    const auto ys = float_items(y);
    if (!xs || !ys || xs->size() < 2 || ys->size() < xs->size()) return std::nullopt;
    const std::size_t intervals = xs->size() - 1;
    std::vector<double> terms(intervals);
    for (std::size_t k = 0; k < intervals; ++k) {
        const double dx = (*xs)[k + 1] - (*xs)[k];
        const double sy = (*ys)[k] + (*ys)[k + 1];
        terms[k] = (dx * sy) / 2.0;
    }
    if (!charge_whole(1 + 6 * static_cast<std::uint64_t>(intervals))) return std::nullopt;
    return py::real(runtime_sum(terms.data(), terms.size()));
}

} // namespace

PyResult rtd_integral(const Value& x, py::Args args) {
    const Value y = args.empty() ? py::none() : args[0];
    if (std::optional<Value> native = rtd_integral_native(x, y)) return std::move(*native);
    const Value n = TRY(TRY(py::builtin_len(x)) - 1);
    const std::int64_t intervals = TRY(py::to_i64(n));
    std::vector<Value> terms;
    for (std::int64_t k = 0; k < intervals; ++k) {
        const Value i = py::integer(k);
        Value x_next = TRY(py::get_item(x, TRY(i + 1)));
        Value x_this = TRY(py::get_item(x, i));
        Value dx = TRY(x_next - x_this);
        Value y_this = TRY(py::get_item(y, i));
        Value y_next = TRY(py::get_item(y, TRY(i + 1)));
        Value sy = TRY(y_this + y_next);
        terms.push_back(TRY((dx * sy) / 2.0));
    }
    // Compensated summation of the Float terms; no intervals gives the Int 0.
    return py::sum_values(terms);
}

Value make_rtd_integral(Value x) {
    return py::new_function([x = std::move(x)](py::Args args) -> PyResult { return rtd_integral(x, args); });
}

} // namespace procedures
