// The numeric builtins: abs, int, float, complex, sum, math.prod, math.fsum,
// math.copysign and the attributes real and imag, with the two helpers other
// numeric code shares (the overflow-free Euclidean norm and the exact integer
// of a double).
#pragma once

#include "olv/runtime/py/value.hpp"

#include <span>

namespace py {

PyResult builtin_abs(const Value& v);
PyResult builtin_int(const Value& v);
PyResult builtin_float(const Value& v);
// sum(iterable[, start]): exact over integers, compensated once a Float
// takes part, repeated + for everything else.
PyResult builtin_sum(const Value& iterable, const Value* start = nullptr);
inline PyResult builtin_sum(const Value& iterable, const Value& start) { return builtin_sum(iterable, &start); }
// sum() of values a body has gathered, without the List it would build
// around them: the same result and errors as builtin_sum of that List.
PyResult sum_values(std::span<const Value> elements, const Value* start = nullptr);
inline PyResult sum_values(std::span<const Value> elements, const Value& start) { return sum_values(elements, &start); }
// math.prod: the product from the Int 1 by repeated *.
PyResult prod(const Value& iterable);
// math.fsum: the correctly rounded sum of the elements as doubles.
PyResult fsum(const Value& iterable);
// math.copysign: the magnitude of x with the sign bit of y, as a Float.
PyResult copysign(const Value& x, const Value& y);
PyResult attr_real(const Value& v);
PyResult attr_imag(const Value& v);

// The Euclidean norm of non-negative magnitudes whose largest is `max`;
// `any_nan` tells whether one of them is NaN. Neither overflows nor
// underflows in between, and is correctly rounded in all but rare cases.
double vector_norm(std::span<const double> magnitudes, double max, bool any_nan);
// The exact integer of a finite double that has no fraction digits.
Value int_from_float(double x);

} // namespace py

namespace pympf {

// complex(a) and complex(a, b).
py::PyResult make_complex(const py::Value& a);
py::PyResult make_complex(const py::Value& a, const py::Value& b);

} // namespace pympf
