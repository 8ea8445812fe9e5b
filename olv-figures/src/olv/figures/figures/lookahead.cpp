#include "olv/figures/figures/lookahead.hpp"

#include "olv/runtime/py/value.hpp"
#include "olv/figures/workers.hpp"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>

namespace figures {

namespace {

constexpr std::uint64_t max_u64 = std::numeric_limits<std::uint64_t>::max();
// An evaluation at least this long is worth a helper's wake-up and hand-over.
constexpr std::chrono::microseconds worth_a_helper{100};

std::uint64_t sat_add(std::uint64_t a, std::uint64_t b) { return a > max_u64 - b ? max_u64 : a + b; }
std::uint64_t sat_sub(std::uint64_t a, std::uint64_t b) { return a > b ? a - b : 0; }

// The step limit `evaluate` gives its next evaluation of a measured budget:
// one and a half times the measured steps or an eighth of the allowance,
// whichever is larger, but never more than what is left, and at least 1.
std::uint64_t next_step_limit(const FigureBudget& b) {
    const std::uint64_t total = work_allowance(b);
    const std::uint64_t remaining = sat_sub(total, b.work_used);
    const std::uint64_t measured = b.measured.value_or(0);
    const std::uint64_t larger = std::max(sat_add(measured, measured / 2), total / 8);
    return std::max<std::uint64_t>(std::min(larger, remaining), 1);
}

} // namespace

struct Lookahead::Shared {
    enum class State { Waiting, Running, Ready, Taken };
    struct Entry {
        engine::InputPairs inputs;
        State state = State::Waiting;
        engine::Answer answer;
        std::uint64_t steps = 0;
        bool exceeded = false;
        bool failed = false; // the engine threw; `evaluate` meets it again
    };

    const pack::Package* package = nullptr;
    std::string key;
    std::optional<std::string> target;
    std::uint64_t step_limit = 0;
    std::mutex mutex;
    std::condition_variable ready;
    std::vector<Entry> entries; // states and results guarded by mutex
    std::size_t next = 0; // no entry before it is Waiting; guarded by mutex
    std::size_t running = 0; // guarded by mutex
    bool dropped = false; // guarded by mutex

    // A helper's job: evaluates waiting entries, in order, until none is left.
    void run_entries() {
        std::unique_lock lock(mutex);
        while (!dropped) {
            while (next < entries.size() && entries[next].state != State::Waiting) ++next;
            if (next == entries.size()) return;
            Entry& entry = entries[next++];
            entry.state = State::Running;
            ++running;
            lock.unlock();
            solve(entry);
            lock.lock();
            entry.state = State::Ready;
            --running;
            ready.notify_all();
        }
    }

    // Solves one entry under the step limit, as `evaluate` does on its
    // thread; the entry is this thread's alone while Running.
    void solve(Entry& entry) {
        py::WorkBudget& work = py::work_budget();
        const std::uint64_t s0 = work.steps;
        try {
            work.limit = sat_add(s0, step_limit);
            work.exceeded = false;
            entry.answer = engine::solve(*package, key, entry.inputs, target);
        } catch (...) {
            entry.failed = true;
        }
        work.limit = max_u64;
        entry.exceeded = work.exceeded;
        work.exceeded = false;
        entry.steps = sat_sub(work.steps, s0);
    }
};

Lookahead::Lookahead(const FigureBudget& budget, std::vector<engine::InputPairs> planned)
    : shared_(std::make_shared<Shared>()) {
    Shared& s = *shared_;
    s.package = budget.package;
    s.key = budget.key;
    s.target = budget.target;
    s.step_limit = next_step_limit(budget);
    s.entries.reserve(planned.size());
    for (engine::InputPairs& inputs : planned) {
        s.entries.emplace_back();
        s.entries.back().inputs = std::move(inputs);
    }
    may_start_ = budget.measured.has_value() && s.entries.size() >= 2 && workers::helpers_allowed();
}

void Lookahead::start_helpers() {
    may_start_ = false;
    workers::Pool& helpers = workers::helpers();
    const std::size_t jobs = std::min(shared_->entries.size(), helpers.max_threads());
    for (std::size_t i = 0; i < jobs; ++i)
        if (!helpers.submit([shared = shared_] { shared->run_entries(); })) break;
}

Lookahead::~Lookahead() {
    Shared& s = *shared_;
    std::unique_lock lock(s.mutex);
    s.dropped = true;
    s.ready.wait(lock, [&] { return s.running == 0; });
}

std::optional<engine::Answer> Lookahead::evaluate(FigureBudget& budget, const engine::InputPairs& inputs) {
    Shared& s = *shared_;
    std::unique_lock lock(s.mutex);
    auto found = std::find_if(s.entries.begin(), s.entries.end(), [&](const Shared::Entry& e) {
        return e.state != Shared::State::Taken && e.inputs == inputs;
    });
    if (found == s.entries.end()) {
        lock.unlock();
        return figures::evaluate(budget, inputs);
    }
    Shared::Entry& entry = *found;
    const bool started = entry.state != Shared::State::Waiting;
    s.ready.wait(lock, [&] { return entry.state != Shared::State::Running; });
    entry.state = Shared::State::Taken;
    lock.unlock();
    if (!started && may_start_) {
        // The first planned evaluation runs here and shows what one costs:
        // helpers are worth waking only for evaluations that take longer
        // than handing one over does.
        const auto before = std::chrono::steady_clock::now();
        std::optional<engine::Answer> answer = figures::evaluate(budget, inputs);
        if (std::chrono::steady_clock::now() - before >= worth_a_helper) start_helpers();
        else may_start_ = false;
        return answer;
    }

    // The evaluation `evaluate` would run now gets this step limit; a result
    // that stayed within it is the one it would get.
    const bool usable = started && !entry.failed && !entry.exceeded && budget.measured && !budget_spent(budget) &&
        entry.steps <= next_step_limit(budget);
    if (!usable) return figures::evaluate(budget, inputs);
    budget.exceeded = false;
    budget.refused.reset();
    budget.points = sat_add(budget.points, 1);
    budget.work_used = sat_add(budget.work_used, entry.steps);
    budget.work_total = sat_add(budget.work_total, entry.steps);
    budget.work_count = sat_add(budget.work_count, 1);
    if (entry.answer.outcome != engine::Outcome::solved) return std::nullopt;
    return std::move(entry.answer);
}

} // namespace figures
