// Expression trees are evaluated many times over in root searches and
// figure sweeps: the plain and the bounded evaluation of a typical formula,
// and one trial value of a residual sum.
#include "olv/engine/expr.hpp"

#include "olv/engine/json.hpp"

#include <benchmark/benchmark.h>

namespace {

// P = n R T / (V - n b) - a n^2 / V^2 (van der Waals pressure).
constexpr const char* formula_document = R"({"+": [
  {"*": [{"s": "n"}, {"s": "R"}, {"s": "T"},
         {"^": [{"+": [{"s": "V"}, {"*": [{"n": -1}, {"s": "n"}, {"s": "b"}]}]}, {"n": -1}]}]},
  {"*": [{"n": -1}, {"s": "a"}, {"^": [{"s": "n"}, {"n": 2}]}, {"^": [{"s": "V"}, {"n": -2}]}]},
  {"f": "exp", "a": [{"*": [{"n": -1}, {"s": "T"}, {"q": [1, 1000]}]}]}
]})";

expr::ExprTree formula() { return *expr::parse_tree(*json::parse(formula_document)); }

const expr::VarValues values{{"n", 2.0}, {"R", 8.314462618}, {"T", 350.0}, {"V", 0.01}, {"a", 0.3640}, {"b", 4.267e-5}};

void BM_Eval(benchmark::State& state) {
    const expr::ExprTree tree = formula();
    for (auto _ : state) benchmark::DoNotOptimize(expr::eval(tree, values));
}
BENCHMARK(BM_Eval);

void BM_EvalBounded(benchmark::State& state) {
    const expr::ExprTree tree = formula();
    for (auto _ : state) benchmark::DoNotOptimize(expr::eval_bounded(tree, values));
}
BENCHMARK(BM_EvalBounded);

void BM_SumAt(benchmark::State& state) {
    const std::vector<expr::ExprTree> trees{formula(), formula()};
    double t = 300;
    for (auto _ : state) {
        benchmark::DoNotOptimize(expr::sum_at(trees, values, "T", t));
        t += 1e-3;
    }
}
BENCHMARK(BM_SumAt);

void BM_LambertW(benchmark::State& state) {
    double x = 0.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(expr::lambert_w(x, false));
        x += 1e-6;
    }
}
BENCHMARK(BM_LambertW);

} // namespace
