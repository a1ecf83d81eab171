/*
 * Shows the two parts of the daily bonus with their total, and claims it from the server. The
 * four-number init runs the plain init first, since the labels it writes to are bound there. A tap
 * on the button posts the claim, and bonusClaimCallback either stores the new user info and closes
 * the popup, or puts an error or a message in its place.
 */
#include "Popup/Progression/LoginRewardPopupLayer2.h"

#include "Popup/Common/ConnectionErrorPopupLayer.h"
#include "Popup/Common/Message.h"
#include "ScreenSwitch.h"
#include "Services/PlayerState/UserUtils.h"
#include "engine/text/Label.h"

#include <fmt/format.h>

LoginRewardPopupLayer2* LoginRewardPopupLayer2::create(int treasuresCollected, int treasureReward, int loginDays,
                                                       int loginReward) {
    return engine::make<LoginRewardPopupLayer2>(treasuresCollected, treasureReward, loginDays, loginReward);
}

bool LoginRewardPopupLayer2::init() {
    bind("_collectionNumText", _collectionNumText);
    bind("_collectionRewardText", _collectionRewardText);
    bind("_loginNumText", _loginNumText);
    bind("_loginRewardText", _loginRewardText);
    bind("_totalReward", _totalReward);
    bind("_totalRewardText", _totalRewardText);
    bind("_subtitleText", _subtitleText);
    bind("_claimButton", _claimButton);
    onMenu("LoginRewardPopupLayer2::claimButtonTapped", &LoginRewardPopupLayer2::claimButtonTapped, Sound::Click);
    return Popup::init() && addCCBNode("ccbi/LoginRewardPopupLayer2.ccbi");
}

bool LoginRewardPopupLayer2::init(int treasuresCollected, int treasureReward, int loginDays, int loginReward) {
    if (!init())
        return false;
    _collectionNumText->setString(fmt::format("Treasure Collected\n{}", treasuresCollected));
    _loginNumText->setString(fmt::format("Consecutive Login's\n{}", loginDays));
    _collectionRewardText->setString(fmt::format("x{}", treasureReward));
    _loginRewardText->setString(fmt::format("x{}", loginReward));
    // The sum is widened to 64 bits before the addition, so two rewards of 2000000000 show
    // x4000000000 instead of overflowing an int.
    _totalRewardText->setString(fmt::format("x{}", std::int64_t{treasureReward} + loginReward));
    return true;
}

void LoginRewardPopupLayer2::claimButtonTapped() {
    showLoading();
    post(playerRequest("user", "claim_daily_bonus").getInfo("user_daily_bonus").getUserInfo(),
         &LoginRewardPopupLayer2::bonusClaimCallback);
}

void LoginRewardPopupLayer2::bonusClaimCallback(const ApiResponse& reply) {
    if (reply.failed())
        return showConnectionError(this);
    hideLoading();
    // A refused claim leaves the stored user info alone, but the screen is refreshed from the
    // store in both cases, before the message replaces this popup.
    if (!reply.refused())
        UserUtils::setUserInfo(reply.getinfo);
    ScreenSwitch::loadUserInfomation();
    if (reply.refused())
        return Message("Oh No!.", reply.err_msg).replace(*this);
    removePopup();
}
