/*
 * Runs the wait between the purchase and the round, and the ways out of it. One periodic tick
 * updates the countdown and, every few ticks, polls the server for the sub-room's status. At zero
 * the countdown hands the purchase to the main scene. Leaving with a game id asks for refunds
 * first, and a lost connection stops the timers and ends in a popup.
 */
#include "SceneNodes.h"
#include "WaitingRoomLayer_i.h"

#include "CCExtensions/MediaUtils.h"
#include "Ingame/LostRound.h"
#include "MainScene.h"
#include "Popup/Common/ConnectionErrorPopupLayer.h"
#include "Popup/Common/Message.h"
#include "Services/PlayerState/UserUtils.h"
#include "StackZ.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/text/Label.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int countdownLabelTag = 1;
constexpr int spokenSeconds = 3;
constexpr int ticksBetweenPolls = 5;
constexpr int longestLateStart = 10;

std::string countdownSound(int secondsLeft) {
    return fmt::format("audio/human_sound/go{}.mp3", secondsLeft);
}

} // namespace

void WaitingRoomLayer_i::startTicking() {
    if (!_stopped && !isScheduled(&WaitingRoomLayer_i::periodicUpdate))
        schedule(&WaitingRoomLayer_i::periodicUpdate, 1);
}

void WaitingRoomLayer_i::stopTimers() {
    // The flag also keeps startTicking from scheduling the tick again.
    _stopped = true;
    unschedule(&WaitingRoomLayer_i::periodicUpdate);
    unschedule(&WaitingRoomLayer_i::showTips);
}

void WaitingRoomLayer_i::periodicUpdate() {
    if (_phase == Countdown)
        updateCountdown();
    // The countdown may just have stopped the timers, so the flag is tested after it. Ticks go on
    // counting while a poll is in flight, so after a slow reply the next poll need not wait
    // another five.
    if (_stopped || ++_ticksSincePoll < ticksBetweenPolls || _pollInFlight)
        return;
    _ticksSincePoll = 0;
    _pollInFlight = true;
    post(playerRequest().getInfo("sub_room_status", subRoomAsTexts()).getUserInfo().timeout(10),
         &WaitingRoomLayer_i::updateCallback);
}

void WaitingRoomLayer_i::updateCallback(const ApiResponse& reply) {
    // Cleared for failed replies too, or polling would end with the first failure.
    _pollInFlight = false;
    if (reply.suc > 0)
        updateSubRoomStatus(reply);
}

void WaitingRoomLayer_i::updateCountdown() {
    const std::int64_t remaining = _roundStart - (Clock::nowSeconds() + _clockOffset);
    if (_gameId.empty() || remaining < -longestLateStart)
        return connectionError();

    // The number shown can only fall: at 7 it stays 7 when a clock correction makes 9 remain. A
    // start up to 10 seconds past counts as 0 and still opens the game.
    _countdownShown = std::max<std::int64_t>(0, std::min(_countdownShown, remaining));
    setChildText(panel(Countdown), countdownLabelTag,
                 fmt::format("{:02}:{:02}", _countdownShown / 60, _countdownShown % 60));
    if (_countdownShown == 0)
        goToGame();
    else if (_countdownShown <= spokenSeconds)
        playCountDownSound(static_cast<int>(_countdownShown));
}

void WaitingRoomLayer_i::playCountDownSound(int secondsLeft) {
    if (UserUtils::hasSound())
        Audio::playEffect(countdownSound(secondsLeft));
}

void WaitingRoomLayer_i::unloadCountDownSounds() {
    for (int seconds = 1; seconds <= spokenSeconds; ++seconds)
        MediaUtils::unloadSoundEffectByPath(countdownSound(seconds));
}

void WaitingRoomLayer_i::goToGame() {
    // Without this the next tick would find 0 again and start the game twice.
    stopTimers();
    unloadCountDownSounds();
    if (!_tutorial)
        hideLoading();
    mainScene()->goToGame(_mode, _cardCount, _drawOrder, _autoDaubCardCount, _autoDaubFlags);
}

void WaitingRoomLayer_i::goToTutorialGame() {
    Keys::currentLeft.set(8);
    Keys::playerNum.set(1);
    goToGame();
}

void WaitingRoomLayer_i::goToHome() {
    unloadCountDownSounds();
    mainScene()->goToHomeFromWaitingRoom();
}

void WaitingRoomLayer_i::lobbyButtonTapped() {
    if (_gameId.empty())
        return goToHome();
    // Stopped first, so that the countdown cannot open the game while the refund is on its way.
    stopTimers();
    requestRefund("refund");
}

void WaitingRoomLayer_i::requestRefund(const std::string& action) {
    showLoading();
    post(playerRequest("game", action).getUserInfo().timeout(10), &WaitingRoomLayer_i::refundCallback);
}

void WaitingRoomLayer_i::refundCallback(const ApiResponse& reply) {
    hideLoading();
    if (reply.failed())
        return connectionError();
    // With auto daub bought, this is reached twice: the first reply sets the flag and asks for the
    // second refund, whose reply finds the flag set and goes on to the message.
    if (reply.succeeded() && _autoDaubBought && !std::exchange(_autoDaubRefundSent, true))
        return requestRefund("refund_auto_daub");

    const std::string text = reply.succeeded() ? "You have left the room before the game began, \n"
                                                 "your consumable items have been refunded."
                                               : reply.err_msg;
    Message("Warning", text).button(buttons::btn1S1Green, "Ok", goToHome).withoutClose().open(this, MessageZ);
}

void WaitingRoomLayer_i::connectionError() {
    stopTimers();
    hideLoading();
    // Auto daub is paid for before the countdown begins, so the phase alone would not tell.
    const bool paid = _phase == Countdown || _autoDaubBought;
    Popup* popup = paid ? lostRound(_autoDaubBought) : ConnectionErrorPopupLayer::create(false);
    openPopup(popup, Popup::topmostParent(), MessageZ);
}

void WaitingRoomLayer_i::errorCallback(const ApiResponse& /*reply*/) {
    showConnectionError(this, this);
}
