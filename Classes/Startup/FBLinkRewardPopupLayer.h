#pragma once

#include "Popup/Popup.h"

namespace engine {
class Label;
}

/// Tells of the coins granted for linking Facebook, and leads to the lobby.
class FBLinkRewardPopupLayer final : public Popup {
public:
    [[nodiscard]] static FBLinkRewardPopupLayer* create() { return engine::make<FBLinkRewardPopupLayer>(); }
    bool init() override;

    void setCoinsAndDisplay(int coins);

private:
    static void clickOK();

    engine::RefPtr<engine::Label> _descLabel;
};
