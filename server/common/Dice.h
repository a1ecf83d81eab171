#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <stdexcept>

namespace server {

/// The game's chance. The same seed and the same requests give the same outcomes.
class Dice final {
public:
    explicit Dice(std::uint64_t seed) : _engine(seed) {}

    /// Both ends included.
    [[nodiscard]] int between(int low, int high) { return std::uniform_int_distribution(low, high)(_engine); }

    template <typename Range>
    void shuffle(Range& range) {
        std::ranges::shuffle(range, _engine);
    }

    template <typename Range>
    [[nodiscard]] const auto& pick(const Range& range) {
        return range.at(between(0, static_cast<int>(range.size()) - 1));
    }

    /// Picks in proportion to the weights, of which at least one must be positive.
    template <typename Range, typename Weight>
    [[nodiscard]] const auto& pick(const Range& range, Weight weight) {
        int total = 0;
        for (const auto& element : range)
            total += std::invoke(weight, element);
        int roll = between(1, std::max(total, 1));
        for (const auto& element : range) {
            roll -= std::invoke(weight, element);
            if (roll <= 0)
                return element;
        }
        throw std::logic_error("Nothing to pick from");
    }

private:
    std::mt19937_64 _engine;
};

} // namespace server
