// The complex kernels behind the cmath functions, over finite arguments.
// They scale very large and very small arguments so that no intermediate
// overflows or underflows needlessly, and report domain and overflow
// failures as values.
//
// What pymath::call_cmath(name, z) adds on top of them:
//  1. A name not listed below fails with ErrorKind::Unsupported "cmath.{name}"
//     before the argument is looked at.
//  2. The argument goes through py::to_complex; without a complex value the
//     call fails with ErrorKind::Type "unsupported operand for {name}".
//  3. For every name with a kernel, an argument with an infinite or NaN part
//     fails with ErrorKind::Unsupported "cmath.{kernel} of an infinite or nan
//     argument" (the kernel's name, so cmath.sin reports sinh); the kernels
//     below are never called with such an argument.
//  4. MathFailure::Domain becomes ErrorKind::Value "math domain error",
//     MathFailure::Overflow becomes ErrorKind::Overflow (no message).
//
//  name      result (z = a + bi)                              kernel name
//  exp       c_exp(z)                                         exp
//  log       c_log(z)                                         log
//  log10     c_log10(z) (c_log with both parts / ln 10)       log
//  sqrt      c_sqrt(z)                                        sqrt
//  sin       (q, -p) for (p, q) = c_sinh(-b + ai)             sinh
//  cos       c_cosh(-b + ai)                                  cosh
//  tan       (q, -p) for (p, q) = c_tanh(-b + ai)             tanh
//  asin      (q, -p) for (p, q) = c_asinh(-b + ai)            asinh
//  acos      c_acos(z)                                        acos
//  atan      (q, -p) for (p, q) = c_atanh(-b + ai)            atanh
//  sinh, cosh, tanh, asinh, acosh, atanh   c_<name>(z)       <name>
//  phase     Float c_phase(z), any argument                   none
//  polar     Tuple of two Floats c_polar(z), any argument     none
//  isnan     Bool: a or b is NaN                              none
//  isfinite  Bool: a and b both finite                        none
//
// Failures: c_log and c_log10 of 0 and c_atanh of +-1 (so atan of +-i) are
// Domain; c_exp, c_sinh, c_cosh (so sin and cos) and c_polar's modulus are
// Overflow when a part of the result is infinite.
#pragma once

#include "olv/runtime/pymath/special.hpp"

#include <complex>
#include <expected>
#include <utility>

namespace pymath {

using Complex = std::complex<double>;
using ComplexResult = std::expected<Complex, MathFailure>;

ComplexResult c_exp(Complex z);
ComplexResult c_log(Complex z);
ComplexResult c_log10(Complex z);
Complex c_sqrt(Complex z);
ComplexResult c_sinh(Complex z);
ComplexResult c_cosh(Complex z);
Complex c_tanh(Complex z);
Complex c_asinh(Complex z);
Complex c_acosh(Complex z);
Complex c_acos(Complex z);
ComplexResult c_atanh(Complex z);

// atan2(b, a); NaN parts give NaN, never fails.
double c_phase(Complex z);
// (modulus, phase). The modulus is +infinity when a part is infinite (even
// beside a NaN), NaN when a part is NaN, otherwise hypot_f64; an infinite
// modulus from finite parts is an Overflow failure.
std::expected<std::pair<double, double>, MathFailure> c_polar(Complex z);

} // namespace pymath
