// Multi-precision binary floats at the calling thread's working precision.
#pragma once

#include "py/value.hpp"

#include <mpfr.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <string_view>

namespace pympf {

// A multi-precision float; immutable once made.
struct Mpf final : py::Object {
    mpfr_t v;
    explicit Mpf(mpfr_prec_t precision) { mpfr_init2(v, precision); }
    ~Mpf() override { mpfr_clear(v); }
};

// The calling thread's precision in bits (53 until changed).
struct WorkingPrecision {
    long bits = 53;
};
WorkingPrecision& working_precision();

mpz_class bigint_mul_i64(const mpz_class& a, std::int64_t b);
bool is_zero(const Mpf& m);
double mpf_to_f64(const Mpf& m);
// A Float at 53 bits or less, otherwise an Mpf value.
py::Value mpf_value(py::Rc<Mpf> m);
// Bool, Int, BigInt, Float, Fraction converted at max(working precision, 64)
// bits; an Mpf as it is; nothing for other kinds.
std::optional<py::Rc<Mpf>> to_mpf(const py::Value& v);
// A keyword argument of an mpmath call: its name and value, in written order.
using Keyword = std::pair<std::string, py::Value>;
// mpmath.NAME(arg, **keywords) by name.
py::PyResult call_mpmath(std::string_view name, const py::Value& arg, std::span<const Keyword> keywords = {});
// Sets the calling thread's working precision in bits.
void set_precision(std::uint64_t bits);

// Nothing when neither operand is an Mpf or either is a Complex.
std::optional<py::PyResult> binary_op(const py::Value& a, const py::Value& b, std::string_view op);

} // namespace pympf
