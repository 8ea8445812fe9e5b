#include "olv/desktop/app/selftest.hpp"

#include "olv/ask/ask.hpp"
#include "olv/desktop/compute.hpp"
#include "olv/desktop/data.hpp"
#include "olv/desktop/math.hpp"
#include "olv/desktop/app/math_paint.hpp"
#include "olv/desktop/app/style.hpp"
#include "olv/desktop/product.hpp"
#include "olv/desktop/rasterise.hpp"
#include "olv/desktop/search.hpp"

#include <algorithm>

#include <imgui.h>
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <functional>
#include <iterator>
#include <iostream>
#include <mutex>
#include <ostream>
#include <thread>

namespace selftest {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t worker_stack_bytes = 64u * 1024u * 1024u;
constexpr std::size_t listed_not_answered = 40;
constexpr std::size_t listed_not_drawn = 40;
constexpr std::size_t listed_formula_failures = 20;
constexpr double equation_size = 21.0;
constexpr double condition_size = 15.5;
// The figures are drawn at their document's own size: the self-test checks
// what a user would get at the plain scale.
constexpr float figure_scale = 1.0f;

double ms_between(Clock::time_point start, Clock::time_point end) {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count();
    const double seconds = static_cast<double>(ns / 1'000'000'000) + static_cast<double>(ns % 1'000'000'000) / 1e9;
    return seconds * 1000.0;
}

double ms_since(Clock::time_point start) { return ms_between(start, Clock::now()); }

std::string pad_left(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

std::string pad_right(std::string text, std::size_t width) {
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

constexpr std::string_view question_model = "chemical_engineering";

// The example questions read by the question reader, and how many of them
// it read as their own capability, first or among the top six.
struct AskCounts {
    std::uint64_t asked = 0;
    std::uint64_t read_as_own = 0;
    std::uint64_t own_in_top6 = 0;

    void add(const AskCounts& other) {
        asked += other.asked;
        read_as_own += other.read_as_own;
        own_in_top6 += other.own_in_top6;
    }
};

// One capability's worked example, the unit of work a thread takes: a slow
// capability no longer holds back the rest of its model, and one model still
// spreads over every thread.
struct Job {
    std::size_t model = 0;
    std::string key;
    std::string label;
    bool first_of_model = false; // the worker that takes it says the model starts
};

// What one job found; folded into its model's result in job order, so the
// report does not depend on which thread ran what.
struct JobResult {
    ModelResult found; // counts of this one capability but its figures'
    // Its figures as planned, and for each whether it was drawn into an
    // image; every figure is drawn by one thread, the elements written apart.
    std::vector<compute::RenderedFigure> figures;
    std::vector<char> drawn;
    std::vector<double> draw_ms;
    std::vector<char> draw_crashed;
    double ms = 0.0; // computing and planning
    // When the job was taken and when its last figure was drawn: a model's
    // time is the wall time from its first job's start to its last job's end.
    Clock::time_point started{};
    Clock::time_point ended{};
    AskCounts asked; // its example question, for the question model
};

// What the workers share.
struct Shared {
    std::vector<Job> jobs;
    std::vector<JobResult> results; // one per job, each written by one thread
    std::atomic<std::size_t> next_job{0};
    bool verbose = false;
    std::mutex log_mutex;
    const std::function<search::AskOutcome(std::string_view)>* ask = nullptr;
    // The first fault met while reading a question. The questions have no
    // guard of their own: such a fault stops the whole self-test once the
    // workers have ended, as a fault of the calling thread would.
    std::mutex question_fault_mutex;
    std::exception_ptr question_fault;
};

void log_fault(Shared& shared, const std::string& label, const char* what) {
    if (!shared.verbose) return;
    std::lock_guard lock(shared.log_mutex);
    std::cerr << label << ": " << what << "\n";
}

// One capability's worked example: form, computation, figures planned.
void run_capability(const lib::ModelRegistration& registration, const std::string& key, const std::string& label,
                    JobResult& out) {
    ModelResult& result = out.found;
    std::optional<data::Form> form = data::form_for(key);
    if (!form) {
        result.not_answered.push_back(label + ": not in the model's data");
        return;
    }
    compute::ComputeResult computed = compute::compute(registration, *form);
    std::vector<compute::RenderedFigure> figures;
    if (computed.solved) figures = compute::planned_figures(registration.model, computed.request);

    if (computed.solved) {
        ++result.solved;
        if (computed.explanation) ++result.explained;
    } else {
        result.not_answered.push_back(label + ": " + computed.outcome + " " + computed.message);
    }
    out.drawn.assign(figures.size(), 0);
    out.draw_ms.assign(figures.size(), 0.0);
    out.draw_crashed.assign(figures.size(), 0);
    out.figures = std::move(figures);
}

// The capability's example question read by the question reader: whether
// it is read as this capability, first or among the alternatives.
AskCounts ask_own_question(const std::function<search::AskOutcome(std::string_view)>& ask, std::size_t model,
                           const std::string& key) {
    AskCounts counts;
    const data::ModelDoc& doc = data::model_doc(model);
    const auto cap = doc.caps.find(key);
    if (cap == doc.caps.end() || cap->second.question.empty()) return counts;
    ++counts.asked;
    const search::AskOutcome outcome = ask(cap->second.question);
    const auto* reply = std::get_if<search::AskReply>(&outcome);
    if (!reply) return counts;
    auto is_own = [&](const search::CapabilityHit& hit) { return hit.model_id == question_model && hit.key == key; };
    if (is_own(reply->hit)) {
        ++counts.read_as_own;
        ++counts.own_in_top6;
    } else if (std::any_of(reply->alternatives.begin(), reply->alternatives.end(), is_own)) {
        ++counts.own_in_top6;
    }
    return counts;
}

// Computes and plans one job.
void plan(Shared& shared, std::size_t index) {
    const Job& job = shared.jobs[index];
    JobResult& out = shared.results[index];
    const auto start = Clock::now();
    out.started = start;
    try {
        run_capability(*data::registrations()[job.model], job.key, job.label, out);
    } catch (const std::exception& fault) {
        log_fault(shared, job.label, fault.what());
        out.found.crashed.push_back(job.label);
        out.figures.clear();
    } catch (...) {
        log_fault(shared, job.label, "unknown fault");
        out.found.crashed.push_back(job.label);
        out.figures.clear();
    }
    out.ms = ms_since(start);
}

// Draws one planned figure of a job.
void draw(Shared& shared, std::size_t job, std::size_t index) {
    JobResult& out = shared.results[job];
    const compute::RenderedFigure& figure = out.figures[index];
    const auto start = Clock::now();
    try {
        // The image itself is not kept: the check is that there is one.
        out.drawn[index] = rasterise::render_svg(figure.svg, false, figure_scale).has_value();
    } catch (const std::exception& fault) {
        log_fault(shared, shared.jobs[job].label + "#" + figure.slug, fault.what());
        out.draw_crashed[index] = 1;
    } catch (...) {
        log_fault(shared, shared.jobs[job].label + "#" + figure.slug, "unknown fault");
        out.draw_crashed[index] = 1;
    }
    out.draw_ms[index] = ms_since(start);
}

// Reads the job's example question when its model is the question model.
// Not part of the capability's time. A fault here is kept for the calling
// thread, which stops the self-test with it.
void read_question(Shared& shared, std::size_t index) {
    const Job& job = shared.jobs[index];
    if (data::registrations()[job.model]->id != question_model) return;
    try {
        shared.results[index].asked = ask_own_question(*shared.ask, job.model, job.key);
    } catch (...) {
        std::lock_guard lock(shared.question_fault_mutex);
        if (!shared.question_fault) shared.question_fault = std::current_exception();
    }
}

// Each worker takes the next capability, computes and plans it, draws its
// figures and reads its example question; drawings run side by side, so no
// worker waits for another.
void worker(Shared& shared) {
    for (;;) {
        const std::size_t index = shared.next_job.fetch_add(1);
        if (index >= shared.jobs.size()) return;
        const Job& job = shared.jobs[index];
        if (job.first_of_model && shared.verbose) {
            std::lock_guard lock(shared.log_mutex);
            std::cerr << "start " << data::registrations()[job.model]->id << "\n";
        }
        plan(shared, index);
        for (std::size_t f = 0; f < shared.results[index].figures.size(); ++f) draw(shared, index, f);
        shared.results[index].ended = Clock::now();
        read_question(shared, index);
    }
}

// Every capability of every registered model, in catalogue order. Every
// model has a record, an empty one when the catalogue has no entry for it.
std::vector<Job> all_jobs(std::vector<ModelResult>& per_model) {
    const auto models = data::registrations();
    std::vector<Job> jobs;
    for (std::size_t m = 0; m < models.size(); ++m) {
        const lib::ModelRegistration& registration = *models[m];
        ModelResult result;
        result.model = m;
        per_model.push_back(std::move(result));
        const data::IndexModel* entry = data::catalogue_entry(registration.id);
        if (!entry) continue;
        const std::size_t first = jobs.size();
        for (const data::IndexTopic& topic : entry->topics)
            for (const auto& triple : topic.caps)
                jobs.push_back({m, triple[0], std::string(registration.id) + "/" + triple[0]});
        if (first < jobs.size()) jobs[first].first_of_model = true;
    }
    return jobs;
}

void append(std::vector<std::string>& to, std::vector<std::string>& from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

// Threads with the stack every computation thread of the desktop gets,
// joined before this object goes away.
class ScopedThreads {
public:
    ~ScopedThreads() { join(); }

    void spawn(std::function<void()> body) {
        auto* task = new Task{std::move(body), nullptr};
        pthread_attr_t attr;
        pthread_attr_init(&attr);
        pthread_attr_setstacksize(&attr, worker_stack_bytes);
        pthread_t thread;
        const int error = pthread_create(&thread, &attr, &ScopedThreads::trampoline, task);
        pthread_attr_destroy(&attr);
        if (error != 0) {
            delete task;
            throw lib::FatalError("a self-test thread starts");
        }
        threads_.push_back({thread, task});
    }

    // Waits for every thread; true when one of them ended by an escaped fault.
    bool join() {
        bool faulted = false;
        for (auto& [thread, task] : threads_) {
            pthread_join(thread, nullptr);
            faulted = faulted || task->fault != nullptr;
            delete task;
        }
        threads_.clear();
        return faulted;
    }

private:
    struct Task {
        std::function<void()> body;
        std::exception_ptr fault;
    };
    static void* trampoline(void* raw) {
        auto* task = static_cast<Task*>(raw);
        try {
            task->body();
        } catch (...) {
            task->fault = std::current_exception();
        }
        return nullptr;
    }
    std::vector<std::pair<pthread_t, Task*>> threads_;
};

// A GUI context of our own with the program's fonts, inside one frame, for
// as long as it lives; the context that was current before comes back.
class GuiFrame {
public:
    GuiFrame() : previous_(ImGui::GetCurrentContext()) {
        context_ = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
        io.DisplaySize = ImVec2(1320.0f, 860.0f);
        io.DeltaTime = 1.0f / 60.0f;
        app::install_fonts(gui_);
        ImGui::NewFrame();
    }
    ~GuiFrame() {
        ImGui::EndFrame();
        ImGui::DestroyContext(context_);
        ImGui::SetCurrentContext(previous_);
    }
    GuiFrame(const GuiFrame&) = delete;
    GuiFrame& operator=(const GuiFrame&) = delete;

private:
    app::NoShell shell_;
    app::Context gui_{shell_, [] {}};
    ImGuiContext* previous_ = nullptr;
    ImGuiContext* context_ = nullptr;
};

std::string percent(std::uint64_t count, std::uint64_t of, int decimals) {
    const double divisor = of == 0 ? 1.0 : static_cast<double>(of);
    return fixed(static_cast<double>(count) * 100.0 / divisor, decimals);
}

struct MathCounts {
    std::uint64_t formulas = 0;
    std::uint64_t typeset = 0;
    std::uint64_t conditions = 0;
    std::uint64_t conditions_typeset = 0;
    std::vector<std::string> failures;
};

// Every formula of the one model typeset. The fonts exist once a frame of a
// GUI context has begun, so the formulas are typeset inside one frame of a
// context of our own, with no window and empty input.
MathCounts typeset_formulas() {
    MathCounts counts;
    GuiFrame frame;
    const math::GuiFonts fonts;
    const double scale = app::ui_scale();
    const data::IndexModel* entry = data::catalogue_entry(question_model);
    const auto index = data::registration_index(question_model);
    if (!entry || !index) return counts;
    for (const auto& [key, cap] : data::model_doc(*index).caps) {
        if (!cap.eq.empty() || cap.math) ++counts.formulas;
        if (cap.math) {
            TypesetCheck check = typeset_formula(fonts, *cap.math, equation_size * scale);
            if (check.typeset) ++counts.typeset;
            else counts.failures.push_back(entry->id + "/" + key + ": " + check.error);
        }
        counts.conditions += cap.conditions.size();
        for (const auto& tree : cap.cond_math) {
            if (!tree) continue;
            TypesetCheck check = typeset_formula(fonts, *tree, condition_size * scale);
            if (check.typeset) ++counts.conditions_typeset;
            else counts.failures.push_back(entry->id + "/" + key + " (condition): " + check.error);
        }
    }
    return counts;
}

} // namespace

TypesetCheck typeset_formula(const math::Fonts& fonts, const json::Value& tree, double size) {
    auto extent = math::typeset(fonts, tree, static_cast<float>(size));
    if (!extent) return {false, std::move(extent.error())};
    return {true, {}};
}

unsigned worker_count(unsigned processors) {
    if (processors == 0) return 2;
    return processors < 8 ? processors : 8;
}

std::string fixed(double value, int decimals) {
    char buffer[400];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

int run(std::ostream& out, const Options& options) {
    const auto start = Clock::now();
    const auto models = data::registrations();
    out << program::product_title() << " " << program::product_version << " self-test: " << models.size()
        << " models\n";

    Shared shared;
    shared.verbose = options.verbose ? *options.verbose : std::getenv("OLVANE_SELFTEST_VERBOSE") != nullptr;
    std::vector<ModelResult> results;
    shared.jobs = all_jobs(results);
    shared.results.resize(shared.jobs.size());
    const std::function<search::AskOutcome(std::string_view)> ask =
        options.ask ? options.ask : [](std::string_view question) { return search::ask(question); };
    shared.ask = &ask;

    // The capabilities run on the workers; meanwhile this thread sets the
    // rasteriser up (a worker that reaches its first figure sooner waits for
    // it), then typesets the formulas, which need none of the workers'
    // results.
    const unsigned processors = options.processors ? *options.processors : ::workers::usable_processors();
    const unsigned workers = worker_count(processors);
    MathCounts typeset;
    {
        ScopedThreads threads;
        for (unsigned i = 0; i < workers; ++i) threads.spawn([&shared] { worker(shared); });
        rasterise::init_rasteriser();
        typeset = typeset_formulas();
        if (threads.join()) throw lib::FatalError("a scoped thread panicked");
    }
    if (shared.question_fault) std::rethrow_exception(shared.question_fault);
    AskCounts asked;
    for (const JobResult& done : shared.results) asked.add(done.asked);
    // A model's time is its wall time: from the start of its first job to
    // the end of its last, whichever threads ran them.
    std::vector<std::pair<Clock::time_point, Clock::time_point>> model_span(models.size());
    for (std::size_t j = 0; j < shared.jobs.size(); ++j) {
        const Job& job = shared.jobs[j];
        JobResult& done = shared.results[j];
        ModelResult& found = done.found;
        double ms = done.ms;
        for (const double draw_ms : done.draw_ms) ms += draw_ms;
        if (std::find(done.draw_crashed.begin(), done.draw_crashed.end(), 1) != done.draw_crashed.end()) {
            // A fault while drawing counts as the capability's own.
            found = ModelResult{};
            found.crashed.push_back(job.label);
        } else {
            if (!done.figures.empty()) ++found.capabilities_with_figures;
            found.figures += done.figures.size();
            for (std::size_t f = 0; f < done.figures.size(); ++f)
                if (!done.drawn[f]) found.figures_not_drawn.push_back(job.label + "#" + done.figures[f].slug);
        }
        auto model =
            std::find_if(results.begin(), results.end(), [&](const ModelResult& r) { return r.model == job.model; });
        ++model->capabilities;
        model->solved += found.solved;
        model->explained += found.explained;
        model->figures += found.figures;
        model->capabilities_with_figures += found.capabilities_with_figures;
        append(model->not_answered, found.not_answered);
        append(model->crashed, found.crashed);
        append(model->figures_not_drawn, found.figures_not_drawn);
        auto& [first_start, last_end] = model_span[job.model];
        if (first_start == Clock::time_point{} || done.started < first_start) first_start = done.started;
        if (done.ended > last_end) last_end = done.ended;
        model->ms = ms_between(first_start, last_end);
        if (ms > model->slowest_ms) {
            model->slowest_ms = ms;
            model->slowest = job.label;
        }
    }

    out << pad_left("model", 26) << " " << pad_right("caps", 5) << " " << pad_right("solved", 7) << " "
        << pad_right("figures", 8) << " " << pad_right("explain", 8) << " " << pad_right("ms", 9) << "\n";
    ModelResult total;
    for (const ModelResult& r : results) {
        out << pad_left(std::string(models[r.model]->id), 26) << " " << pad_right(std::to_string(r.capabilities), 5)
            << " " << pad_right(std::to_string(r.solved), 7) << " " << pad_right(std::to_string(r.figures), 8) << " "
            << pad_right(std::to_string(r.explained), 8) << " " << pad_right(fixed(r.ms, 0), 9) << "\n";
        total.capabilities += r.capabilities;
        total.solved += r.solved;
        total.figures += r.figures;
        total.capabilities_with_figures += r.capabilities_with_figures;
        total.explained += r.explained;
        total.not_answered.insert(total.not_answered.end(), r.not_answered.begin(), r.not_answered.end());
        total.crashed.insert(total.crashed.end(), r.crashed.begin(), r.crashed.end());
        total.figures_not_drawn.insert(total.figures_not_drawn.end(), r.figures_not_drawn.begin(),
                                       r.figures_not_drawn.end());
        if (r.slowest_ms > total.slowest_ms) {
            total.slowest_ms = r.slowest_ms;
            total.slowest = r.slowest;
        }
    }
    for (std::size_t i = 0; i < total.not_answered.size() && i < listed_not_answered; ++i)
        out << "  not answered: " << total.not_answered[i] << "\n";
    for (const std::string& label : total.crashed) out << "  crashed: " << label << "\n";
    for (std::size_t i = 0; i < total.figures_not_drawn.size() && i < listed_not_drawn; ++i)
        out << "  figure not drawn: " << total.figures_not_drawn[i] << "\n";

    out << "ASK example_questions=" << asked.asked << " read_as_own_capability=" << asked.read_as_own << " ("
        << percent(asked.read_as_own, asked.asked, 1) << "%) own_in_top6=" << asked.own_in_top6 << " ("
        << percent(asked.own_in_top6, asked.asked, 1) << "%)\n";

    const std::vector<std::string>& formula_failures = typeset.failures;
    for (std::size_t i = 0; i < formula_failures.size() && i < listed_formula_failures; ++i)
        out << "  formula not typeset: " << formula_failures[i] << "\n";
    out << "MATH formulas=" << typeset.formulas << " typeset=" << typeset.typeset << " ("
        << percent(typeset.typeset, typeset.formulas, 2) << "%) shown_as_text=" << typeset.formulas - typeset.typeset
        << " conditions=" << typeset.conditions << " conditions_with_typeset_math=" << typeset.conditions_typeset
        << " failed=" << formula_failures.size() << "\n";

    const bool pass = total.solved == total.capabilities && total.crashed.empty() && total.figures_not_drawn.empty() &&
        formula_failures.empty();
    out << "SUMMARY models=" << models.size() << " capabilities=" << total.capabilities << " solved=" << total.solved
        << " not_answered=" << total.not_answered.size() << " crashed=" << total.crashed.size()
        << " figures=" << total.figures << " (capabilities with figures " << total.capabilities_with_figures
        << ") figures_not_drawn=" << total.figures_not_drawn.size() << " explained=" << total.explained
        << " slowest=" << fixed(total.slowest_ms, 0) << "ms (" << total.slowest
        << ") total=" << fixed(ms_since(start) / 1000.0, 1) << "s threads=" << workers << " => "
        << (pass ? "PASS" : "FAIL") << "\n";
    out.flush();
    return pass ? 0 : 1;
}

int run() { return run(std::cout); }

} // namespace selftest
