#include "olv/runtime/py/counted.hpp"

#include <utility>

namespace py {

namespace {
// Built on first use: most threads never see a failure.
PyError& parked_error() {
    thread_local PyError slot;
    return slot;
}
} // namespace

void detail::park_error(PyError error) {
    WorkBudget& b = work_budget();
    if (b.steps > b.limit) {
        // The count goes back to the step that passed the limit, unless a
        // failure already counted keeps it two steps past: both operands of
        // an operation failed side by side, and the failure passes on.
        if (!(b.exceeded && b.steps - b.limit == 2)) b.steps = b.limit + 1;
        b.exceeded = true;
        error = work_limit_error();
    }
    parked_error() = std::move(error);
}
PyError detail::parked() { return parked_error(); }

// park_error settles the count and marks the budget.
CountedResult detail::past_limit() { return std::unexpected(work_limit_error()); }
Checked<bool> detail::comparison_past_limit() { return std::unexpected(work_limit_error()); }
CountedResult detail::divided_by_zero() { return std::unexpected(zero_division()); }

CountedResult detail::math_domain_failure() { return std::unexpected(value_error("math domain error")); }
CountedResult detail::math_overflow() { return std::unexpected(overflow_error()); }

CountedResult detail::general_pow(const Counted& x, const Counted& y) {
    const Value r = TRY(float_pow(x.value(), y.value()));
    assert(r.is(Kind::Float));
    return Counted(r.as_float());
}

CountedResult detail::general_math(pymath::MathFn fn, const Counted& x) {
    const Value r = TRY(pymath::call_math(fn, Value::real(x.value())));
    assert(r.is(Kind::Float));
    return Counted(r.as_float());
}

} // namespace py
