#pragma once

#include "Services/Server/ApiResponse.h"

/// The player's lifetime counters, from the "user_stats" block; each is 0 when the block lacks it.
struct UserStats final {
    bool operator==(const UserStats&) const = default;

    int bingo = 0;
    int bongo = 0;
    int coinEarned = 0;
    int chipEarned = 0;
    int chestOpened = 0;
    int treasureOwned = 0;
    int collectionCompleted = 0;
    int dauberOwned = 0;
    int frameOwned = 0;
};

[[nodiscard]] UserStats readUserStats(const ApiResponse& reply);
