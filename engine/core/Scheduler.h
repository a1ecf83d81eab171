#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

/// Tells one owner's timers apart: a name, or the member function that the timer calls.
class TimerKey final {
public:
    /// The empty key is never taken for another timer's.
    TimerKey() = default;
    TimerKey(const char* name) : _bytes(name) {}
    TimerKey(std::string name) : _bytes(std::move(name)) {}
    template <class Method>
    requires std::is_member_function_pointer_v<Method> TimerKey(Method method)
        : _bytes(reinterpret_cast<const char*>(&method), sizeof method) {}

    [[nodiscard]] bool matches(const TimerKey& other) const { return !_bytes.empty() && _bytes == other._bytes; }

private:
    std::string _bytes;
};

/// When a timer fires. However long a frame takes, it fires at most once in it.
struct Timing {
    static constexpr int forever = -1;

    [[nodiscard]] static Timing once(float delay) { return {0, 0, delay}; }

    float interval = 0;    ///< 0 is every frame.
    int repeats = forever; ///< Calls after the first one.
    float delay = 0;       ///< Before the first call; one interval when 0.
};

struct Timer;

/// The timers of one owner, which end with it. Every node has a set; anything else may hold one as a member.
class Timers final {
public:
    /// Is given the seconds since it was scheduled or last called.
    using Callback = std::function<void(float)>;

    /// The owner, if any, is kept alive during each call.
    explicit Timers(Ref* owner = nullptr) : _owner(owner) {}
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;
    ~Timers();

    /// A key has one timer: scheduling it again replaces it, except that an endless one keeps the time it has waited.
    /// A timer that is scheduled during a frame is not called before the next.
    void schedule(TimerKey key, Callback callback, Timing timing = {});
    void unschedule(const TimerKey& key);
    void unscheduleAll();
    [[nodiscard]] bool isScheduled(const TimerKey& key) const;
    void setPaused(bool paused) { _paused = paused; }
    [[nodiscard]] bool isPaused() const { return _paused; }

private:
    friend class Scheduler;

    Ref* _owner;
    std::vector<std::shared_ptr<Timer>> _timers;
    bool _paused = false;
};

/// Fires all timers, in the order in which they were scheduled. GL thread only.
class Scheduler final {
public:
    [[nodiscard]] static Scheduler& shared();

    void update(float seconds);
    void unscheduleAll();

private:
    friend class Timers;

    Scheduler() = default;

    std::vector<std::shared_ptr<Timer>> _timers;
    std::vector<std::shared_ptr<Timer>> _added;
};

} // namespace engine
