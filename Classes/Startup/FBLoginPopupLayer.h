#pragma once

#include "Startup/LoginQuestionPopup.h"

/// Offers Facebook once more to a player who chose to be a guest.
class FBLoginPopupLayer final : public LoginQuestionPopup {
public:
    [[nodiscard]] static FBLoginPopupLayer* create() { return engine::make<FBLoginPopupLayer>(); }
    bool init() override;
};
