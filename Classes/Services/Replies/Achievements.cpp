#include "Services/Replies/Achievements.h"

std::vector<UserAchievement> readUserAchievements(const ApiResponse& reply) {
    std::vector<UserAchievement> achievements;
    for (const JsonReader& entry : reply.info("user_achievement_list").elements())
        achievements.push_back({entry["aid"].asInt(), entry["progress"].asInt(), entry["claimed"].asBool()});
    return achievements;
}

AchievementAlert readAchievementAlert(const ApiResponse& reply) {
    const JsonReader block = reply.info("user_achievement_alert");
    return {block.isNull() ? std::nullopt : std::optional(block["alert"].asInt())};
}
