/*
 * Keeps a room's auto-daub offers for one card mode and answers from that copy.
 */
#include "Ingame/AutoDaubOffers.h"

#include <algorithm>

AutoDaubOffers::AutoDaubOffers(const Room& room, CardMode mode) : _offers(room.autoDaubCosts) {
    std::erase_if(_offers, [&](const AutoDaubCost& offer) { return offer.mode != mode; });
}

std::optional<AutoDaubCost> AutoDaubOffers::forCards(int cards) const {
    const auto found = std::ranges::find(_offers, cards, &AutoDaubCost::card);
    return found == _offers.end() ? std::nullopt : std::optional(*found);
}

int AutoDaubOffers::largestAffordable(int balance) const {
    int cards = 1;
    // Looks through all offers, so their order is free: with 2 cards for 10 and 4 for 30, a
    // balance of 20 gives 2.
    for (const AutoDaubCost& offer : _offers) {
        if (offer.cost <= balance)
            cards = std::max(cards, offer.card);
    }
    return cards;
}
