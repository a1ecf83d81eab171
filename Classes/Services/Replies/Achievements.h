#pragma once

#include "Services/Server/ApiResponse.h"

#include <optional>
#include <vector>

/// The player's state of one achievement, as "user_achievement_list" gives it.
struct UserAchievement final {
    int aid = 0;
    int progress = 0;
    bool claimed = false;
};

/// The "user_achievement_alert" block.
struct AchievementAlert final {
    std::optional<int> alert; ///< Achievements ready to claim; empty when the reply has no block.
};

/// In the server's order.
[[nodiscard]] std::vector<UserAchievement> readUserAchievements(const ApiResponse& reply);
[[nodiscard]] AchievementAlert readAchievementAlert(const ApiResponse& reply);
