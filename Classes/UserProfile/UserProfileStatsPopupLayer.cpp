#include "UserProfile/UserProfileStatsPopupLayer.h"

#include "Popup/Common/ConnectionErrorPopupLayer.h"
#include "Popup/Progression/AchievementsPopupLayer.h"
#include "engine/text/Label.h"

namespace {

constexpr std::pair<const char*, const char*> counters[] = {
    {"bingo", "_bingoNumText"},
    {"bongo", "_bongoNumText"},
    {"coin_earned", "_coinEarnedText"},
    {"chip_earned", "_chipEarnedText"},
    {"chest_opened", "_chestOpenedText"},
    {"treasure_owned", "_treasureOwnedText"},
    {"collection_completed", "_collectionCompletedText"},
    {"dauber_owned", "_dauberOwnedText"},
    {"frame_owned", "_avatarOwnedText"},
};

} // namespace

bool UserProfileStatsPopupLayer::init() {
    for (const auto& [counter, member] : counters)
        bind(member, _counterTexts[counter]);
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
    for (const auto& [counter, label] : _counterTexts)
        label->setString(std::to_string(reply.info("user_stats")[counter].asInt()));
    _achievementOwnedText->setString(
        std::to_string(AchievementsPopupLayer::getCompletedAchievementNum(readUserAchievements(reply))));
    hideLoading();
}

void UserProfileStatsPopupLayer::errorCallback(const ApiResponse& /*reply*/) {
    showConnectionError(getParent());
}
