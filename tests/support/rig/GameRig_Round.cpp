/*
 * Plays a round from the purchase to the payout. The steps read the game's shared card data to
 * learn what to tap and when, but act through taps and the server alone.
 */
#include "tests/support/rig/GameRig.h"

#include "Ingame/InGameRoomViewLayer.h"
#include "Popup/Round/PayoutPopupLayer2.h"
#include "Services/Database/DataUtils.h"
#include "Services/PlayerState/UserUtils.h"

namespace test {
namespace {

constexpr double longestRound = 300;

const InGameRoomDataHandler& deck() {
    return *InGameRoomDataHandler::sharedInGameRoomDataHandle();
}

} // namespace

InGameRoomViewLayer& GameRig::startRound(int cards, int withAutoDaub, const std::string& kind) {
    buyCards(cards, withAutoDaub, kind);
    return waitFor<InGameRoomViewLayer>();
}

void GameRig::waitForBall(int count) {
    const auto& game = waitFor<InGameRoomViewLayer>();
    // Returns at once if that ball or a later one is out; otherwise it allows 300 virtual seconds
    // instead of the usual 30.
    waitUntil(
        "ball " + std::to_string(count), [&] { return game.getDrawBallCount() >= count; }, longestRound);
    advance(0.6);
}

void GameRig::daubDrawnCells() {
    for (const InGameCardData* card : deck().getCards()) {
        for (const InGameCellData* cell : card->cells) {
            // Tested for each cell, not once a card, because the card may change or leave the view
            // between taps.
            if (card->inView && card->status == InGameCardStatus::Normal && cell->drawn && !cell->daubed && !cell->free)
                tap(cell->node->convertToWorldSpace({}));
        }
    }
}

void GameRig::playToBingo(int cardId) {
    const auto& game = waitFor<InGameRoomViewLayer>();
    const InGameCardData& card = *deck().getCardDataById(cardId);
    const std::vector<int> patterns = DataUtils::getRoom(UserUtils::getRoomId()).patternIds;
    // Daubs before every count: without a bingo at ball 12 it waits for ball 13, daubs again and
    // then counts.
    for (daubDrawnCells(); countBingos(card, game.getDrawnNumbers(), patterns) == 0; daubDrawnCells())
        waitForBall(game.getDrawBallCount() + 1);
    // The status may have changed during the wait for balls, and then no call is made.
    if (card.status == InGameCardStatus::Normal)
        callBingo(cardId);
}

void GameRig::callBingo(int cardId) {
    tap(named("clickBingo").in(deck().getCardDataById(cardId)->node));
}

void GameRig::finishRound() {
    server.endRound();
    tap("No, thanks");
    waitFor<PayoutPopupLayer2>();
}

} // namespace test
