/*
 * Draws from one shared generator behind a mutex; `unit` goes through `below`, and that through
 * `between`, which takes the lock.
 */
#include "engine/core/Random.h"

#include <mutex>
#include <random>

namespace engine {
namespace {

std::mutex mutex;

std::mt19937_64& generator() {
    static std::mt19937_64 instance{std::random_device{}()};
    return instance;
}

} // namespace

void Random::seed(std::uint64_t value) {
    const std::lock_guard lock(mutex);
    generator().seed(value);
}

int Random::below(int bound) {
    return bound > 0 ? between(0, bound - 1) : 0;
}

int Random::between(int low, int high) {
    const std::lock_guard lock(mutex);
    // An empty or reversed range gives `low` without advancing the generator.
    return high > low ? std::uniform_int_distribution(low, high)(generator()) : low;
}

float Random::unit() {
    constexpr int steps = 1 << 24;
    // A float holds these integers exactly, so the largest result, 16777215 / 16777216, stays
    // below 1.
    return static_cast<float>(below(steps)) / steps;
}

} // namespace engine
