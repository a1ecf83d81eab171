#include "UserProfile/UserProfileStatsPopupLayer.h"

#include "Popup/Common/ConnectionErrorPopupLayer.h"
#include "Popup/Progression/AchievementsPopupLayer.h"
#include "Services/Replies/UserStats.h"
#include "engine/text/Label.h"

namespace {

constexpr std::pair<UserStats::Count UserStats::*, const char*> counters[] = {
    {&UserStats::bingo, "_bingoNumText"},
    {&UserStats::bongo, "_bongoNumText"},
    {&UserStats::coinEarned, "_coinEarnedText"},
    {&UserStats::chipEarned, "_chipEarnedText"},
    {&UserStats::chestOpened, "_chestOpenedText"},
    {&UserStats::treasureOwned, "_treasureOwnedText"},
    {&UserStats::collectionCompleted, "_collectionCompletedText"},
    {&UserStats::dauberOwned, "_dauberOwnedText"},
    {&UserStats::frameOwned, "_avatarOwnedText"},
};

} // namespace

bool UserProfileStatsPopupLayer::init() {
    for (const auto& [counter, member] : counters)
        bind(member, _counterTexts[member]);
    bind("_achievementOwnedText", _achievementOwnedText);
    if (!initWithCCB("ccbi/UserProfileStatsPopupLayer.ccbi"))
        return false;
    setTouchEnabled(false);

    showLoading();
    post(playerRequest().getInfo("user_stats").getInfo("user_achievement_list").getUserInfo(),
         &UserProfileStatsPopupLayer::initCallback, &UserProfileStatsPopupLayer::errorCallback);
    return true;
}

void UserProfileStatsPopupLayer::initCallback(const ApiResponse& reply) {
    const UserStats stats = readUserStats(reply);
    for (const auto& [counter, member] : counters)
        _counterTexts[member]->setString(std::to_string(stats.*counter));
    _achievementOwnedText->setString(
        std::to_string(AchievementsPopupLayer::getCompletedAchievementNum(readUserAchievements(reply))));
    hideLoading();
}

void UserProfileStatsPopupLayer::errorCallback(const ApiResponse& /*reply*/) {
    showConnectionError(getParent());
}
