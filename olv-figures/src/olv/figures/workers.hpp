// Long-lived threads for the engine's work. A thread that starts for one
// computation and ends with it touches its stack, its allocator's heap and
// the runtime's per-thread caches fresh every time, which costs more than
// the computation itself; the threads of a pool keep all of that warm.
//
// Every thread here has the stack that any thread running the engine gets
// (deep expression trees and procedure bodies recurse).
//
// `helpers()` is the process's pool for work split side by side (the
// figures' evaluations and drawings): `run_side_by_side` hands it the parts
// of one job and the calling thread takes part, so nothing ever waits for a
// queued part. A program's own computations run on a `Pool` that it owns and
// stops before it goes away.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <pthread.h>
#include <vector>

namespace workers {

// The stack of every thread that runs the engine: 64 MiB, reserved, touched
// only as deep as a computation goes.
inline constexpr std::size_t stack_bytes = 64u * 1024u * 1024u;

// Threads started as jobs need them, at most `max_threads`, that then wait
// for the next job; jobs start in the order submitted. The thread that went
// idle last takes the next job, so that a steady stream of jobs keeps one
// thread (its stack, its heap, its caches) hot rather than taking turns on
// all of them. A job that throws ends quietly (jobs report their own
// failures). `stop` (also the destructor) drops the jobs not started, lets
// the running ones finish and joins every thread.
class Pool {
public:
    explicit Pool(std::size_t max_threads);
    ~Pool();
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    // Hands the job to an idle thread, or queues it (starting a thread when
    // none is idle and fewer than `max_threads` exist); false (the job
    // dropped) once stopped, or when no thread exists and none can start.
    bool submit(std::function<void()> job);

    void stop();

    std::size_t max_threads() const { return max_threads_; }

private:
    // An idle thread's place: the job handed to it, and its own wake-up.
    struct Idle {
        std::condition_variable wake;
        std::function<void()> job;
    };

    static void* thread_main(void* pool);
    void serve();

    const std::size_t max_threads_;
    std::mutex mutex_;
    std::deque<std::function<void()>> queue_; // jobs no thread has taken; guarded by mutex_
    std::vector<Idle*> idle_; // the last to go idle at the back; guarded by mutex_
    std::vector<pthread_t> threads_; // guarded by mutex_
    bool stopping_ = false; // guarded by mutex_
};

// The processors this process may run on (its CPU affinity mask, as taskset
// sets it); at least 1.
unsigned usable_processors();

// The process's helper pool: one thread fewer than the usable processors, at
// most 7. It is never destroyed: between jobs its threads only wait, and
// every caller waits for the parts it handed over, so nothing of a job runs
// on once its caller has returned.
Pool& helpers();

// While one lives, the work its thread splits side by side runs on that
// thread alone: `run_side_by_side` hands nothing to the helpers and the
// figures evaluate nothing ahead. For a caller whose package may not be
// solved from other threads, or that watches the order of the evaluations.
class WithoutHelpers {
public:
    WithoutHelpers();
    ~WithoutHelpers();
    WithoutHelpers(const WithoutHelpers&) = delete;
    WithoutHelpers& operator=(const WithoutHelpers&) = delete;
};

// False while a `WithoutHelpers` lives on the calling thread.
bool helpers_allowed();

// Runs part(0) ... part(count - 1) on the calling thread and the helpers side
// by side, and returns when every part has run. Parts are started in order;
// the calling thread takes every part that no helper has started, so it
// waits only for parts already running. A part must not throw.
void run_side_by_side(std::size_t count, const std::function<void(std::size_t)>& part);

} // namespace workers
