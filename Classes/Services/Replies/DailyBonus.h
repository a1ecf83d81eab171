#pragma once

#include "Services/Server/ApiResponse.h"

/// The "user_daily_bonus" block: the chips that the next day of play brings, and whether today's wait to be claimed.
struct DailyBonus final {
    /// The treasures collected or the days in a row, and the chips that they bring.
    struct Part {
        bool operator==(const Part&) const = default;

        int quantity = 0;
        int reward = 0;
    };

    bool operator==(const DailyBonus&) const = default;

    bool active = false;  ///< Today's bonus waits to be claimed.
    int nextCutoffTs = 0; ///< By the server's clock.
    Part treasures;
    Part logins;
};

[[nodiscard]] DailyBonus readDailyBonus(const ApiResponse& reply);
