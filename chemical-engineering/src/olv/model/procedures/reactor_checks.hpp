// What several reactor-design bodies share: the conversion check, the
// volume-change check of a gas-phase plug-flow reactor, and the trapezoid
// integral of a sampled tracer curve.
//
// The checks only refuse: each gives None when its inputs are usable and a
// Value error otherwise, which the calling body returns unchanged.
#pragma once

#include "olv/runtime/py/value.hpp"

namespace procedures {

// A finite conversion with 0 <= X < 1, so that 1 - X is a positive divisor
// and log(1 - X) is defined: "every input must be a finite number", then
// "the conversion X must be a fraction between 0 and 1".
py::PyResult require_conversion(py::Value X);

// A finite volume-change factor with -1 < eps <= 10 and 1 + eps X > 0:
// "every input must be a finite number", then "the volume-change factor eps
// must exceed -1" for any of the three bounds. X itself is not tested here;
// callers run require_conversion on it first.
py::PyResult check_gas_pfr(py::Value eps, py::Value X);

// The trapezoid rule over the abscissae `x` (unevenly spaced allowed) of the
// ordinates args[0]: the sum of (x[i+1] - x[i]) (y[i] + y[i+1]) / 2.0 over the
// intervals, a Float, or the Int 0 when x has fewer than two entries. Makes
// no checks: a y shorter than x fails with Index, a missing y (None) with
// Type once there is an interval.
py::PyResult rtd_integral(const py::Value& x, py::Args args);

// A Function holding `x` (shared, not copied) whose every call is
// rtd_integral(x, args).
py::Value make_rtd_integral(py::Value x);

} // namespace procedures
