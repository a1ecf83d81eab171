#pragma once

#include <algorithm>
#include <span>
#include <vector>

/// What a round earned, as the server granted it. Opening chests adds to it.
struct RewardObject final {
    struct Treasure {
        [[nodiscard]] bool empty() const { return itemId < 1; }

        int itemId = 0;
        int quantity = 0;
    };

    static constexpr std::size_t maxTreasures = 25;
    static constexpr std::size_t maxCompletedCollections = 50;

    /// A treasure from a chest: added to the entry of that item, or else to the first empty one. It is not listed
    /// when all are taken.
    void addTreasure(int itemId, int quantity) {
        if (const auto known = std::ranges::find(treasures, itemId, &Treasure::itemId); known != treasures.end())
            known->quantity += quantity;
        else if (const auto free = std::ranges::find_if(treasures, &Treasure::empty); free != treasures.end())
            *free = {itemId, quantity};
        else if (treasures.size() < maxTreasures)
            treasures.push_back({itemId, quantity});
    }

    /// The treasures listed before the first empty entry, which ends the list.
    [[nodiscard]] std::span<const Treasure> treasuresWon() const {
        return {treasures.begin(), std::ranges::find_if(treasures, &Treasure::empty)};
    }

    /// Whether the payout has chests to open or treasures to show.
    [[nodiscard]] bool wonChests() const { return !treasuresWon().empty() || chests >= 1; }

    int exp = 0;
    int level = 0; ///< The player's level when the round began.
    int levelUp = 0;
    int coins = 0;
    int coinsFromBets = 0;
    int chips = 0;
    int gems = 0;
    int keys = 0;
    int chests = 0;
    int treasuresOwned = 0; ///< Different treasures of this room.
    std::vector<int> completedCollections;
    /// As the server lists them, empty entries included.
    std::vector<Treasure> treasures;
    int bingos = 0; ///< As the client counted them.
    int powerItems = 0;
};
