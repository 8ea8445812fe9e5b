#include "olv/model/procedures/reactor_checks.hpp"

#include "olv/model/procedures/helpers.hpp"
#include "olv/runtime/py/builtins.hpp"
#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/ops.hpp"
#include "olv/runtime/py/sequence.hpp"

#include <cstdint>
#include <optional>
#include <span>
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

// The trapezoid rule is written once for runtime values and for Counted
// doubles (taken when both sequences are Lists or Tuples of Floats with an
// ordinate for every abscissa): the same operations in the same order, the
// index sums i + 1 included, so the same result and work steps.

// len(x), x[i] and the index i + 1 of a runtime sequence, and of the Floats
// read from one, whose index is a C++ integer: its i + 1 takes the step of
// the runtime's.
PyResult length_of(const Value& x) { return py::builtin_len(x); }
py::CountedResult length_of(std::span<const py::Counted> x) { return py::Counted(static_cast<double>(x.size())); }
Value index_of(const Value&, std::int64_t k) { return py::integer(k); }
std::int64_t index_of(std::span<const py::Counted>, std::int64_t k) { return k; }
PyResult next_index(const Value& i) { return i + 1; }
[[gnu::always_inline]] inline py::Expected<std::int64_t> next_index(std::int64_t i) {
    py::counted_step();
    return i + 1;
}
PyResult item_at(const Value& x, const Value& i) { return py::get_item(x, i); }
py::CountedResult item_at(std::span<const py::Counted> x, std::int64_t i) { return x[static_cast<std::size_t>(i)]; }
// The number of intervals read from len(x) - 1.
using procedures::count_of;
py::Expected<std::int64_t> count_of(py::Counted n) { return static_cast<std::int64_t>(n.value()); }

// sum((x[i + 1] - x[i]) * (y[i] + y[i + 1]) / 2 for i in range(len(x) - 1)),
// compensated; no intervals give the Int 0.
template <class N, class Points>
py::Result<N> trapezoid(const Points& x, const Points& y) {
    const std::int64_t intervals = TRY(count_of(TRY(TRY(length_of(x)) - 1)));
    TermSum<N> terms;
    if (intervals > 0) terms.reserve(static_cast<std::size_t>(intervals));
    for (std::int64_t k = 0; k < intervals; ++k) {
        const auto i = index_of(x, k);
        const N x_next = TRY(item_at(x, TRY(next_index(i))));
        const N x_this = TRY(item_at(x, i));
        const N dx = TRY(x_next - x_this);
        const N y_this = TRY(item_at(y, i));
        const N y_next = TRY(item_at(y, TRY(next_index(i))));
        const N sy = TRY(y_this + y_next);
        terms.add(TRY((dx * sy) / 2.0));
    }
    return py::settled(terms.total());
}

} // namespace

PyResult rtd_integral(const Value& x, py::Args args) {
    const Value y = args.empty() ? py::none() : args[0];
    if (native_loops()) {
        const auto xs = counted_items(x);
        const auto ys = counted_items(y);
        // Without an interval the sum is the Int 0: the runtime path's.
        if (xs && ys && xs->size() >= 2 && ys->size() >= xs->size())
            return to_value(TRY(trapezoid<py::Counted, std::span<const py::Counted>>(*xs, *ys)));
    }
    return trapezoid<Value>(x, y);
}

Value make_rtd_integral(Value x) {
    return py::new_function([x = std::move(x)](py::Args args) -> PyResult { return rtd_integral(x, args); });
}

} // namespace procedures
