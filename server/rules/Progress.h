#pragma once

#include "server/rules/Context.h"

namespace server {

/// Every counter of the player: those that are tallied and those that follow from what the player owns.
[[nodiscard]] std::map<std::string, int> countersOf(const Catalogue& catalogue, const Player& player);

/// Both 0 for an achievement that is always open.
struct Period final {
    std::int64_t start = 0;
    std::int64_t end = 0;
};

[[nodiscard]] Period periodOf(Context& context, const Achievement& achievement);

/// Where the player stands in one chain.
struct ChainProgress final {
    [[nodiscard]] bool claimable() const { return !claimed && progress >= achievement->target; }

    const Achievement* achievement = nullptr; ///< The lowest level not claimed, or else the top one.
    int progress = 0;
    bool claimed = false;
};

/// The chains that are open now.
[[nodiscard]] std::vector<ChainProgress> chainsOf(Context& context, const Player& player);

/// The bonus that waits today or, once that is claimed, the one that will wait tomorrow.
struct DailyBonus final {
    bool waiting = false;
    int treasures = 0;
    int treasureChips = 0;
    int streak = 0;
    int streakChips = 0;
};

[[nodiscard]] DailyBonus dailyBonusOf(Context& context, const Player& player);

[[nodiscard]] bool holdsTickets(const Player& player, const Room& room);

} // namespace server
