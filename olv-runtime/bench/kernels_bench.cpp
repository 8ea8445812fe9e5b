// Each double kernel against the C library's function of the same name, on
// the same pre-generated arguments; compare the per-call times pairwise.
#include "olv/runtime/pymath/kernels.hpp"
#include "olv/runtime/pymath/special.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// Runs each kernel and its C library counterpart through the same two loops, which fill their
// argument tables from fixed seeds before timing starts and then cycle through them. The two sides
// of a pair are registered with equal ranges, so they see identical arguments. The small wrappers
// give overloaded or optional-valued functions the plain double signatures that the loops take.
constexpr std::size_t argument_count = 4096;

std::vector<double> uniform_arguments(double lo, double hi, std::uint64_t seed) {
    std::mt19937_64 rng(seed);
    std::vector<double> xs(argument_count);
    // The shift keeps the top 53 bits, as many as a double holds, so the product with 2^-53 is an
    // exact fraction in [0, 1). With lo = -5 and hi = 5 a fraction of 0.75 gives 2.5.
    for (double& x : xs) x = lo + (hi - lo) * (static_cast<double>(rng() >> 11) * 0x1p-53);
    return xs;
}

// Both sides are called through a function pointer, so the call costs the
// same and the ratio compares the kernels alone.
void run_unary(benchmark::State& state, double (*f)(double), double lo, double hi) {
    std::vector<double> xs = uniform_arguments(lo, hi, 1);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f(xs[i]));
        i = (i + 1) % argument_count;
    }
}

void run_binary(benchmark::State& state, double (*f)(double, double)) {
    // A positive base keeps pow real for fractional exponents, and the extremes stay finite:
    // 100^50 and 0.01^-50 are both 1e100. The second table needs its own seed, since with the same
    // one y would be a linear function of x.
    std::vector<double> xs = uniform_arguments(0.01, 100.0, 2);
    std::vector<double> ys = uniform_arguments(-50.0, 50.0, 3);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f(xs[i], ys[i]));
        i = (i + 1) % argument_count;
    }
}

double libm_exp(double x) { return std::exp(x); }
double libm_log(double x) { return std::log(x); }
double libm_log2(double x) { return std::log2(x); }
double libm_log10(double x) { return std::log10(x); }
double libm_log1p(double x) { return std::log1p(x); }
double libm_expm1(double x) { return std::expm1(x); }
double libm_sinh(double x) { return std::sinh(x); }
double libm_cosh(double x) { return std::cosh(x); }
double libm_tanh(double x) { return std::tanh(x); }
double libm_pow(double x, double y) { return std::pow(x, y); }
double libm_tgamma(double x) { return std::tgamma(x); }
double libm_lgamma(double x) { return std::lgamma(x); }
double libm_hypot(double x, double y) { return std::hypot(x, y); }
// The kernel's result can be empty, so value_or turns it into the plain double that run_unary's
// function pointer returns.
double our_gamma(double x) { return pymath::gamma(x).value_or(0.0); }
double our_lgamma(double x) { return pymath::lgamma(x).value_or(0.0); }

} // namespace

// The bounds keep results finite and normal: exp(700) is about 1e304, and overflow starts just
// above 709.7.
BENCHMARK_CAPTURE(run_unary, exp_ours, pymath::exp_f64, -700.0, 700.0);
BENCHMARK_CAPTURE(run_unary, exp_libm, libm_exp, -700.0, 700.0);
// The draw is linear, not logarithmic, so about 99 in 100 arguments lie above 1e298.
BENCHMARK_CAPTURE(run_unary, log_ours, pymath::log_f64, 1e-300, 1e300);
BENCHMARK_CAPTURE(run_unary, log_libm, libm_log, 1e-300, 1e300);
// The logarithm crosses zero here, running from about -0.051 to 0.049, a region the wide range
// above practically never hits.
BENCHMARK_CAPTURE(run_unary, log_near1_ours, pymath::log_f64, 0.95, 1.05);
BENCHMARK_CAPTURE(run_unary, log_near1_libm, libm_log, 0.95, 1.05);
BENCHMARK_CAPTURE(run_unary, log2_ours, pymath::log2_f64, 1e-300, 1e300);
BENCHMARK_CAPTURE(run_unary, log2_libm, libm_log2, 1e-300, 1e300);
BENCHMARK_CAPTURE(run_unary, log10_ours, num::log10_f64, 1e-300, 1e300);
BENCHMARK_CAPTURE(run_unary, log10_libm, libm_log10, 1e-300, 1e300);
// The lower bound stays above -1, where log1p has its pole.
BENCHMARK_CAPTURE(run_unary, log1p_ours, expr::log1p, -0.9, 10.0);
BENCHMARK_CAPTURE(run_unary, log1p_libm, libm_log1p, -0.9, 10.0);
BENCHMARK_CAPTURE(run_unary, expm1_ours, pymath::expm1_f64, -5.0, 5.0);
BENCHMARK_CAPTURE(run_unary, expm1_libm, libm_expm1, -5.0, 5.0);
BENCHMARK_CAPTURE(run_unary, sinh_ours, pymath::sinh_f64, -30.0, 30.0);
BENCHMARK_CAPTURE(run_unary, sinh_libm, libm_sinh, -30.0, 30.0);
BENCHMARK_CAPTURE(run_unary, cosh_ours, pymath::cosh_f64, -30.0, 30.0);
BENCHMARK_CAPTURE(run_unary, cosh_libm, libm_cosh, -30.0, 30.0);
BENCHMARK_CAPTURE(run_unary, tanh_ours, pymath::tanh_f64, -5.0, 5.0);
BENCHMARK_CAPTURE(run_unary, tanh_libm, libm_tanh, -5.0, 5.0);
BENCHMARK_CAPTURE(run_binary, pow_ours, pymath::pow_f64);
BENCHMARK_CAPTURE(run_binary, pow_libm, libm_pow);
// Gamma exceeds the largest double just past 171.6, so the range ends at 170.
BENCHMARK_CAPTURE(run_unary, gamma_ours, our_gamma, 0.1, 170.0);
BENCHMARK_CAPTURE(run_unary, tgamma_libm, libm_tgamma, 0.1, 170.0);
BENCHMARK_CAPTURE(run_unary, lgamma_ours, our_lgamma, 0.1, 1e6);
BENCHMARK_CAPTURE(run_unary, lgamma_libm, libm_lgamma, 0.1, 1e6);
BENCHMARK_CAPTURE(run_binary, hypot_ours, pymath::hypot_f64);
BENCHMARK_CAPTURE(run_binary, hypot_libm, libm_hypot);
