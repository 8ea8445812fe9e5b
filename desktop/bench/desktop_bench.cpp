// Frame and request times of the window, headless: a steady frame of the
// Home page, the frame that changes to it, a capability page showing an
// answer and four figures, the time from Compute to the drawn answer (for
// ordinary capabilities, the three loop-heavy ones, and every light one), a
// side-panel search per keystroke and a question read by the bridge. Also
// one figure drawn at the window's and at the self-test's scale, and the
// whole self-test on two workers (under `taskset -c 0,1` for two cores).
#include "../app_tests/headless.hpp"
#include "olv/desktop/app/panels.hpp"
#include "olv/desktop/search.hpp"
#include "olv/desktop/app/selftest.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* model_name = "chemical_engineering";
constexpr const char* absorber = "chemeng_absorber_transfer_units";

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
    app::open_capability(app, frames.context, model_name, absorber, false);
    frames.frames(app, 3);
    for (auto _ : state) {
        state.PauseTiming();
        app::open_capability(app, frames.context, model_name, absorber, false);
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
    app::open_capability(app, frames.context, model_name, absorber, false);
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

// The capabilities the time from Compute to the drawn answer is measured
// on: ordinary ones (the absorber, and the two whose figures took longest to
// draw), then the three whose figures evaluate loops many times over.
constexpr const char* computed[] = {absorber,
                                    "chemeng_adiabatic_flame_temperature",
                                    "chemeng_raoult_bubble_pressure",
                                    "chemeng_pi_loop_margins",
                                    "chemeng_closed_loop_stability",
                                    "chemeng_first_order_step_fit"};
constexpr std::size_t loop_heavy_from = 3;

bool loop_heavy(std::string_view key) {
    return std::find(std::begin(computed) + loop_heavy_from, std::end(computed), key) != std::end(computed);
}

// Ctrl+Enter to the frame that shows the answer with all its figures, in wall
// time: the worker computes, plans and draws, the page uploads the figures.
void compute_until_drawn(app::App& app, headless::Frames& frames) {
    app::spawn_compute(app, frames.context);
    do frames.frame(app);
    while (app::capability_page(app)->computing);
}

void BM_ComputeToDrawnAnswer(benchmark::State& state) {
    const char* key = computed[state.range(0)];
    headless::Frames frames;
    app::App app;
    app::open_capability(app, frames.context, model_name, key, false);
    frames.frames(app, 2);
    // A window computes many times in its life; the first few Computes of a
    // new App also warm its threads, which the time of one is not about.
    for (int i = 0; i < 3; ++i) compute_until_drawn(app, frames);
    for (auto _ : state) compute_until_drawn(app, frames);
    state.SetLabel(key);
    state.counters["figures"] = static_cast<double>(app::capability_page(app)->figures.size());
}
BENCHMARK(BM_ComputeToDrawnAnswer)
    ->DenseRange(0, std::size(computed) - 1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The same for every capability whose figures plan lightly (all but the
// three loop-heavy ones), opened one after another in one App: the slowest
// and the median of each capability's best of three.
void BM_ComputeToDrawnAnswerEveryLightCapability(benchmark::State& state) {
    std::vector<std::string> keys;
    for (const auto& [key, cap] : data::model_doc(0).caps)
        if (!loop_heavy(key)) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    headless::Frames frames;
    app::App app;
    std::vector<double> best(keys.size(), INFINITY);
    for (auto _ : state)
        for (std::size_t i = 0; i < keys.size(); ++i) {
            app::open_capability(app, frames.context, model_name, keys[i], false);
            frames.frames(app, 2);
            const auto start = std::chrono::steady_clock::now();
            compute_until_drawn(app, frames);
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            best[i] = std::min(best[i], took.count());
        }
    std::vector<double> sorted = best;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t slowest = static_cast<std::size_t>(std::max_element(best.begin(), best.end()) - best.begin());
    state.counters["slowest_ms"] = sorted.back();
    state.counters["median_ms"] = sorted[sorted.size() / 2];
    state.SetLabel("slowest: " + keys[slowest]);
}
BENCHMARK(BM_ComputeToDrawnAnswerEveryLightCapability)->Iterations(3)->UseRealTime()->Unit(benchmark::kSecond);

void BM_SearchPerKeystroke(benchmark::State& state) {
    (void)search::search("energy", 1); // warm-up: the index is built
    const char* typed[] = {"a", "ab", "abs", "abso", "absor", "absorb", "absorbe", "absorber"};
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(search::search(typed[i++ % 8], 60));
}
BENCHMARK(BM_SearchPerKeystroke);

void BM_AskWorkedExample(benchmark::State& state) {
    const std::string question = data::model_doc(0).caps.at(absorber).question;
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
    const compute::ComputeResult result = compute::compute(registration, *data::form_for(absorber));
    const std::vector<compute::RenderedFigure> figures =
        compute::figures(registration.model, result.request, false, scale);
    if (figures.empty()) {
        state.SkipWithError("the worked example has no figure");
        return;
    }
    const std::string svg = figures.front().svg;
    for (auto _ : state) benchmark::DoNotOptimize(rasterise::render_svg(svg, false, scale));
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
