// Reading a request text that is mostly input names the capability does not
// take: the pump-head worked example followed by N extra names "x0", "x1", …
// (a million of them make a text of about 12 MB). `engine::solve_text` reads
// the whole object, as a repeated name later in the text would change what
// came before, and then refuses the first extra name; reading must be linear
// in the size of the text.
//
// `BM_PumpHeadWithExtraNames/N` times the reading and the refusal;
// `BM_PumpHeadExtraNamesText/N` the making of the text alone.
#include "olv/engine/engine.hpp"
#include "olv/model/lib.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

std::string pump_head_text(std::int64_t extra_names) {
    std::string text =
        R"({"key": "chemeng_pump_head", "inputs": {"p1": "100000 Pa", "p2": "400000 Pa", "rho": "1000 kg/m^3")";
    for (std::int64_t i = 0; i < extra_names; ++i) text += ", \"x" + std::to_string(i) + "\": 1";
    text += "}}";
    return text;
}

void BM_PumpHeadWithExtraNames(benchmark::State& state) {
    const pack::Package& package = lib::model();
    const std::string text = pump_head_text(state.range(0));
    for (auto _ : state) {
        std::string answer = engine::solve_text(package, text);
        if (answer.find(R"("message":"'x0' is not an input of )") == std::string::npos) {
            state.SkipWithError(answer.substr(0, 200).c_str());
            break;
        }
        benchmark::DoNotOptimize(answer);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_PumpHeadWithExtraNames)->RangeMultiplier(10)->Range(1'000, 1'000'000)->Unit(benchmark::kMillisecond);

void BM_PumpHeadExtraNamesText(benchmark::State& state) {
    for (auto _ : state) {
        std::string text = pump_head_text(state.range(0));
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_PumpHeadExtraNamesText)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace
