#pragma once

#include "Services/Server/ApiResponse.h"

#include <vector>

/// What the server grants for a round's claimed totals.
struct RoundClaim final {
    struct Treasure {
        int iid = 0;
        int qty = 0;
    };

    int exp = 0;
    int levelUp = 0;
    int coins = 0;
    int coinsFromBets = 0;
    int chips = 0;
    int gems = 0;
    int chests = 0;
    int keys = 0;
    std::vector<Treasure> treasures;
    std::vector<int> completedCollections; ///< Entries that name no collection are left out.
    int treasuresOwned = 0;                ///< Different treasures of the room, from the "user_item_list" asked for.
};

[[nodiscard]] RoundClaim readRoundClaim(const ApiResponse& reply);
