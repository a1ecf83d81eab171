#pragma once

#include "Popup/Popup.h"

/// Ends the tutorial, with the first daily bonus.
class CompleteLayer final : public Popup {
public:
    [[nodiscard]] static CompleteLayer* create() { return engine::make<CompleteLayer>(); }
    bool init() override;
    void removePopup() override;

private:
    void completeTutorialTapped();
    void bonusClaimCallback(const ApiResponse& reply);
    void errorCallback(const ApiResponse& reply);
};
