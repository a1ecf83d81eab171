/*
 * Claims the daily bonus when the button of the tutorial's last popup is tapped. The tap puts up
 * the loading indicator and posts the claim. A granted claim stores the new user data, refreshes
 * the display and closes the popup, while a refused one puts a message in the popup's place.
 */
#include "Layer/CompleteLayer.h"

#include "CCExtensions/MediaUtils.h"
#include "Popup/Common/ConnectionErrorPopupLayer.h"
#include "Popup/Common/Message.h"
#include "ScreenSwitch.h"
#include "Services/PlayerState/UserUtils.h"
#include "engine/core/Log.h"

bool CompleteLayer::init() {
    onMenu("completeTutorialTapped", &CompleteLayer::completeTutorialTapped);
    if (!Popup::init() || !addCCBNode("ccbi/TutorialCompletePopupLayer.ccbi"))
        return false;
    setOpacity(180);
    return true;
}

void CompleteLayer::removePopup() {
    // Left on, the tutorial would start again in whichever room is entered next, pointing at buttons that it may lack.
    UserUtils::setTutorialFlag(false);
    Popup::removePopup();
}

void CompleteLayer::completeTutorialTapped() {
    // Cleared before the claim is sent, so the tutorial stays finished even when the request fails
    // and `removePopup` is not reached.
    UserUtils::setTutorialFlag(false);
    MediaUtils::playEffect("click.mp3");
    showLoading();
    post(playerRequest("user", "claim_daily_bonus").getInfo("user_daily_bonus").getUserInfo(),
         &CompleteLayer::bonusClaimCallback, &CompleteLayer::errorCallback);
}

void CompleteLayer::bonusClaimCallback(const ApiResponse& reply) {
    engine::log("CompleteLayer::bonusClaimCallback");
    hideLoading();
    if (reply.refused())
        return Message::refusal(reply).replace(*this);
    UserUtils::setUserInfo(reply.getinfo);
    ScreenSwitch::loadUserInfomation();
    removePopup();
}

void CompleteLayer::errorCallback(const ApiResponse& /*reply*/) {
    engine::log("CompleteLayer::errorCallback");
    showConnectionError(this);
}
