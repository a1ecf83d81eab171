/*
 * Declares a popup that takes its four numbers once, at creation, and keeps none of them, just the
 * labels they are written to.
 */
#pragma once

#include "Popup/Popup.h"

namespace engine {
class Label;
}

/// The daily bonus: chips for the treasures collected and for the days in a row.
class LoginRewardPopupLayer2 final : public Popup {
public:
    [[nodiscard]] static LoginRewardPopupLayer2* create(int treasuresCollected, int treasureReward, int loginDays,
                                                        int loginReward);
    // Loads the scene and binds its nodes; the overload below calls it before it writes any text.
    bool init() override;
    bool init(int treasuresCollected, int treasureReward, int loginDays, int loginReward);

    // Needs the button that init binds.
    void setActive(bool active) { _claimButton->setVisible(active); }

private:
    void claimButtonTapped();
    void bonusClaimCallback(const ApiResponse& reply);

    engine::RefPtr<engine::Label> _collectionNumText, _collectionRewardText, _loginNumText, _loginRewardText;
    engine::RefPtr<engine::Label> _totalReward, _totalRewardText, _subtitleText;
    engine::RefPtr<engine::Node> _claimButton;
};
