#pragma once

#include <chrono>
#include <functional>

namespace engine {

/// Every background thread of the game starts here, so that the application can end them before it exits and a test
/// can tell when they have come to rest.
class Workers final {
public:
    Workers() = delete;

    /// Runs the work on a new thread; an exception that escapes it is logged. False once the application is closing.
    static bool start(std::function<void()> work);

    /// True from `shutDown` on. Transfers and waits check it and give up.
    [[nodiscard]] static bool stopping();
    /// Sets `stopping` and returns when every worker has ended.
    static void shutDown();

    /// Workers that have not ended, parked ones included.
    [[nodiscard]] static int running();
    /// Blocks until no more than `allowed` workers are busy (running and not parked); false after the time-out.
    static bool waitUntilQuiet(std::chrono::milliseconds timeout, int allowed = 0);

    /// Held by a worker while it waits for the player, or for something else that may take any time.
    class Parked final {
    public:
        Parked();
        ~Parked();
        Parked(const Parked&) = delete;
        Parked& operator=(const Parked&) = delete;
    };
};

} // namespace engine
