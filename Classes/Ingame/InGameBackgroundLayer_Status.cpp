/*
 * Polls the server for the state of the round and decides how the round ends. A tick of the
 * schedule sends at most one request, guarded by _statusInFlight, and the reply updates the chat
 * mark, the bingo counter and the winners. When no bingos are left, endGame ends the round, moves
 * the player to another game or leaves it to a later poll. Failed polls lead to gameOver only once
 * the balls have passed their limit. After a resume, a separate request catches up on the balls
 * missed.
 */
#include "Ingame/InGameBackgroundLayer.h"

#include "Ingame/LostRound.h"
#include "Layer/TutorialLayer.h"
#include "MainScene.h"
#include "Popup/Popup.h"
#include "Services/Bridges/GAHelper.h"
#include "Services/Database/UpdateUtils.h"
#include "Services/PlayerState/Keys.h"
#include "Services/Replies/CardPurchase.h"
#include "Services/Replies/RoomChat.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"

#include <fmt/format.h>

using namespace engine;

namespace {

void trackEnding(const char* action, const char* reason) {
    GAHelper::trackAction("game_over", action, fmt::format("{}({})", reason, UpdateUtils::getClientVersion()));
}

} // namespace

void InGameBackgroundLayer::startUpdateSubRoomStatus() {
    schedule(&InGameBackgroundLayer::updateSubRoomStatus, _pace.secondsPerBall());
    updateSubRoomStatus();
}

void InGameBackgroundLayer::updateSubRoomStatus() {
    _winners.winnerImageUpdate();
    if (std::exchange(_statusInFlight, true))
        return;
    ApiRequest request = playerRequest();
    // Chat is asked for only until the indicator shows; after that the plain request carries just
    // the round status.
    if (!_chatIndicator->isVisible())
        request = playerRequest("chat", "get")
                      .json("ts", _lastChatTs)
                      .json("room_id", _room.rid)
                      .json("sub_room_id", _subRoomId);
    // The timeout equals the polling interval, so a slow request does not hold back later ticks
    // for long.
    request.timeout(_pace.secondsPerBall()).getInfo("sub_room_status", subRoomArguments());
    post(request, &InGameBackgroundLayer::updateSubRoomStatusCallback,
         &InGameBackgroundLayer::updateSubRoomStatusErrorCallback);
}

void InGameBackgroundLayer::updateSubRoomStatusCallback(const ApiResponse& reply) {
    _statusInFlight = false;
    // A reply that was still on its way at the end must not end the round again, or move it to another game.
    if (!reply.succeeded() || hasEnded())
        return;
    noticeChat(reply);

    const RoundStatus round = readRoundStatus(reply);
    // A successful reply without a status counts as a failed poll.
    if (!round.status)
        return updateSubRoomStatusErrorCallback(reply);
    const SubRoomStatus& status = *round.status;
    showBingosLeft(status.chanceLeft);
    // Once seen, the start sticks: a later status with a start of 0 does not undo it.
    _gameHasStarted = _gameHasStarted || status.currentGameStart >= 1;
    if (!_gameHasStarted)
        return;
    _cardCountLabel->setString(fmt::format("{} cards in play", status.currentGameCardCount));
    _winners.parseWinnerList(round.winners, callbackAllowedObjects());
    if (status.chanceLeft < 1)
        endGame(status);
}

void InGameBackgroundLayer::updateSubRoomStatusErrorCallback(const ApiResponse& /*reply*/) {
    _statusInFlight = false;
    // With a limit of 75, an error at ball 75 is ignored and one at ball 76 ends the round here,
    // without word from the server.
    if (_drawBallCount <= _drawBallLimit || hasEnded())
        return;
    _bingoLeftLabel->setString("0");
    gameOver();
}

Json::Value InGameBackgroundLayer::subRoomArguments() const {
    return jsonObject({{"room_id", std::to_string(_room.rid)}, {"sub_room_id", std::to_string(_subRoomId)}});
}

void InGameBackgroundLayer::onResumeGame(float /*seconds*/) {
    if (!_tutorial)
        post(playerRequest().getInfo("sub_room_status", subRoomArguments()),
             &InGameBackgroundLayer::resumeGameCallBack);
}

void InGameBackgroundLayer::resumeGameCallBack(const ApiResponse& reply) {
    const SubRoomStatus status = readSubRoomStatus(reply);
    // A server time of 1100, a start of 1000 and a first ball delay of 10 give 90 to ballsWithin.
    // Nothing is caught up before the first ball or when the game id has changed.
    if (_drawBallCount > 0 && status.currentGameId == Keys::gameId.get())
        drawPrevBalls(
            _pace.ballsWithin(reply.srv_ts - status.currentGameStart - static_cast<int>(_room.firstBallDelay)));
}

void InGameBackgroundLayer::noticeChat(const ApiResponse& reply) {
    // -1 means that no time is known yet; the first reply sets it, and later requests ask from
    // there.
    if (_lastChatTs == -1)
        _lastChatTs = reply.srv_ts;
    if (!readRoomChat(reply).lines.empty() && !_chatIndicator->isVisible()) {
        _lastChatTs = reply.srv_ts;
        _chatIndicator->setVisible(true);
    }
}

void InGameBackgroundLayer::showBingosLeft(int bingos) {
    constexpr int fewBingos = 10;
    // The exchange stores the new count in any case. A repeated count stops here, except 0, which
    // is written and animated each time.
    if (bingos == std::exchange(_bingosLeftShown, bingos) && bingos != 0)
        return;
    _bingoLeftLabel->setString(std::to_string(bingos));
    _bingoDescLabel->setString(bingos == 1 ? "Bingo left" : "Bingos left");
    if (bingos <= fewBingos)
        _bingoLeftLabel->runAction(actions::sequence(actions::scaleTo(0.2F, 2), actions::scaleTo(0.2F, 1)));
}

void InGameBackgroundLayer::endGame(const SubRoomStatus& status) {
    switch (judgeEnding(Keys::gameId.get(), status)) {
    case GameEnding::GameUnknown:
        trackEnding("connection error", "game_id not found");
        return connectionError();
    case GameEnding::RoundOver:
        return gameOver();
    case GameEnding::GameGone:
        trackEnding("switchGame", "game_id != next_game_id");
        return switchGame();
    case GameEnding::NextGameLate:
        trackEnding("switchGame", "game_id = next_game_id");
        return switchGame();
    // The round is not ended here, so the next poll can judge it again.
    case GameEnding::NextGameComing:
        return trackEnding("skip", "game_id = next_game_id");
    }
}

void InGameBackgroundLayer::switchGame() {
    // Marked as ended before the request goes out, so that status replies still on their way are
    // dropped.
    setGameEnd();
    showLoading();
    post(roundRequest("switch_game")
             .param("mode", static_cast<int>(_gameMode))
             .param("num_card", _cardNum)
             .param("bet", 0),
         &InGameBackgroundLayer::switchGameCallBack);
}

void InGameBackgroundLayer::switchGameCallBack(const ApiResponse& reply) {
    hideLoading();
    if (!reply.succeeded() || !readCardPurchase(reply).namesGame)
        return connectionError();
    const auto autoDaubCards = static_cast<int>(std::count(_autoDaubFlags.begin(), _autoDaubFlags.end(), true));
    mainScene()->goToWaitingRoomWithBuycard(_gameMode, _cardNum, autoDaubCards, _autoDaubEnabled, _autoDaubFlags,
                                            reply);
}

void InGameBackgroundLayer::connectionError() {
    setGameEnd();
    // Any other popup would be drawn over this one.
    closeAllPopUp();
    openPopup(lostRound(_autoDaubEnabled), this, NoticeZ);
}
