/*
 * Declares a list row that owns a copy of its achievement, reads it for what it displays, and
 * leaves the claiming to the popup that created it.
 */
#pragma once

#include "GameLayer.h"
#include "Services/Model/Achievement.h"

namespace engine {
class Label;
class NineSliceSprite;
class Sprite;
} // namespace engine

class AchievementsPopupLayer;

/// One row of the achievements: a chain at the level that the player is working on.
class AchievementsCellLayer final : public GameLayer {
public:
    [[nodiscard]] static AchievementsCellLayer* create(const Achievement& achievement, AchievementsPopupLayer* owner);
    using GameLayer::init;
    bool init(const Achievement& achievement, AchievementsPopupLayer* owner);

    // Returns a reference into the row, so callers have to keep the row alive while they use it.
    [[nodiscard]] const Achievement& getAchievement() const { return _achievement; }
    // Public because the popup calls it after a claim when no further level takes the row's place.
    void showCompleted();

private:
    void declareBindings();
    void showLevel(int levelsDone);
    void showProgress();
    void showRewards();
    void showClaim();
    void updateTimeLimitedTimerLabel();

    engine::RefPtr<engine::Sprite> _icon, _star, _expBarBg, _timeLimited, _tick;
    engine::RefPtr<engine::Label> _titleLabel, _descLabel, _claimLabel, _completed, _progressLabel, _timeLimitedTimer;
    std::array<engine::RefPtr<engine::Sprite>, 2> _rewardImages;
    std::array<engine::RefPtr<engine::Label>, 2> _rewardLabels;
    engine::RefPtr<engine::NineSliceSprite> _expProgressBar;
    engine::RefPtr<engine::Node> _claimButton;

    Achievement _achievement;
    // Used only for achievements with an end time, where each tick takes one off until it reaches
    // 0.
    int _secondsLeft = 0;
};
