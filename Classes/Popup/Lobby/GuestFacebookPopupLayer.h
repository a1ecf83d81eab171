#pragma once

#include "Popup/Popup.h"

/// What a guest gets in place of any Facebook feature. It leads back to the login choice.
class GuestFacebookPopupLayer final : public Popup, public PopupCallbackDelegate {
public:
    [[nodiscard]] static GuestFacebookPopupLayer* create() { return engine::make<GuestFacebookPopupLayer>(); }
    bool init() override;

private:
    static void continueTapped();
};
