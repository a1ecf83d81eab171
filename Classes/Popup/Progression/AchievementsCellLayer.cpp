/*
 * Fills one row from an achievement and shows it in one of three ways: with a progress bar, with a
 * claim button, or as completed. The row starts out with the progress bar, and init replaces that
 * once the target is reached. A tap on the claim button goes to the owning popup, which posts the
 * claim and may later call showCompleted on the same row. Achievements with an end time also run a
 * countdown that ticks once a second.
 */
#include "Popup/Progression/AchievementsCellLayer.h"

#include "CCExtensions/CommonUtils.h"
#include "Popup/Progression/AchievementsPopupLayer.h"
#include "engine/core/Clock.h"
#include "engine/scene/NineSliceSprite.h"

#include <fmt/format.h>

using namespace engine;

AchievementsCellLayer* AchievementsCellLayer::create(const Achievement& achievement, AchievementsPopupLayer* owner) {
    return make<AchievementsCellLayer>(achievement, owner);
}

bool AchievementsCellLayer::init(const Achievement& achievement, AchievementsPopupLayer* owner) {
    declareBindings();
    // The lambda holds the owner as a plain pointer, so the popup has to outlive its rows.
    onMenu("claimReward", [this, owner] { owner->claimCell(this); });
    if (!initWithCCB("ccbi/AchievementsCellLayer.ccbi"))
        return false;
    setTouchEnabled(false);
    // Has to be stored before the show methods run, since they read the member and not the
    // argument.
    _achievement = achievement;

    _titleLabel->setString(achievement.name);
    _descLabel->setString(achievement.desc);
    _star->setVisible(achievement.topLevel > 1);
    // The level is the one being worked on, so one less is finished: level 3 shows
    // popup_star_2.png, and level 1 shows the blank icon.
    showLevel(achievement.level - 1);
    showProgress();
    showRewards();

    _timeLimited->setVisible(achievement.endTs > 0);
    if (achievement.endTs > 0) {
        // The clock is read just once; from then on the timer counts this number down.
        _secondsLeft = static_cast<int>(achievement.endTs - Clock::nowSeconds());
        _timeLimitedTimer->setString(CommonUtils::getFormatedTimeForTypeA(_secondsLeft));
        schedule(&AchievementsCellLayer::updateTimeLimitedTimerLabel, 1);
    }
    // A claimed achievement below its top level matches neither branch and keeps its progress bar.
    if (achievement.progress >= achievement.target) {
        if (!achievement.claimed)
            showClaim();
        else if (achievement.level >= achievement.topLevel)
            showCompleted();
    }
    return true;
}

void AchievementsCellLayer::declareBindings() {
    bind("_icon", _icon);
    bind("_star", _star);
    bind("_expBarBg", _expBarBg);
    bind("_expProgressBar", _expProgressBar);
    bind("_progressLabel", _progressLabel);
    bind("_timeLimited", _timeLimited);
    bind("_timeLimitedTimer", _timeLimitedTimer);
    bind("_tick", _tick);
    bind("_completed", _completed);
    bind("_titleLabel", _titleLabel);
    bind("_descLabel", _descLabel);
    bind("_claimButton", _claimButton);
    bind("_claimLabel", _claimLabel);
    for (std::size_t index = 0; index < _rewardImages.size(); ++index) {
        bind(fmt::format("_rewardImage{}", index + 1), _rewardImages[index]);
        bind(fmt::format("_rewardLabel{}", index + 1), _rewardLabels[index]);
    }
}

void AchievementsCellLayer::showLevel(int levelsDone) {
    CommonUtils::spriteSetSpriteFrame(_star, fmt::format("popup_star_{}.png", levelsDone));
    CommonUtils::spriteSetSpriteFrame(
        _icon, levelsDone < 1 ? "blank.png" : fmt::format("achievement_{}_{}.png", _achievement.type, levelsDone));
}

void AchievementsCellLayer::showProgress() {
    constexpr float fullWidth = 106;
    constexpr float smallestShare = 0.15F;
    // Progress beyond the target is cut off, so 7 out of 5 reads "5/5".
    const int reached = std::min(_achievement.progress, _achievement.target);
    // Raising the divisor to at least 1 avoids a division by zero for a target of 0.
    const float share = static_cast<float>(reached) / static_cast<float>(std::max(_achievement.target, 1));

    _progressLabel->setString(fmt::format("{}/{}", reached, _achievement.target));
    _expProgressBar->setVisible(_achievement.progress > 0);
    // The bar never gets narrower than 15.9, which is 0.15 of 106: progress of 1 out of 20 would
    // give 5.3 and is widened, while 10 out of 20 gives 53. With no progress the line above hides
    // the bar, so the minimum is not seen.
    _expProgressBar->setContentSize(
        {fullWidth * std::max(share, smallestShare), _expProgressBar->getContentSize().height});
}

void AchievementsCellLayer::showRewards() {
    // There are two slots, so a third reward is not shown, and a slot without a reward is left
    // untouched.
    for (std::size_t index = 0; index < std::min(_rewardImages.size(), _achievement.rewards.size()); ++index) {
        const Reward& reward = _achievement.rewards[index];
        CommonUtils::spriteSetSpriteFrame(_rewardImages[index], CommonUtils::getItemString(reward.type, reward.iid));
        _rewardLabels[index]->setString(std::to_string(reward.amt));
        _rewardImages[index]->setVisible(true);
        _rewardLabels[index]->setVisible(true);
    }
}

void AchievementsCellLayer::showClaim() {
    _claimButton->setVisible(true);
    _claimLabel->setVisible(true);
    for (Node* node : std::initializer_list<Node*>{_expProgressBar, _expBarBg, _progressLabel})
        node->setVisible(false);
}

// Runs either from init or after a claim, so it hides the parts of both the progress look and the
// claim look.
void AchievementsCellLayer::showCompleted() {
    _tick->setVisible(true);
    _completed->setVisible(true);
    // The element type is spelled out because the members are references to different node
    // classes, from which no common type could be deduced.
    for (Node* node : std::initializer_list<Node*>{_rewardImages[0], _rewardImages[1], _rewardLabels[0],
                                                   _rewardLabels[1], _claimButton, _claimLabel, _expProgressBar,
                                                   _expBarBg, _progressLabel, _timeLimited})
        node->setVisible(false);
    // The current level now counts as finished, so level 3 of 3 shows three stars and not two.
    showLevel(_achievement.level);
}

void AchievementsCellLayer::updateTimeLimitedTimerLabel() {
    // Starting from 2, the ticks show 1, then 0, then the closing text, and the timer stops. An
    // end time already in the past gets the text on the first tick.
    if (_secondsLeft < 1) {
        _timeLimitedTimer->setString(" Times Up! ");
        unschedule(&AchievementsCellLayer::updateTimeLimitedTimerLabel);
        return;
    }
    _timeLimitedTimer->setString(CommonUtils::getFormatedTimeForTypeA(--_secondsLeft));
}
