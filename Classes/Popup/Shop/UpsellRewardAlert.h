#pragma once

#include "Services/Bridges/AlertHelper.h"

/// Says, in the platform's own dialog, what installing an advertised app has earned.
class UpsellRewardAlert final : public AlertDelegate {
public:
    /// Shows nothing when nothing was earned.
    void popAlert(int coins, int chips);
    void clickedButtonAtIndex(int index) override;
};
