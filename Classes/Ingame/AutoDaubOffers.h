#pragma once

#include "Services/Model/Room.h"

#include <optional>

/// What auto-daub costs in a room for one kind of card.
class AutoDaubOffers final {
public:
    AutoDaubOffers() = default;
    AutoDaubOffers(const Room& room, CardMode mode);

    [[nodiscard]] std::optional<AutoDaubCost> forCards(int cards) const;
    /// The most cards that the balance pays for, and at least 1.
    [[nodiscard]] int largestAffordable(int balance) const;

private:
    std::vector<AutoDaubCost> _offers;
};
