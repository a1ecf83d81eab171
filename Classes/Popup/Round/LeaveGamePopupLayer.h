#pragma once

#include "Popup/Popup.h"

/// Asks before the player walks out of a running round, which refunds nothing.
class LeaveGamePopupLayer final : public Popup {
public:
    [[nodiscard]] static LeaveGamePopupLayer* create() { return engine::make<LeaveGamePopupLayer>(); }
    bool init() override;

private:
    void clickLeave();
};
