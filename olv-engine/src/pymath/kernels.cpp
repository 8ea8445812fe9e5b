// Temporary forwarding to the C library until the published algorithms land.
#include "pymath/kernels.hpp"

#include <cmath>

namespace pymath {
double exp_f64(double x) { return std::exp(x); }
double log_f64(double x) { return std::log(x); }
double pow_f64(double x, double y) { return std::pow(x, y); }
double log2_f64(double x) { return std::log2(x); }
double expm1_f64(double x) { return std::expm1(x); }
double sinh_f64(double x) { return std::sinh(x); }
double cosh_f64(double x) { return std::cosh(x); }
double tanh_f64(double x) { return std::tanh(x); }
} // namespace pymath

namespace num {
double log10_f64(double x) { return std::log10(x); }
} // namespace num

namespace expr {
double log1p(double x) { return std::log1p(x); }
} // namespace expr
