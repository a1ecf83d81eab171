/*
 * Answers time queries from one of two sources: the system clocks, or a virtual counter of
 * microseconds once `useVirtualTime` has been called. The coarser wall-time calls divide
 * `nowMicroseconds`, so they switch over together with it.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

constexpr std::int64_t microsecondsPerSecond = 1'000'000;

std::atomic<bool> isVirtual = false;
std::atomic<std::int64_t> virtualMicroseconds = 0;

} // namespace

std::int64_t Clock::nowSeconds() {
    return nowMicroseconds() / microsecondsPerSecond;
}

std::int64_t Clock::nowMilliseconds() {
    return nowMicroseconds() / 1000;
}

std::int64_t Clock::nowMicroseconds() {
    using namespace std::chrono;
    if (isVirtual)
        return virtualMicroseconds;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

double Clock::steadySeconds() {
    using namespace std::chrono;
    if (isVirtual)
        return static_cast<double>(virtualMicroseconds) / microsecondsPerSecond;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Clock::useVirtualTime(std::int64_t epochSeconds) {
    virtualMicroseconds = epochSeconds * microsecondsPerSecond;
    // The counter is set before the flag, so a thread that sees virtual time switched on also
    // finds the starting moment in place.
    isVirtual = true;
}

void Clock::advance(double seconds) {
    // Rounds to whole microseconds: a step of 1.0 / 30 adds 33333.
    virtualMicroseconds += std::llround(seconds * microsecondsPerSecond);
}

} // namespace engine
