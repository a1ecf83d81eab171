#include "Services/Purchase/StoreReports.h"

namespace {
constexpr std::chrono::milliseconds ClosingCheckInterval(100);
}

StoreReports& StoreReports::shared() {
    // Never destroyed: a worker may still be waiting here while the process exits.
    static auto* instance = new StoreReports();
    return *instance;
}

std::optional<StoreReport> StoreReports::await(Kind kind, const std::string& subject,
                                               const std::function<bool()>& call) {
    std::unique_lock lock(_mutex);
    const auto waiter = _waiters.emplace(_waiters.end(), kind, subject);
    lock.unlock();
    bool asked = false;
    try {
        asked = !engine::Workers::stopping() && call();
    } catch (...) {
        // Left behind, the waiter would take the next report of its kind from whoever waits then.
        lock.lock();
        _waiters.erase(waiter);
        throw;
    }
    lock.lock();

    if (asked && !waiter->report)
        waiter->parked.emplace();
    while (asked && !waiter->report && !engine::Workers::stopping())
        _delivered.wait_for(lock, ClosingCheckInterval);
    std::optional<StoreReport> report = std::move(waiter->report);
    _waiters.erase(waiter);
    return report;
}

void StoreReports::deliver(Kind kind, const std::string& subject, StoreReport report) {
    const std::lock_guard lock(_mutex);
    for (Waiter& waiter : _waiters) {
        if (waiter.kind == kind && waiter.subject == subject && !waiter.report) {
            waiter.report = std::move(report);
            // The worker counts as busy from here, not from whenever it wakes, so nothing seems at rest in between.
            waiter.parked.reset();
            _delivered.notify_all();
            return;
        }
    }
}
