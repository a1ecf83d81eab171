/*
 * Lists the player's achievements and claims their rewards. The server's entries are merged with
 * the catalogue, each result becomes a row, and the totals are added up alongside. A row's claim
 * button leads to claimCell, whose reply updates the player's data, raises the count and swaps the
 * row for the next level or marks it completed. _claimedCell links the request to its reply, so
 * the loading state has to cover the time in between.
 */
#include "Popup/Progression/AchievementsPopupLayer.h"

#include "CCExtensions/SlideLayerVertical.h"
#include "Popup/Common/ConnectionErrorPopupLayer.h"
#include "Popup/Common/Message.h"
#include "Popup/Lobby/LobbyOpener.h"
#include "Popup/Progression/AchievementsCellLayer.h"
#include "ScreenSwitch.h"
#include "Services/Database/DataUtils.h"
#include "Services/Model/ItemName.h"
#include "Services/PlayerState/UserUtils.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr float rowHeight = 85;

/// The server's entries that the catalogue knows, in the server's order.
std::vector<Achievement> achievementsOf(const std::vector<UserAchievement>& list) {
    // The ids are looked up in one call, and the loop below then restores the server's order,
    // whatever order the catalogue returns.
    std::vector<int> ids;
    for (const UserAchievement& entry : list)
        ids.push_back(entry.aid);
    std::vector<Achievement> known = DataUtils::getUserAchievements(ids);

    std::vector<Achievement> achievements;
    for (const UserAchievement& entry : list) {
        const auto found = std::ranges::find(known, entry.aid, &Achievement::aid);
        if (found == known.end())
            continue;
        found->progress = entry.progress;
        found->claimed = entry.claimed;
        achievements.push_back(*found);
        // Removing the used entry keeps a repeated id from adding the same one again: ids 7 and 7
        // with one match give one row. It comes after the copy because erasing invalidates the
        // iterator.
        known.erase(found);
    }
    return achievements;
}

} // namespace

int AchievementsPopupLayer::getCompletedAchievementNum(const std::vector<UserAchievement>& list) {
    int levels = 0;
    for (const Achievement& achievement : achievementsOf(list)) {
        // A level counts once its reward is claimed: level 3 adds 3 when claimed and 2 when not,
        // as the two before it are done.
        if (achievement.endTs <= 0)
            levels += achievement.level - (achievement.claimed ? 0 : 1);
    }
    return levels;
}

bool AchievementsPopupLayer::init() {
    bind("_statusLabel", _statusLabel);
    onMenu("removePopup", &Popup::removePopup);
    if (!Popup::init() || !addCCBNode("ccbi/AchievementsPopupLayer.ccbi"))
        return false;

    // The sheets are added before the request goes out, so their frames are there when the reply
    // creates the rows.
    SpriteFrameCache::shared().addSheet("popupType016.plist");
    if (const std::string icons = FileUtils::writableFolder() + "achievement/achievement.plist";
        FileUtils::exists(icons))
        SpriteFrameCache::shared().addSheet(icons);
    showLoading();
    post(playerRequest().getInfo("user_achievement_list"), &AchievementsPopupLayer::initCallback,
         &AchievementsPopupLayer::errorCallback);
    return true;
}

void AchievementsPopupLayer::initCallback(const ApiResponse& reply) {
    if (!reply.hasInfo())
        return errorCallback(reply);

    _list = SlideLayerVertical::create(70, 60, 430, 230);
    _list->setParenTouchPriority(getTouchPriority());
    // Rows go downwards from 15 in steps of 85, at 15, -70, -155 and so on. A row that could not
    // be created does not move y, so it leaves no gap.
    float y = 15;
    const std::vector<UserAchievement> userAchievements = readUserAchievements(reply);
    for (const Achievement& achievement : achievementsOf(userAchievements)) {
        // Time-limited achievements are left out here just as in getCompletedAchievementNum, so
        // that both numbers of the status cover the same set.
        if (achievement.endTs <= 0)
            _totalCount += achievement.topLevel;
        if (addRow(achievement, {0, y}, rowHeight))
            y -= rowHeight;
    }
    _popupContainerLayer->addChild(_list);
    _completedCount = getCompletedAchievementNum(userAchievements);
    showStatus();
    hideLoading();
}

// The height is a parameter because a replacement row is added with 0, at the position of a row
// that already had its height added.
bool AchievementsPopupLayer::addRow(const Achievement& achievement, Vec2 position, float height) {
    auto* cell = AchievementsCellLayer::create(achievement, this);
    if (!cell)
        return false;
    cell->setPosition(position);
    _list->addChildNode(cell, height);
    return true;
}

void AchievementsPopupLayer::showStatus() {
    _statusLabel->setString(fmt::format("Completed: {}/{}", _completedCount, _totalCount));
    _statusLabel->setVisible(true);
}

void AchievementsPopupLayer::claimCell(AchievementsCellLayer* cell) {
    // This holds a reference, so the row still exists when the reply arrives.
    _claimedCell = cell;
    showLoading();
    post(playerRequest("achievement", "claim_reward")
             .param("achievement_id", cell->getAchievement().aid)
             .getInfo("user_achievement_alert")
             .getUserInfo()
             .getUserItems(static_cast<int>(ItemType::Wildcard)),
         &AchievementsPopupLayer::claimCallback, &AchievementsPopupLayer::errorCallback);
}

void AchievementsPopupLayer::claimCallback(const ApiResponse& reply) {
    hideLoading();
    // A refusal changes no data and leaves the row as it is, so the player can tap claim again.
    if (reply.refused()) {
        Message::refusal(reply).open(this);
        return;
    }
    UserUtils::setUserInfo(reply.getinfo);
    UserUtils::setWildCardInfo(reply.getinfo, false);
    ScreenSwitch::loadUserInfomation();
    auto* lobby = dynamic_cast<LobbyOpener*>(getParent());
    // The alert is passed on only if the parent is a LobbyOpener and the reply carries a value for
    // it.
    if (const AchievementAlert alert = readAchievementAlert(reply); lobby && alert.alert)
        lobby->setAchievementAlert(*alert.alert);

    // The reference stays valid even after moveOnFrom takes the row out of the list, because
    // _claimedCell still holds it.
    const Achievement& claimed = _claimedCell->getAchievement();
    AlertHelper::getSingleton()->setDelegate(this);
    AlertHelper::getSingleton()->createAlert("Congratulations!", congratulation(claimed.rewards), "OK", {});
    // Matches a fresh count without asking the server again: claiming turns level - 1 into level,
    // which is one more.
    if (claimed.endTs <= 0)
        ++_completedCount;
    showStatus();
    moveOnFrom(*_claimedCell);
}

void AchievementsPopupLayer::moveOnFrom(AchievementsCellLayer& cell) {
    const Achievement& claimed = cell.getAchievement();
    Achievement next;
    if (claimed.level < claimed.topLevel)
        next = DataUtils::getNextAchievement(claimed.type, claimed.level);
    // Progress runs on through the chain: 12 reached against a target of 10 stays 12 against the
    // next level's target.
    next.progress = claimed.progress;
    // The new row is added while the old one is still in place to give its position. At the top
    // level, without a next achievement, or if the row cannot be created, the old row stays and
    // shows as completed.
    if (next.aid > 0 && addRow(next, cell.getPosition(), 0))
        cell.removeFromParent();
    else
        cell.showCompleted();
}

void AchievementsPopupLayer::errorCallback(const ApiResponse& /*reply*/) {
    showConnectionError(this);
}

// The alert has just the OK button, so there is no choice to act on.
void AchievementsPopupLayer::clickedButtonAtIndex(int index) {
    engine::log("AchievementsPopupLayer::clickedButtonAtIndex %d", index);
}

std::string AchievementsPopupLayer::getRewardString(ItemType type, int amount) {
    // A type without a name falls back to "Reward", or "Rewards" for an amount above 1.
    const ItemName* name = ItemName::of(type);
    return std::string(name ? name->reward : "Reward") + (amount > 1 ? "s" : "");
}

std::string AchievementsPopupLayer::congratulation(const std::vector<Reward>& rewards) {
    std::vector<std::string> named;
    for (std::size_t index = 0; index < std::min<std::size_t>(rewards.size(), 2); ++index)
        named.push_back(
            fmt::format("{} {}", rewards[index].amt, getRewardString(rewards[index].type, rewards[index].amt)));
    // Rewards of 500 and 1, the first named "Coin" and the second without a name, give "500 Coins
    // and 1 Reward"; an empty list gets the general sentence.
    return named.empty() ? "You've just earned this achievement!"
                         : fmt::format("You've just earned {}!", fmt::join(named, " and "));
}
