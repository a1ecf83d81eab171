/*
 * Leads a round from its last ball to the way out. `gameOverCallback` stops the cards still in
 * play and either offers more balls or sets `_claimRewardFlag`, at which `sendBingoRequest` makes
 * the claim as soon as no call is in flight. The reply fills `_reward` for the payout popup, and
 * closing that leads to the waiting room or home. After a failed claim the player can try again or
 * leave with a refund on record.
 */
#include "Ingame/InGameRoomViewLayer.h"

#include "CCExtensions/MediaUtils.h"
#include "Ingame/LostRound.h"
#include "Layer/TutorialLayer.h"
#include "MainScene.h"
#include "Popup/Common/ConnectionErrorPopupLayer.h"
#include "Popup/Common/Message.h"
#include "Popup/Round/GameOverPopupLayer.h"
#include "Popup/Round/PayoutPopupLayer2.h"
#include "Services/Bridges/GAHelper.h"
#include "Services/PlayerState/UserUtils.h"
#include "Services/Replies/EnteredRoom.h"
#include "Services/Replies/RoundClaim.h"

using namespace engine;

namespace {

constexpr int treasureType = static_cast<int>(ItemType::Treasure);

} // namespace

void InGameRoomViewLayer::gameOverCallback(bool early) {
    // With no card left to play, `callBingo` has already ended the round, and neither an offer nor
    // a second end is wanted.
    if (!deck().checkAnyCardNormal())
        return;
    closeAllPopUp();
    MediaUtils::playEffect("round over.mp3");
    deck().setCardGameOverStatus();
    showPageAtRest();
    _switchPageEnabled = false;
    if (early)
        scheduleOnce(&InGameRoomViewLayer::showGameOverPopup, 3);
    else
        _claimRewardFlag = true;
}

void InGameRoomViewLayer::showGameOverPopup() {
    closeAllPopUp();
    GameOverPopupLayer* offer = GameOverPopupLayer::create();
    // Without a popup nobody could answer, so the offer counts as declined and the claim still
    // follows.
    if (!offer)
        return gameOverPopupResult(false);
    offer->answerTo(this);
    openPopup(offer, this, OfferZ);
    offer->setMoreBallCost(_room.moreBallCostType, _room.moreBallCost);
}

void InGameRoomViewLayer::gameOverPopupResult(bool bought) {
    if (!bought) {
        // Setting the flag is enough: the next run of `sendBingoRequest` acts on it.
        _claimRewardFlag = true;
        return;
    }
    GAHelper::trackAction("user-behavior", "buy-last-5-balls", "last-5-balls");
    // The cards must be back in play before the new balls are drawn.
    deck().resetCardGameOverStatus();
    showPageAtRest();
    _switchPageEnabled = true;
    drawFiveMoreBalls();
}

// Also runs again after a failed claim, with the same tally.
void InGameRoomViewLayer::claimReward() {
    // The flag stays set, so another run of the sender would claim a second time.
    unschedule(&InGameRoomViewLayer::sendBingoRequest);
    deck().updateAllCardDataFinishBingo();
    // Only cards that never called are added here; the others were added by their call. The new
    // status takes a card out of the search, which ends the loop and keeps a repeated claim from
    // adding it twice.
    while (InGameCardData* card = deck().getCardDataGameOver()) {
        card->status = InGameCardStatus::RewardCounted;
        _tally.addDaubs(*card, payoutRates());
    }

    showLoading();
    const ApiRequest request = roundRequest("claim_raw_reward")
                                   .param("r", _tally.toClaim())
                                   .param("d", _tally.validDaubs)
                                   .param("pending_cid", _tally.unconfirmedCards())
                                   .getUserInfo()
                                   .getUserItems(treasureType, _room.rid);
    const ApiCallback callback = replyTo(&InGameRoomViewLayer::claimRewardCallBack);
    // The same callback is passed twice, so `claimRewardCallBack` has to tell success from failure
    // itself.
    ServerAPIUtils::postWithExtraBackgroundTime(request, callbackAllowedObjects(), callback, callback);
}

void InGameRoomViewLayer::claimRewardCallBack(const ApiResponse& reply) {
    hideLoading();
    closeAllPopUp();
    if (!reply.succeeded())
        return showClaimRewardRetryPopup();
    UserUtils::setUserInfo(reply.getinfo, false);
    // The bingo count comes from the round's own tally, the rest from the reply.
    _reward.bingos = _tally.bingos;
    readRoundClaim(reply, _reward);
    showPlayOut();
}

void InGameRoomViewLayer::showClaimRewardRetryPopup() {
    Message("Unstable to Connect",
            "Please Reconnect or tap the 'Lobby' button to \nrefund your purchased cards & return to the lobby")
        .button(buttons::btn1S2Dim, "Lobby",
                [this] {
                    // Leaving gives up the claim, so the refund has to be recorded before the
                    // scene changes.
                    recordRefundOwed(_autoDaubEnabled);
                    mainScene()->goToPlayMethod();
                })
        .button(buttons::btn1S2Green, "Reconnect", [this] { claimReward(); })
        .withoutClose()
        .open(this, WarningZ);
}

void InGameRoomViewLayer::showPlayOut(bool withFollowUps) {
    PayoutPopupLayer2* payout = PayoutPopupLayer2::create(_reward.wonChests());
    if (!payout)
        return;
    payout->updateData(&_reward);
    if (!withFollowUps)
        payout->clearPopupList();
    payout->answerTo(this);
    openPopup(payout, this, PayoutZ);
}

void InGameRoomViewLayer::apiCompleteTutorialCallBack() {
    closeAllPopUp();
    // The tutorial's bingo button goes past the tally, so its payout shows fixed values: 1 bingo
    // and 4 experience.
    _reward.bingos = 1;
    _reward.exp = 4;
    if (PayoutPopupLayer2* payout = PayoutPopupLayer2::create(false)) {
        // Not popped: that would ask a player who has not yet played to rate the game.
        payout->answerTo(this);
        payout->updateData(&_reward);
        addChild(payout, PayoutZ);
    }
    _tutorial->setMaskVisible(false);
    _tutorial->setArrowPosition(205, 105);
    _tutorial->setArrowRotation(0);
    // Only this part of the payout takes touches, which leaves the player one way on.
    _tutorial->setCanTouchRect({230, 118, 110, 24});
    UserUtils::setTutorialCompleteFlag(true);
}

void InGameRoomViewLayer::payoutClosed() {
    if (!UserUtils::getTutorialFlag())
        return goToWaitingRoom();
    mainScene()->setGamePlayed(false);
    mainScene()->goToHomeFromWaitingRoom();
}

void InGameRoomViewLayer::goToWaitingRoom() {
    // The tutorial has no room to enter again, so no request is made.
    if (_tutorial)
        return mainScene()->goToHome();
    showLoading();
    post(playerRequest("game", "enter_room").param("room_id", _room.rid).getUserInfo(),
         &InGameRoomViewLayer::enterRoomCallback);
}

void InGameRoomViewLayer::enterRoomCallback(const ApiResponse& reply) {
    hideLoading();
    if (reply.succeeded()) {
        UserUtils::setUserInfo(reply.getinfo);
        // A reply that names no sub-room stores -1.
        UserUtils::setSubRoomId(readEnteredRoom(reply).subRoomId.value_or(-1));
        mainScene()->goToWaitingRoom();
    } else if (reply.refused()) {
        // The payout stays up and covers the screen's own way out, and a room that refuses the player refuses every
        // Continue again: without a way to the lobby here, the player could not leave the round.
        Message::refusal(reply)
            .button(buttons::btn2S2Blue, "Lobby", goToHome)
            .open(Popup::topmostParent(), WarningZ, this);
    } else {
        // Neither a success nor a refusal. The payout stays open beneath, so the player can try
        // again from there.
        showConnectionError(Popup::topmostParent());
    }
}
