/*
 * Compares the expiry kept for either of two item types with the clock, in seconds; an expiry
 * equal to the present second counts as over, and other types give an empty string.
 */
#include "Popup/Shop/RunningBoost.h"

#include "Services/PlayerState/UserUtils.h"
#include "engine/core/Clock.h"

std::string runningBoostNotice(ItemType type) {
    const auto now = engine::Clock::nowSeconds();
    if (type == ItemType::UnlimitedCard && UserUtils::getFreeCardExpiry() > now)
        return "Unlimited Card is currently activated and not yet expired.";
    if (type == ItemType::RewardMultiplier && UserUtils::getRewardMultiplierExpiry() > now)
        return "Reward Multiplier is currently activated and not yet expired.";
    return {};
}
