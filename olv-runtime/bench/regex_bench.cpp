// The input readers and the expression reader run their patterns on every
// request, so a cached compile must cost a lookup, not four PCRE2 compiles,
// and one read of a short text should stay in the microseconds.

#include "olv/runtime/pyre/pyre.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr const char* dash_form =
    "\\s*([^\\s\\-–]+)\\s*[-–]\\s*([^\\s\\-–]+)(?:\\s+([-+−]?[\\d.]+(?:[eE][-+]?\\d+)?))?\\s*";

void BM_CompileCached(benchmark::State& state) {
    benchmark::DoNotOptimize(pyre::compile(dash_form));
    for (auto _ : state) benchmark::DoNotOptimize(pyre::compile(dash_form));
}
BENCHMARK(BM_CompileCached);

void BM_CompileFresh(benchmark::State& state) {
    // A new text each time, so every call translates and compiles.
    std::size_t n = 0;
    for (auto _ : state) {
        std::string pattern = std::string(dash_form) + "x{" + std::to_string(n++) + "}";
        benchmark::DoNotOptimize(pyre::compile(pattern));
    }
}
BENCHMARK(BM_CompileFresh);

void BM_FullmatchEdge(benchmark::State& state) {
    const auto& regex = pyre::compile(dash_form).value().payload<pyre::PyRegex>();
    py::Value subject = py::str(" Tank1 – Pump −2.5e3 ");
    for (auto _ : state) benchmark::DoNotOptimize(pyre::run_match(regex, "fullmatch", subject, 0));
}
BENCHMARK(BM_FullmatchEdge);

void BM_FindallFormula(benchmark::State& state) {
    const auto& regex = pyre::compile("([A-Z][a-z]?)(\\d*)").value().payload<pyre::PyRegex>();
    for (auto _ : state) benchmark::DoNotOptimize(pyre::findall(regex, "C12H22O11", 0));
}
BENCHMARK(BM_FindallFormula);

void BM_SubImplicitProduct(benchmark::State& state) {
    const auto& regex = pyre::compile("(\\d)\\s*(?![eE][-+]?\\d)([A-Za-z(])").value().payload<pyre::PyRegex>();
    py::Value repl = py::str("\\1*\\2");
    py::Value subject = py::str("2x + 3 (x+1) - 4y*2.5E-3 + 7sin(x)");
    for (auto _ : state) benchmark::DoNotOptimize(pyre::sub(regex, repl, subject));
}
BENCHMARK(BM_SubImplicitProduct);

} // namespace
