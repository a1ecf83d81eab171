#pragma once

#include <algorithm>
#include <vector>

/// What a round earned, as the server granted it. Opening chests adds to it.
struct RewardObject final {
    struct Treasure {
        int itemId = 0;
        int quantity = 0;
    };

    static constexpr std::size_t maxTreasures = 25;
    static constexpr std::size_t maxCompletedCollections = 50;

    /// Adds to the entry of that item. A new item is not listed when the list is full.
    void addTreasure(int itemId, int quantity) {
        if (const auto known = std::ranges::find(treasures, itemId, &Treasure::itemId); known != treasures.end())
            known->quantity += quantity;
        else if (itemId > 0 && treasures.size() < maxTreasures)
            treasures.push_back({itemId, quantity});
    }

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
    std::vector<Treasure> treasures;
    int bingos = 0; ///< As the client counted them.
    int powerItems = 0;
};
