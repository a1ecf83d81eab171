/*
 * Carries a bingo call from the button to the server's answer. A call is counted and tallied on
 * the spot, then queued; `sendBingoRequest` posts queued calls one at a time, and the reply
 * confirms the call in the tally. Once the round is over and no call is on its way, the same
 * method starts the claim instead. A press during the tutorial takes a path of its own, past tally
 * and queue.
 */
#include "Ingame/InGameRoomViewLayer.h"

#include "CCExtensions/MediaUtils.h"
#include "Ingame/CardNode.h"
#include "Layer/TutorialLayer.h"
#include "Popup/Common/Message.h"
#include "Services/PlayerState/UserUtils.h"
#include "Services/Replies/RoundActions.h"
#include "engine/core/Clock.h"

using namespace engine;

void InGameRoomViewLayer::clickBingo(Node* button) {
    auto* card = button->getUserObject<InGameCardData>();
    if (card && _tutorial)
        sendCompleteTutorialRequest(*card);
    else if (card)
        callBingo(*card);
}

void InGameRoomViewLayer::callBingo(InGameCardData& card) {
    // Auto-daub goes on marking a card that has called, and may come upon an instant bingo there.
    if (card.status != InGameCardStatus::Normal)
        return;
    const int bingos = countBingos(card, getDrawnNumbers(), _room.patternIds);
    // With one warning left, a false call only warns; the OK button leads back here with none
    // left, and the call then goes through as a false bingo.
    if (bingos < 1 && _bingoWarningsLeft > 0)
        return warnOfFalseCall(card);

    // The status set below makes the check at the top stop any later call, so a card enters the
    // tally by a call only once.
    _tally.addCall(card, bingos, payoutRates());
    card.bingoCount = bingos;
    card.status = bingos > 0 ? InGameCardStatus::Bingo : InGameCardStatus::FalseBingo;
    MediaUtils::playEffect(bingos > 0 ? "bingo.mp3" : "bongo.mp3");
    if (card.inView)
        CardNode(*card.node).setPlayable(false);
    updateStickNodes();
    if (!deck().checkAnyCardNormal())
        setGameEnd();

    // Only a winning treasure card in view has an opening to show first; any other call is queued
    // at once.
    if (bingos > 0 && _gameMode == CardMode::Treasure && card.inView)
        openCellAnimate(card);
    else
        queueCall(card);
}

void InGameRoomViewLayer::warnOfFalseCall(InGameCardData& card) {
    --_bingoWarningsLeft;
    // OK runs the whole call again, so daubs made while the message was up still count, and a card
    // that has called in the meantime is left alone.
    Message("Warning", "You haven't got any winning patterns...are you sure you want to call a Bingo?")
        .button(buttons::btn2S2Blue, "OK", [this, &card] { callBingo(card); })
        .open(this, WarningZ);
}

void InGameRoomViewLayer::queueCall(InGameCardData& card) {
    card.callState = BingoCallState::Queued;
    if (card.inView)
        CardNode(*card.node).setMaskNodeFrame(card.status, true);
}

void InGameRoomViewLayer::openCellAnimate(InGameCardData& card) {
    // The page is held until the call is queued, so that the card is not switched away during its
    // opening.
    _switchPageEnabled = false;
    runAfter(0.2F, [&card] {
        for (const InGameCellData* cell : card.cells) {
            if (card.inView && cell->validlyDaubed && cell->holdsTreasure())
                CellNode(*cell->node).playTreasureOpening(cell->itemId);
        }
    });
    runAfter(1.2F, [this, &card] {
        queueCall(card);
        _switchPageEnabled = true;
    });
}

PayoutRates InGameRoomViewLayer::payoutRates() const {
    return PayoutRates::of(_room, _gameMode, _winners.count(), _doublePayout,
                           UserUtils::getRewardMultiplierExpiry() > Clock::nowSeconds());
}

// Posts at most one call per run. When the round is over, a call in flight delays the claim to a
// later run.
void InGameRoomViewLayer::sendBingoRequest() {
    if (_claimRewardFlag || deck().checkAllCardsFinished()) {
        // The claim carries whatever is unconfirmed, so a call that is still on its way would be reported twice: by
        // itself when it arrives, and again in the claim's totals.
        if (!deck().getCardDataProcessingBingo())
            claimReward();
    } else if (InGameCardData* card = deck().getCardDataCallingBingo()) {
        card->callState = BingoCallState::Sent;
        post(roundRequest("bingo_raw").param("cid", card->cardId).param("bingo", card->bingoCount),
             &InGameRoomViewLayer::bingoReplyCallBack);
    }
}

void InGameRoomViewLayer::bingoReplyCallBack(const ApiResponse& reply) {
    // The card is found by its state and not by the reply, which works because one call at a time
    // is on its way.
    InGameCardData* card = deck().getCardDataProcessingBingo();
    if (!card)
        return;
    if (reply.succeeded())
        _tally.confirmCall(card->cardId, readBingoAnswer(reply).bingo);
    // Set after a failure too: the call is not sent again, but stays unconfirmed in the tally and
    // goes to the server with the claim.
    card->callState = BingoCallState::Answered;
}

void InGameRoomViewLayer::sendCompleteTutorialRequest(const InGameCardData& card) {
    MediaUtils::playEffect("bingo.mp3");
    const CardNode node(*card.node);
    node.setPlayable(false);
    node.setMaskNodeFrame(InGameCardStatus::Bingo, true);
    _tutorial->setArrowPosition(-100, -100);
    // A prompt reply would cover the player's first bingo before it was seen.
    post(playerRequest("tutor", "cmplt").timeout(10), [this](const ApiResponse& /*reply*/) {
        // The reply is not looked at, so the tutorial goes on to its payout even when the request
        // fails.
        scheduleOnce(&InGameRoomViewLayer::apiCompleteTutorialCallBack, 1.2F);
    });
}
