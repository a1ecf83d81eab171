#pragma once

#include "Services/Model/Reward.h"

#include <string>
#include <vector>

/// One step of a family of achievements.
struct Achievement final {
    int aid = 0;
    int type = 0;  ///< The family.
    int level = 0; ///< The step within it.
    std::string name;
    std::string desc;
    int target = 0;
    std::vector<Reward> rewards;
    int startTs = 0;
    int endTs = 0;
    int topLevel = 0; ///< The family's last step; only `getNextAchievement` and `getUserAchievements` fill it.
    int progress = 0; ///< This and `claimed` are the player's, and are filled by the achievements screen.
    bool claimed = false;
};
