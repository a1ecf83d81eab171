#pragma once

#include "Popup/Popup.h"
#include "Popup/Round/RoundPopupOpener.h"
#include "Services/Model/Room.h"

class Message;

/// Offers auto-daub for all the cards of the round, and passes the answer to the game screen.
class AutoDaubPopupLayer final : public Popup {
public:
    [[nodiscard]] static AutoDaubPopupLayer* create(int cards, CardMode mode) {
        return engine::make<AutoDaubPopupLayer>(cards, mode);
    }
    using Popup::init;
    bool init(int cards, CardMode mode);
    /// The game screen that hears what the player chose; it is told of the opening and closing too.
    void answerTo(RoundPopupOpener* round) {
        setCallbackDelegate(round);
        _round = round;
    }

    /// The purchase during a round, and what to say when it fails.
    [[nodiscard]] static ApiRequest request(int roomId, int cards, CardMode mode);
    [[nodiscard]] static Message failure(const ApiResponse& reply);

private:
    void buyAutoDaubTapped();
    void autoDaubCallback(const ApiResponse& reply);
    void answer(bool bought);

    DelegateSlot<RoundPopupOpener> _round;
    int _cards = 0;
    CardMode _mode = CardMode::Normal;
    bool _inFlight = false;
};
