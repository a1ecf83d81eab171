#include "Startup/PlayMethodLayer.h"

#include "MainScene.h"
#include "Popup/Common/Message.h"
#include "Services/PlayerState/UserUtils.h"
#include "Services/Purchase/CommonIAPHelper.h"
#include "Startup/FBLinkRewardPopupLayer.h"

void PlayMethodLayer::sendRefundRequest() {
    showLoading();
    const char* action = UserUtils::getRefundType() == RefundType::AutoDaub ? "refund_auto_daub" : "refund";
    post(playerRequest("game", action).getUserInfo().timeout(10), &PlayMethodLayer::refundCallback);
}

void PlayMethodLayer::refundCallback(const ApiResponse& reply) {
    hideLoading();
    if (!reply.succeeded() && !reply.refused()) {
        Message::unstableConnection()
            .button(buttons::btn1S1Green, "Retry", [this] { sendRefundRequest(); })
            .withoutClose()
            .open(this, 0, this);
        return;
    }
    const bool autoDaubLeft = UserUtils::getRefundType() == RefundType::CardsAndAutoDaub;
    UserUtils::setRefundType(autoDaubLeft ? RefundType::AutoDaub : RefundType::None);
    if (reply.refused()) {
        Message("Warning", reply.err_msg)
            .button(buttons::btn1S1Green, "Ok", [this] { goToHome(); })
            .withoutClose()
            .open(this, 0, this);
        return;
    }
    UserUtils::setUserInfo(reply.getinfo);
    if (autoDaubLeft)
        sendRefundRequest();
    else
        goToHome();
}

void PlayMethodLayer::goToHome() {
    closePopup();
    UserUtils::setFBLoginFlag(_facebookLogin);
    if (_linkReward > 0) {
        hideLoading();
        if (auto* reward = openPopup(FBLinkRewardPopupLayer::create(), this, 0, this))
            return reward->setCoinsAndDisplay(_linkReward);
    }
    CommonIAPHelper::getSingleton()->updateListWithDelegate(nullptr);
    CommonIAPHelper::getSingleton()->resumePurchase();
    mainScene()->processFriendshipTicket();
    mainScene()->goToHome();
}
