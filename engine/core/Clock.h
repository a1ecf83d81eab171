#pragma once

#include <cstdint>

namespace engine {

/// The one source of time, so that a test can run ten minutes in a second. Safe from any thread.
class Clock final {
public:
    Clock() = delete;

    static constexpr int secondsPerDay = 86400;

    /// Wall time since the Unix epoch.
    [[nodiscard]] static std::int64_t nowSeconds();
    [[nodiscard]] static std::int64_t nowMilliseconds();
    [[nodiscard]] static std::int64_t nowMicroseconds();

    /// Seconds from an arbitrary start that never run backwards; for frame times and gestures.
    [[nodiscard]] static double steadySeconds();

    /// Stops following the system: from now on time stands at the given moment and moves only by `advance`.
    static void useVirtualTime(std::int64_t epochSeconds);
    static void advance(double seconds);
};

} // namespace engine
