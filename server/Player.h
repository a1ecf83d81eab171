#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace server {

/// All that one player is and owns.
struct Player final {
    [[nodiscard]] int quantity(int itemId) const;
    [[nodiscard]] int statistic(const std::string& name) const;
    /// The stock of all eight power-ups together.
    [[nodiscard]] int powerItems() const;

    bool operator==(const Player&) const = default;

    int id = 0;
    std::string name;
    std::string facebookId; ///< Empty for a guest.
    bool tutorialDone = false;

    int level = 1;
    int experience = 0; ///< Within the level.
    int coins = 0;
    int chips = 0;
    int gems = 0;
    int keys = 0;
    int purchases = 0; ///< Paid with money.

    int dauber = 0;
    int dauberColor = 0;
    int frame = 0;

    std::int64_t freeCardsUntil = 0;     ///< Epoch seconds.
    std::int64_t doubleRewardsUntil = 0; ///< Epoch seconds.
    int bonusDay = 0;                    ///< When the daily bonus was last claimed, in days since the epoch.
    int bonusStreak = 0;

    std::map<int, int> items;              ///< Quantities of power-ups, treasures, daubers, frames and tickets.
    std::map<int, int> achievementLevels;  ///< The highest level claimed, by chain.
    std::map<std::string, int> statistics; ///< The counters that achievements measure, such as "bingo".
};

} // namespace server
