#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {

struct Timer {
    [[nodiscard]] bool isEndless() const { return timing.repeats < 0; }

    Timers* set = nullptr; ///< Null once it has ended.
    TimerKey key;
    Timers::Callback callback;
    Timing timing;
    double waited = 0;
    double sinceCall = 0;
};

namespace {

/// Frame times are rounded, so that thirty thirtieths may fall just short of a second.
constexpr double tolerance = 1e-4;

bool becomesDue(Timer& timer, float seconds) {
    timer.waited += seconds;
    timer.sinceCall += seconds;
    const double interval = timer.timing.interval;
    const double wait = timer.timing.delay > 0 ? timer.timing.delay : interval;
    if (timer.waited + tolerance < wait)
        return false;
    // The remainder is kept so that the pace does not drift; whole intervals that were missed are dropped.
    timer.waited = interval > 0 ? std::fmod(timer.waited + tolerance - wait, interval) - tolerance : 0;
    timer.timing.delay = 0;
    return true;
}

} // namespace

Timers::~Timers() {
    unscheduleAll();
}

void Timers::schedule(TimerKey key, Callback callback, Timing timing) {
    if (!callback)
        return;
    const auto timer = std::make_shared<Timer>(Timer{this, std::move(key), std::move(callback), timing});
    for (const auto& old : _timers) {
        if (old->key.matches(timer->key) && old->isEndless() && timer->isEndless() && timing.delay <= 0)
            timer->waited = old->waited;
    }
    unschedule(timer->key);
    _timers.push_back(timer);
    Scheduler::shared()._added.push_back(timer);
}

void Timers::unschedule(const TimerKey& key) {
    const auto found = std::ranges::find_if(_timers, [&](const auto& timer) { return timer->key.matches(key); });
    if (found == _timers.end())
        return;
    (*found)->set = nullptr;
    _timers.erase(found);
}

void Timers::unscheduleAll() {
    for (const auto& timer : std::exchange(_timers, {}))
        timer->set = nullptr;
}

bool Timers::isScheduled(const TimerKey& key) const {
    return std::ranges::any_of(_timers, [&](const auto& timer) { return timer->key.matches(key); });
}

Scheduler& Scheduler::shared() {
    static auto* instance = new Scheduler();
    return *instance;
}

void Scheduler::update(float seconds) {
    std::ranges::move(std::exchange(_added, {}), std::back_inserter(_timers));
    // A copy, because a callback may end every timer. It also puts off the destruction of what callbacks hold.
    const auto timers = _timers;
    for (const auto& timer : timers) {
        if (!timer->set || timer->set->_paused || !becomesDue(*timer, seconds))
            continue;
        const auto owner = keepAlive(timer->set->_owner);
        // The last call finds its timer gone already, and so can schedule it anew.
        if (!timer->isEndless() && timer->timing.repeats-- == 0)
            std::erase(std::exchange(timer->set, nullptr)->_timers, timer);
        timer->callback(static_cast<float>(std::exchange(timer->sinceCall, 0)));
    }
    std::erase_if(_timers, [](const auto& timer) { return !timer->set; });
}

void Scheduler::unscheduleAll() {
    for (const auto& timers : {std::exchange(_timers, {}), std::exchange(_added, {})}) {
        for (const auto& timer : timers) {
            if (timer->set)
                timer->set->unscheduleAll();
        }
    }
}

} // namespace engine
