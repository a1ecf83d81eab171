#pragma once

#include "KTApp/RVEngine/RVEngineDelegate.h"
#include "Popup/Shop/MoreGameAlert.h"
#include "Popup/Shop/UpsellRewardAlert.h"
#include "engine/scene/Node.h"

/// Shows the alerts of rewarded installs. No screen has one, since the game offers no such rewards.
class UpsellHandler final : public engine::Node, public RVEngineDelegate {
public:
    [[nodiscard]] static UpsellHandler* create() { return engine::make<UpsellHandler>(); }

    void setReward(int coins, int chips);
    void popRewardAlert();
    void popMoreGameAlert(int type) { _moreGameAlert.popAlert(type); }

private:
    UpsellRewardAlert _rewardAlert;
    MoreGameAlert _moreGameAlert;
    int _coins = 0;
    int _chips = 0;
};
