// Arithmetic on small numbers is the inner loop of every procedure: Int and
// Float operations must stay in machine arithmetic plus one step count.
#include "olv/runtime/py/builtins.hpp"
#include "olv/runtime/py/ops.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Times single additions and multiplications and two ways of summing a thousand Floats, with
// operands and lists built before the loop.
void BM_AddInts(benchmark::State& state) {
    py::Value a = py::Value::integer(123456789), b = py::Value::integer(987654321);
    for (auto _ : state) benchmark::DoNotOptimize(py::op_add(a, b));
}
BENCHMARK(BM_AddInts);

void BM_MulFloats(benchmark::State& state) {
    py::Value a = py::Value::real(1.5), b = py::Value::real(2.25);
    for (auto _ : state) benchmark::DoNotOptimize(py::op_mul(a, b));
}
BENCHMARK(BM_MulFloats);

void BM_AddIntOverflowingToBigInt(benchmark::State& state) {
    // The sum is 2^63, one more than a signed 64-bit integer holds, so every iteration takes the
    // overflow path.
    py::Value a = py::Value::integer(INT64_MAX), b = py::Value::integer(1);
    for (auto _ : state) benchmark::DoNotOptimize(py::op_add(a, b));
}
BENCHMARK(BM_AddIntOverflowingToBigInt);

void BM_SumFloats(benchmark::State& state) {
    std::vector<py::Value> items;
    for (int i = 0; i < 1000; ++i) items.push_back(py::Value::real(0.1 * i));
    py::Value list = py::new_list(items);
    for (auto _ : state) benchmark::DoNotOptimize(py::builtin_sum(list));
}
BENCHMARK(BM_SumFloats);

void BM_Fsum(benchmark::State& state) {
    std::vector<py::Value> items;
    // Odd places hold huge terms and even places small negative ones: i = 1 gives 5e15 and i = 2
    // gives -0.2. Doubles near 5e15 are 1 apart, so a plain running sum would round the -0.2 away.
    for (int i = 0; i < 1000; ++i) items.push_back(py::Value::real(i % 2 ? 1e16 / (i + 1) : -0.1 * i));
    py::Value list = py::new_list(items);
    for (auto _ : state) benchmark::DoNotOptimize(py::fsum(list));
}
BENCHMARK(BM_Fsum);

} // namespace
