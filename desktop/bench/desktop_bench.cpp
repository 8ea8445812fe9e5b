// Frame and request times of the window, headless: a steady frame of the
// Home page, the frame that changes to it, a capability page showing an
// answer and four figures, the time from Compute to the drawn answer, a
// side-panel search per keystroke and a question read by the bridge. Also
// one figure drawn at the window's and at the self-test's scale, and the
// whole self-test on two workers (under `taskset -c 0,1` for two cores).
#include "../app_tests/headless.hpp"
#include "panels.hpp"
#include "search.hpp"
#include "selftest.hpp"

#include <benchmark/benchmark.h>

#include <sstream>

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

// The first figure of the absorber's worked example, drawn at a scale in
// percent: 200 as the window draws, 100 as the self-test does. On several
// threads at once each drawing has a font map of its own, so the drawings
// per second grow with the threads.
void BM_DrawFigure(benchmark::State& state) {
    const float scale = static_cast<float>(state.range(0)) / 100.0f;
    const lib::ModelRegistration& registration = *data::registrations().front();
    const compute::ComputeResult result = compute::compute(registration, *data::form_for(ABSORBER));
    const std::vector<compute::RenderedFigure> figures =
        compute::figures(registration.model, result.request, false, scale);
    if (figures.empty()) {
        state.SkipWithError("the worked example has no figure");
        return;
    }
    const std::string svg = figures.front().svg;
    for (auto _ : state) benchmark::DoNotOptimize(compute::render_svg(svg, false, scale));
}
BENCHMARK(BM_DrawFigure)->Arg(200)->Arg(100)->ThreadRange(1, 4)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The self-test on 2 and on 8 workers, after one run that loads what a fresh
// process loads once (the model, the question index, the rasteriser's fonts).
void BM_SelfTest(benchmark::State& state) {
    const unsigned processors = static_cast<unsigned>(state.range(0));
    std::ostringstream first;
    if (selftest::run(first, {.processors = processors, .verbose = false}) != 0) {
        state.SkipWithError("the self-test fails");
        return;
    }
    for (auto _ : state) {
        std::ostringstream out;
        benchmark::DoNotOptimize(selftest::run(out, {.processors = processors, .verbose = false}));
    }
}
BENCHMARK(BM_SelfTest)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
