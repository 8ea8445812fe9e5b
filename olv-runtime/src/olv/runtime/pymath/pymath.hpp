// The math and cmath functions as procedure code calls them: math.NAME(x),
// math.hypot(x, y) and cmath.NAME(z) over runtime values, with Python's
// results and Python's errors. The double and complex kernels underneath
// live in kernels.hpp, special.hpp and cmath_kernels.hpp.
#pragma once

#include "olv/runtime/py/value.hpp"

#include <cstdint>
#include <string_view>

namespace pymath {

// The functions of call_math, for callers that know theirs when they are
// compiled: a direct call without looking the name up.
enum class MathFn : std::uint8_t {
    sqrt,
    exp,
    expm1,
    log,
    log2,
    log10,
    log1p,
    sin,
    cos,
    tan,
    asin,
    acos,
    atan,
    asinh,
    erf,
    erfc,
    acosh,
    atanh,
    sinh,
    cosh,
    tanh,
    fabs,
    floor,
    ceil,
    trunc,
    isnan,
    isinf,
    isfinite,
    radians,
    degrees,
    gamma,
    lgamma,
};

// math.NAME(x) for sqrt, exp, expm1, log, log2, log10, log1p, sin, cos, tan,
// asin, acos, atan, asinh, acosh, atanh, erf, erfc, sinh, cosh, tanh, fabs,
// floor, ceil, trunc, isnan, isinf, isfinite, radians, degrees, gamma and
// lgamma. A Float, except floor/ceil/trunc (an Int or BigInt) and the three
// tests (a Bool). Logs of integers beyond the double range and floor, ceil and
// trunc of integers and fractions are exact rather than going through a
// double. Another name fails with Unsupported "math.NAME".
py::PyResult call_math(std::string_view name, const py::Value& x);
py::PyResult call_math(MathFn fn, const py::Value& x);

// math.hypot(x, y): a Float, never overflowing or underflowing in between.
py::PyResult hypot(const py::Value& x, const py::Value& y);

// cmath.NAME(z) for exp, log, log10, sqrt, sin, cos, tan, asin, acos, atan,
// sinh, cosh, tanh, asinh, acosh, atanh (a Complex), phase (a Float), polar
// (a Tuple of two Floats), isnan and isfinite (a Bool). Arguments with an
// infinite or NaN part are refused by every function that computes a complex
// value, rather than looked up in special-value tables.
py::PyResult call_cmath(std::string_view name, const py::Value& z);

} // namespace pymath
