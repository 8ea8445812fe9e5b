// The worker pool: a burst gets threads up to the pool's size and queues
// beyond it, stopping joins the running jobs and drops the queued ones, a
// job that throws costs no thread; `run_side_by_side` runs every part once,
// also alone.
#include "olv/figures/workers.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace {

// A gate that jobs wait at until the test opens it.
class Gate {
public:
    void wait() {
        std::unique_lock lock(mutex_);
        open_changed_.wait(lock, [&] { return open_; });
    }
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        open_changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable open_changed_;
    bool open_ = false;
};

TEST(Pool, ABurstRunsSideBySideUpToItsSizeAndStopDropsWhatWaits) {
    std::atomic<int> started = 0, finished = 0;
    Gate gate;
    workers::Pool pool(3);
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(pool.submit([&] {
            ++started;
            gate.wait();
            ++finished;
        }));
    while (started < 3) std::this_thread::yield();
    // Three run and wait at the gate; two wait in the queue. Stopping drops
    // those two at once (a submit fails from then on) and then waits for
    // the three.
    std::thread stopper([&] { pool.stop(); });
    while (pool.submit([&] { ++started; })) std::this_thread::yield();
    gate.open();
    stopper.join();
    EXPECT_EQ(started, 3);
    EXPECT_EQ(finished, 3);
}

TEST(Pool, AJobThatThrowsLeavesItsThreadServing) {
    workers::Pool pool(1);
    ASSERT_TRUE(pool.submit([] { throw std::runtime_error("failed"); }));
    Gate done;
    ASSERT_TRUE(pool.submit([&] { done.open(); }));
    done.wait();
}

TEST(SideBySide, EveryPartRunsOnceWithOrWithoutHelpers) {
    for (bool alone : {false, true}) {
        SCOPED_TRACE(alone ? "alone" : "with helpers");
        std::optional<workers::WithoutHelpers> without;
        if (alone) without.emplace();
        std::vector<std::atomic<int>> runs(64);
        std::set<std::thread::id> threads;
        std::mutex threads_mutex;
        workers::run_side_by_side(runs.size(), [&](std::size_t i) {
            ++runs[i];
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            std::lock_guard lock(threads_mutex);
            threads.insert(std::this_thread::get_id());
        });
        for (const std::atomic<int>& n : runs) EXPECT_EQ(n, 1);
        if (alone) {
            EXPECT_EQ(threads, std::set{std::this_thread::get_id()});
        }
    }
    workers::run_side_by_side(0, [](std::size_t) { FAIL() << "no part to run"; });
}

} // namespace
