#include "olv/figures/workers.hpp"

#include <sched.h>

#include <algorithm>
#include <memory>
#include <thread>
#include <utility>

namespace workers {

Pool::Pool(std::size_t max_threads) : max_threads_(max_threads) {}

Pool::~Pool() { stop(); }

bool Pool::submit(std::function<void()> job) {
    std::unique_lock lock(mutex_);
    if (stopping_) return false;
    if (!idle_.empty()) {
        Idle* idle = idle_.back();
        idle_.pop_back();
        idle->job = std::move(job);
        idle->wake.notify_one();
        return true;
    }
    if (threads_.size() < max_threads_) {
        pthread_attr_t attributes;
        if (pthread_attr_init(&attributes) == 0) {
            pthread_attr_setstacksize(&attributes, stack_bytes);
            pthread_t thread;
            if (pthread_create(&thread, &attributes, &Pool::thread_main, this) == 0) threads_.push_back(thread);
            pthread_attr_destroy(&attributes);
        }
    }
    if (threads_.empty()) {
        lock.unlock();
        return false; // the job goes with this frame
    }
    queue_.push_back(std::move(job));
    return true;
}

void Pool::stop() {
    std::vector<pthread_t> threads;
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        dropped.swap(queue_);
        threads.swap(threads_);
        for (Idle* idle : idle_) idle->wake.notify_one();
        idle_.clear();
    }
    for (pthread_t thread : threads) pthread_join(thread, nullptr);
}

void* Pool::thread_main(void* pool) {
    static_cast<Pool*>(pool)->serve();
    return nullptr;
}

void Pool::serve() {
    Idle idle;
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        std::function<void()> job;
        if (!queue_.empty()) {
            job = std::move(queue_.front());
            queue_.pop_front();
        } else {
            idle_.push_back(&idle);
            idle.wake.wait(lock, [&] { return idle.job || stopping_; });
            if (!idle.job) return; // stopped; `stop` took it off the idle list
            job = std::move(idle.job);
            idle.job = nullptr;
        }
        lock.unlock();
        try {
            job();
        } catch (...) {
            // A job reports its own failures; the thread serves on.
        }
        job = nullptr; // what the job holds goes before the next one starts
        lock.lock();
    }
}

unsigned usable_processors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0) return static_cast<unsigned>(count);
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

Pool& helpers() {
    static Pool* const pool = new Pool(std::min(usable_processors() - 1, 7u));
    return *pool;
}

namespace {

thread_local int without_helpers = 0;

} // namespace

WithoutHelpers::WithoutHelpers() { ++without_helpers; }
WithoutHelpers::~WithoutHelpers() { --without_helpers; }

bool helpers_allowed() { return without_helpers == 0; }

namespace {

// One call of `run_side_by_side`: the parts not started yet, the parts still
// running, and the caller waiting for them. Helpers hold it by a shared
// pointer, so a helper that reaches its job after every part is done finds
// it still there, and nothing to do.
struct SideBySide {
    explicit SideBySide(std::size_t count, const std::function<void(std::size_t)>& part) : count(count), part(part) {}

    // Runs parts until none is left to start; the caller's `part` is only
    // called while the caller waits in `run_side_by_side`.
    void take_parts() {
        std::unique_lock lock(mutex);
        while (next < count) {
            const std::size_t index = next++;
            lock.unlock();
            part(index);
            lock.lock();
            if (++finished == count) done.notify_all();
        }
    }

    const std::size_t count;
    const std::function<void(std::size_t)>& part;
    std::mutex mutex;
    std::condition_variable done;
    std::size_t next = 0; // guarded by mutex
    std::size_t finished = 0; // guarded by mutex
};

} // namespace

void run_side_by_side(std::size_t count, const std::function<void(std::size_t)>& part) {
    if (count == 0) return;
    Pool& pool = helpers();
    auto shared = std::make_shared<SideBySide>(count, part);
    const std::size_t asked = helpers_allowed() ? std::min(count - 1, pool.max_threads()) : 0;
    for (std::size_t i = 0; i < asked; ++i)
        if (!pool.submit([shared] { shared->take_parts(); })) break;
    shared->take_parts();
    std::unique_lock lock(shared->mutex);
    shared->done.wait(lock, [&] { return shared->finished == count; });
}

} // namespace workers
