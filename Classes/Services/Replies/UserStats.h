#pragma once

#include "Services/Server/ApiResponse.h"

#include <cstdint>

/// The player's lifetime counters, from the "user_stats" block; each is 0 when the block lacks it.
struct UserStats final {
    /// A lifetime of coins outgrows 32 bits.
    using Count = std::int64_t;

    bool operator==(const UserStats&) const = default;

    Count bingo = 0;
    Count bongo = 0;
    Count coinEarned = 0;
    Count chipEarned = 0;
    Count chestOpened = 0;
    Count treasureOwned = 0;
    Count collectionCompleted = 0;
    Count dauberOwned = 0;
    Count frameOwned = 0;
};

[[nodiscard]] UserStats readUserStats(const ApiResponse& reply);
