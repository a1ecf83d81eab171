#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

/// The one source of chance, so that a run can be replayed from its seed. Safe from any thread; not for secrets.
class Random final {
public:
    Random() = delete;

    static void seed(std::uint64_t value);

    /// From 0 to bound - 1; 0 when the bound is not positive.
    [[nodiscard]] static int below(int bound);
    /// From low to high, both included.
    [[nodiscard]] static int between(int low, int high);
    /// From 0 up to, but not including, 1.
    [[nodiscard]] static float unit();

    template <class Range>
    static void shuffle(Range& range) {
        for (int last = static_cast<int>(std::size(range)) - 1; last > 0; --last)
            std::swap(range[last], range[below(last + 1)]);
    }
};

} // namespace engine
