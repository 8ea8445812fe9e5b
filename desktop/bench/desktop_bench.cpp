// Frame and request times of the window, headless: a steady frame of the
// Home page, the frame that changes to it, a capability page showing an
// answer and four figures, the time from Compute to the drawn answer, a
// side-panel search per keystroke and a question read by the bridge.
#include "../app_tests/headless.hpp"
#include "panels.hpp"
#include "search.hpp"

#include <benchmark/benchmark.h>

namespace {

constexpr const char* MODEL = "chemical_engineering";
constexpr const char* ABSORBER = "chemeng_absorber_transfer_units";

void BM_IdleFrame(benchmark::State& state) {
    headless::Frames frames;
    app::App app;
    frames.frames(app, 5);
    for (auto _ : state) frames.frame(app);
}
BENCHMARK(BM_IdleFrame);

void BM_HomeFrameAfterAPage(benchmark::State& state) {
    headless::Frames frames;
    app::App app;
    app::open_capability(app, frames.context, MODEL, ABSORBER, false);
    frames.frames(app, 3);
    for (auto _ : state) {
        state.PauseTiming();
        app::open_capability(app, frames.context, MODEL, ABSORBER, false);
        frames.frame(app);
        app.page = app::HomePage{};
        state.ResumeTiming();
        frames.frame(app);
    }
}
BENCHMARK(BM_HomeFrameAfterAPage);

void BM_CapabilityPageWithAnswerAndFourFigures(benchmark::State& state) {
    headless::Frames frames;
    app::App app;
    app::open_capability(app, frames.context, MODEL, ABSORBER, false);
    app::CapabilityPage& page = *app::capability_page(app);
    compute::ComputeResult result = compute::compute(*page.registration, page.form);
    std::vector<compute::RenderedFigure> figures =
        compute::figures(page.registration->model, result.request, true, 2.0f);
    while (!figures.empty() && figures.size() < 4) figures.push_back(figures.front());
    app.sender.send(app::Computed{app.request, std::move(result), std::move(figures), true});
    frames.frames(app, 3);
    for (auto _ : state) frames.frame(app);
    state.counters["figures"] = static_cast<double>(page.figures.size());
}
BENCHMARK(BM_CapabilityPageWithAnswerAndFourFigures);

void BM_ComputeToDrawnAnswer(benchmark::State& state) {
    headless::Frames frames;
    app::App app;
    app::open_capability(app, frames.context, MODEL, ABSORBER, false);
    frames.frames(app, 2);
    for (auto _ : state) {
        app::spawn_compute(app, frames.context);
        do frames.frame(app);
        while (app::capability_page(app)->computing);
    }
}
BENCHMARK(BM_ComputeToDrawnAnswer)->Unit(benchmark::kMillisecond);

void BM_SearchPerKeystroke(benchmark::State& state) {
    (void)search::search("energy", 1);  // warm-up: the index is built
    const char* typed[] = {"a", "ab", "abs", "abso", "absor", "absorb", "absorbe", "absorber"};
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(search::search(typed[i++ % 8], 60));
}
BENCHMARK(BM_SearchPerKeystroke);

void BM_AskWorkedExample(benchmark::State& state) {
    const std::string question = data::model_doc(0).caps.at(ABSORBER).question;
    (void)search::ask(question);
    for (auto _ : state) benchmark::DoNotOptimize(search::ask(question));
}
BENCHMARK(BM_AskWorkedExample)->Unit(benchmark::kMicrosecond);

} // namespace
