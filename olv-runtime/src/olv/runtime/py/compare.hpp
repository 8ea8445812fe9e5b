// Numeric conversions and the runtime's comparisons.
#pragma once

#include "olv/runtime/py/value.hpp"

#include <gmpxx.h>

#include <optional>
#include <utility>

namespace py {

enum class Ordering : std::int8_t { Less = -1, Equal = 0, Greater = 1, Unordered = 2 };

Expected<double> to_float(const Value& v);
// Absent for kinds it does not take and when the conversion fails.
std::optional<std::pair<double, double>> to_complex(const Value& v);
// Absent for every kind but Bool, Int, BigInt and Fraction.
std::optional<mpq_class> to_rational(const Value& v);
// The nearest double, ties to even, subnormals included; ±inf beyond range.
double ratio_to_f64(const mpq_class& q);
double bigint_to_f64(const mpz_class& z); // correctly rounded, ±inf beyond range

Expected<Ordering> compare_exact(const Value& a, const Value& b);
Ordering compare_mpf(const Value& a, const Value& b);
Expected<Ordering> sort_order(const Value& a, const Value& b);

bool op_eq(const Value& a, const Value& b);
Expected<bool> op_lt(const Value& a, const Value& b);
Expected<bool> op_le(const Value& a, const Value& b);
bool op_is(const Value& a, const Value& b);
Expected<bool> op_in(const Value& container, const Value& item);
bool set_subset(const Value& a, const Value& b);

// Stable ascending sort by sort_order.
Status stable_sort(std::vector<Value>& values);

} // namespace py

namespace pyfrac {
py::Expected<mpq_class> float_ratio(double d);
} // namespace pyfrac
