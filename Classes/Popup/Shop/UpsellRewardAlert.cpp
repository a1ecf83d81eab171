/*
 * Words the positive amounts as one sentence and shows it in an alert with this object as the
 * delegate; the answer is merely logged.
 */
#include "Popup/Shop/UpsellRewardAlert.h"

#include "engine/core/Log.h"

#include <fmt/ranges.h>

void UpsellRewardAlert::popAlert(int coins, int chips) {
    std::vector<std::string> earned;
    if (coins > 0)
        earned.push_back(fmt::format("{} coins", coins));
    if (chips > 0)
        earned.push_back(fmt::format("{} chips", chips));
    if (earned.empty())
        return;
    AlertHelper* alerts = AlertHelper::getSingleton();
    alerts->setDelegate(this);
    // 50 coins and 3 chips read "50 coins and 3 chips"; a single amount appears without the "and".
    alerts->createAlert("Congratulations!", fmt::format("You have just earned {}!", fmt::join(earned, " and ")), "OK",
                        {});
}

void UpsellRewardAlert::clickedButtonAtIndex(int index) {
    engine::log("UpsellRewardAlert::clickedButtonAtIndex %d", index);
}
