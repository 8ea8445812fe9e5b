// Double-only pieces of math.gamma, math.lgamma and math.hypot. They return
// plain values or a failure kind; turning a failure into the runtime's error
// is the caller's job:
//
//   pymath::call_math("gamma" / "lgamma", x): x goes through py::to_float
//   first; MathFailure::Domain becomes ErrorKind::Value "math domain error",
//   MathFailure::Overflow becomes ErrorKind::Overflow (no message). The
//   mpmath dispatcher calls gamma() directly with the same mapping.
//
//   pymath::hypot(x, y): both arguments through py::to_float in order (first
//   failure wins), then Float(hypot_f64(x, y)); it never fails otherwise.
#pragma once

#include <expected>

namespace pymath {

enum class MathFailure {
    Domain, // outside the function's domain
    Overflow, // finite argument, result too large for a double
};

using MathResult = std::expected<double, MathFailure>;

// The Lanczos gamma function: exact factorials for the integers 1..23,
// signed zeros far into the negative axis, failures at the poles.
MathResult gamma(double x);
// log|gamma(x)|.
MathResult lgamma(double x);

// sin(pi x) for finite x, exact at the integers and halves.
double sinpi(double x);
// The Lanczos sum num(a)/den(a) for a > 0 (13 terms, g = 6.0246800407767296).
double lanczos_sum(double a);

// The Euclidean norm of (x, y) without overflow or underflow: an infinity wins
// over NaN, then NaN, otherwise the scaled, compensated norm of |x| and |y|.
// This is the two-value case of the runtime's shared vector norm.
double hypot_f64(double x, double y);

} // namespace pymath
