/*
 * Offers auto-daub for the round and posts the purchase when the player accepts. Declining or a
 * successful purchase ends in answer(), which tells the round and closes the popup; a failed
 * purchase shows a message and leaves the popup open for another try.
 */
#include "Popup/Round/AutoDaubPopupLayer.h"

#include "Popup/Common/Message.h"
#include "Services/PlayerState/UserUtils.h"

bool AutoDaubPopupLayer::init(int cards, CardMode mode) {
    _cards = cards;
    _mode = mode;
    onMenu("buyAutoDaubTapped", &AutoDaubPopupLayer::buyAutoDaubTapped, Sound::Click);
    onMenu("noAutoDaubTapped", [this] { answer(false); });
    return Popup::init() && addCCBNode("ccbi/AutoDaubPopupLayer.ccbi");
}

ApiRequest AutoDaubPopupLayer::request(int roomId, int cards, CardMode mode) {
    return playerRequest("game", "auto_daub")
        .param("room_id", roomId)
        .param("num_card", cards)
        .param("mode", static_cast<int>(mode))
        .getUserInfo();
}

Message AutoDaubPopupLayer::failure(const ApiResponse& reply) {
    return reply.refused() ? Message::refusal(reply) : Message("Oh No!", "Please try again later.");
}

void AutoDaubPopupLayer::buyAutoDaubTapped() {
    // Tests and sets the flag in one step: the first tap reads false and posts, a second tap
    // before the reply reads true and stops.
    if (std::exchange(_inFlight, true))
        return;
    showLoading();
    post(request(UserUtils::getRoomId(), _cards, _mode), &AutoDaubPopupLayer::autoDaubCallback);
}

void AutoDaubPopupLayer::autoDaubCallback(const ApiResponse& reply) {
    hideLoading();
    _inFlight = false;
    if (reply.suc <= 0) {
        failure(reply).open(this);
        return;
    }
    // Stored before answer(), so the round hears of the purchase with the player's data already up
    // to date.
    UserUtils::setUserInfo(reply.getinfo);
    answer(true);
}

void AutoDaubPopupLayer::answer(bool bought) {
    _round.call(&RoundPopupOpener::setAutoDaubEnable, bought);
    removePopup();
}
