// Comparisons run on every < and <= of every procedure, so the Int and Float
// paths must stay a step count and one machine comparison; the exact paths
// and the sort are measured for scale.

#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/sequence.hpp"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

// Times comparison operators, an exact ratio's conversion to double and the sort on operands built
// before the timed loop, so an iteration measures the call and not the construction. DoNotOptimize
// keeps each result alive, because the operands stay the same and an unused result could be
// dropped.
void BM_OpLtInt(benchmark::State& state) {
    py::Value a = py::Value::integer(3), b = py::Value::integer(5);
    for (auto _ : state) benchmark::DoNotOptimize(py::op_lt(a, b));
}
BENCHMARK(BM_OpLtInt);

void BM_OpLeIntFloat(benchmark::State& state) {
    py::Value a = py::Value::integer(3), b = py::Value::real(5.5);
    for (auto _ : state) benchmark::DoNotOptimize(py::op_le(a, b));
}
BENCHMARK(BM_OpLeIntFloat);

void BM_OpEqFloat(benchmark::State& state) {
    py::Value a = py::Value::real(0.25), b = py::Value::real(0.25);
    for (auto _ : state) benchmark::DoNotOptimize(py::op_eq(a, b));
}
BENCHMARK(BM_OpEqFloat);

void BM_OpLtFractionFloat(benchmark::State& state) {
    py::Value a = py::new_fraction(mpq_class(1, 3)), b = py::Value::real(0.3);
    for (auto _ : state) benchmark::DoNotOptimize(py::op_lt(a, b));
}
BENCHMARK(BM_OpLtFractionFloat);

void BM_RatioToF64(benchmark::State& state) {
    mpq_class q(mpz_class("123456789012345678901234567890"), mpz_class("987654321098765432109"));
    // The constructor from two integers does not reduce the fraction, and GMP's rational functions
    // expect lowest terms with a positive denominator. The quotient is about 1.25e8, well inside
    // the range of a double.
    q.canonicalize();
    for (auto _ : state) benchmark::DoNotOptimize(py::ratio_to_f64(q));
}
BENCHMARK(BM_RatioToF64);

void BM_SortedFloats(benchmark::State& state) {
    // The fixed seed gives the same items on every run, so timings of one size can be compared
    // between builds.
    std::mt19937 rng(1);
    std::uniform_real_distribution<double> dist(-1e6, 1e6);
    std::vector<py::Value> items;
    for (std::int64_t i = 0; i < state.range(0); ++i) items.push_back(py::Value::real(dist(rng)));
    py::Value list = py::new_list(items);
    for (auto _ : state) benchmark::DoNotOptimize(py::builtin_sorted(list));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SortedFloats)->Arg(16)->Arg(1000)->Arg(100000);

} // namespace
