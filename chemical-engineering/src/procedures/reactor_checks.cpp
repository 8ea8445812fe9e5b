#include "procedures/reactor_checks.hpp"

#include "procedures/helpers.hpp"
#include "py/builtins.hpp"
#include "py/compare.hpp"
#include "py/ops.hpp"
#include "py/sequence.hpp"

#include <cstdint>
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

PyResult rtd_integral(const Value& x, py::Args args) {
    const Value y = args.empty() ? py::none() : args[0];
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
