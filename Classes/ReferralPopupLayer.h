#pragma once

#include "Popup/Popup.h"

/// Lets the player recommend the game by SMS, e-mail, Twitter or Facebook.
class ReferralPopupLayer final : public Popup, public PopupCallbackDelegate {
public:
    [[nodiscard]] static ReferralPopupLayer* create() { return engine::make<ReferralPopupLayer>(); }
    bool init() override;

private:
    static void talkButtonTapped();
    static void emailButtonTapped();
    static void twitterButtonTapped();
    void facebookButtonTapped();
};
