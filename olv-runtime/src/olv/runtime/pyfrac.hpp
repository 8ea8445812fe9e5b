// Exact fractions made from doubles.
#pragma once

#include <gmpxx.h>

#include <optional>

namespace pyfrac {

// The fraction a person reads in the double's shortest decimal text, not the
// binary value it stores: 0.1 gives 1/10, 1e-05 gives 1/100000, -0.0 gives
// 0. Nothing for an infinity or NaN. (The exact binary value is
// `pyfrac::float_ratio`.)
std::optional<mpq_class> fraction_from_float(double x);

} // namespace pyfrac
