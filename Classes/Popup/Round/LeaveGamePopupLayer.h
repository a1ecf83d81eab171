#pragma once

#include "Popup/Popup.h"
#include "Popup/Round/RoundPopupOpener.h"

/// Asks before the player walks out of a running round, which refunds nothing.
class LeaveGamePopupLayer final : public Popup {
public:
    [[nodiscard]] static LeaveGamePopupLayer* create() { return engine::make<LeaveGamePopupLayer>(); }
    bool init() override;
    /// The game screen that hears what the player chose; it is told of the opening and closing too.
    void answerTo(RoundPopupOpener* round) {
        setCallbackDelegate(round);
        _round = round;
    }

private:
    void clickLeave();

    DelegateSlot<RoundPopupOpener> _round;
};
