#pragma once

#include "Popup/Popup.h"

/// The waiting room's small shop of reward multipliers.
class DoublePayoutPopupLayer final : public Popup {
public:
    [[nodiscard]] static DoublePayoutPopupLayer* create();
};
