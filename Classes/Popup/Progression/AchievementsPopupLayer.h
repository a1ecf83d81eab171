#pragma once

#include "Popup/Popup.h"
#include "Services/Bridges/AlertHelper.h"
#include "Services/Model/Achievement.h"
#include "Services/Replies/Achievements.h"

namespace engine {
class Label;
}

class AchievementsCellLayer;
class SlideLayerVertical;

/// Lists the player's chains of achievements and claims their rewards.
class AchievementsPopupLayer final : public Popup, public AlertDelegate {
public:
    [[nodiscard]] static AchievementsPopupLayer* create() { return engine::make<AchievementsPopupLayer>(); }
    bool init() override;

    void claimCell(AchievementsCellLayer* cell);
    void clickedButtonAtIndex(int index) override;

    /// The levels claimed. Chains with a time limit do not count.
    [[nodiscard]] static int getCompletedAchievementNum(const std::vector<UserAchievement>& list);
    /// As "Coin" or "Coins".
    [[nodiscard]] static std::string getRewardString(ItemType type, int amount);
    /// Names the first two rewards.
    [[nodiscard]] static std::string congratulation(const std::vector<Reward>& rewards);

private:
    void initCallback(const ApiResponse& reply);
    void claimCallback(const ApiResponse& reply);
    void errorCallback(const ApiResponse& reply);
    bool addRow(const Achievement& achievement, engine::Vec2 position, float height);
    void moveOnFrom(AchievementsCellLayer& cell);
    void showStatus();

    engine::RefPtr<engine::Label> _statusLabel;
    engine::RefPtr<SlideLayerVertical> _list;
    engine::RefPtr<AchievementsCellLayer> _claimedCell;
    int _completedCount = 0;
    int _totalCount = 0;
};
