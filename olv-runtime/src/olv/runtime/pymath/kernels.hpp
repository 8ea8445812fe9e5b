// Double-precision kernels shared by the whole system. Each is written from a
// published algorithm so that every machine prints the same digits; none of
// them fails: NaN and infinities come back as IEEE arithmetic gives them.
#pragma once

namespace pymath {
double exp_f64(double x);
double log_f64(double x);
double pow_f64(double x, double y);
double log2_f64(double x);
double expm1_f64(double x);
double sinh_f64(double x);
double cosh_f64(double x);
double tanh_f64(double x);
// math.atan's kernel: the C library's, which every caller of math.atan and
// every native loop standing in for it share.
double atan_f64(double x);
} // namespace pymath

namespace num {
double log10_f64(double x);
} // namespace num

namespace expr {
double log1p(double x);
} // namespace expr
