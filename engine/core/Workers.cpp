#include "engine/core/Workers.h"

#include "engine/core/Log.h"

#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {
namespace {

struct State {
    std::mutex mutex;
    std::condition_variable changed;
    std::list<std::thread> running;
    std::list<std::thread> ended;
    int parked = 0;
    std::atomic<bool> stopping = false;
};

State& state() {
    // Never destroyed: a process may exit without a shut-down while workers still run.
    static auto* instance = new State();
    return *instance;
}

void runGuarded(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        logError("A worker ended with an exception: %s", error.what());
    } catch (...) {
        logError("A worker ended with an unknown exception");
    }
}

/// Threads on this list have given up the lock for the last time, so it may be held while they are joined.
void joinEnded(State& workers) {
    for (auto& thread : workers.ended)
        thread.join();
    workers.ended.clear();
}

void changeParked(int by) {
    const std::lock_guard lock(state().mutex);
    state().parked += by;
    state().changed.notify_all();
}

} // namespace

bool Workers::start(std::function<void()> work) {
    auto& workers = state();
    const std::lock_guard lock(workers.mutex);
    if (workers.stopping)
        return false;
    joinEnded(workers);
    std::list<std::thread> fresh(1);
    fresh.front() = std::thread([&workers, self = fresh.begin(), work = std::move(work)]() mutable {
        runGuarded(std::exchange(work, nullptr));
        const std::lock_guard ending(workers.mutex);
        workers.ended.splice(workers.ended.end(), workers.running, self);
        workers.changed.notify_all();
    });
    workers.running.splice(workers.running.end(), fresh);
    return true;
}

bool Workers::stopping() {
    return state().stopping;
}

void Workers::shutDown() {
    auto& workers = state();
    std::unique_lock lock(workers.mutex);
    workers.stopping = true;
    workers.changed.wait(lock, [&] { return workers.running.empty(); });
    joinEnded(workers);
}

int Workers::running() {
    const std::lock_guard lock(state().mutex);
    return static_cast<int>(state().running.size());
}

bool Workers::waitUntilQuiet(std::chrono::milliseconds timeout, int allowed) {
    auto& workers = state();
    std::unique_lock lock(workers.mutex);
    return workers.changed.wait_for(
        lock, timeout, [&] { return static_cast<int>(workers.running.size()) - workers.parked <= allowed; });
}

Workers::Parked::Parked() {
    changeParked(1);
}

Workers::Parked::~Parked() {
    changeParked(-1);
}

} // namespace engine
