/*
 * Gathers the popups that follow a payout and shows them one after another. The queueing methods
 * append level-up, completion and treasure popups to _followUps, and checkLoginRatePopup decides
 * whether to ask for a rating. Both must be done before popup() runs, because it links the queued
 * popups into a chain and startSubPopup then opens the first of them and reads _asksToRate. The
 * rating alert reports back through clickedButtonAtIndex, which stores the answer.
 */
#include "Popup/Round/PayoutPopupLayer2.h"

#include "Popup/Progression/CompletionPopupLayer.h"
#include "Popup/Progression/LevelUpPopupLayer.h"
#include "Popup/Progression/TreasureEarnedPopupLayer.h"
#include "Services/Bridges/GAHelper.h"
#include "Services/Database/DataUtils.h"
#include "Services/PlayerState/ShopPackageDataUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "Services/Server/InternetUtils.h"
#include "Services/Settings.h"
#include "StackZ.h"

#include <fmt/format.h>

namespace {

// These values are button indexes in the order openRateGamePopup passes its extra buttons. An
// index that is neither of them counts as a refusal.
enum RateAnswer { RateNow = 1, RemindLater = 2 };

void trackRating(const std::string& label) {
    GAHelper::trackAction("rategame", "rategame-level5", label);
}

// Without a reward of that type the result is a default Reward, so callers can read its fields
// unchecked.
Reward rewardOfType(const Collection& collection, ItemType type) {
    const auto found = std::ranges::find(collection.rewards, type, &Reward::type);
    return found == collection.rewards.end() ? Reward() : *found;
}

} // namespace

void PayoutPopupLayer2::queueLevelUp() {
    // Store products may depend on the level.
    ShopPackageDataUtils::setLastUpdateTs(ShopPackageDataUtils::PackageType::InAppPurchase, 0);
    const int level = UserUtils::getLevel();
    const std::vector<UnlockedRoom> rooms = DataUtils::getLevel(level).unlockedRooms;
    // The emptiness test must come first, because back() on an empty vector is undefined. If
    // several rooms were unlocked, the last one is named. A popup that could not be created is not
    // queued, which keeps null out of the chain that popup() links.
    if (Popup* levelUp = LevelUpPopupLayer::create(rooms.empty() ? "" : std::to_string(rooms.back().rid)))
        _followUps.emplace_back(levelUp);
    if (level == 3 || level == 5 || level == 10 || level == 15)
        GAHelper::trackAction("user-behavior", fmt::format("reached-lv{}", level));
}

void PayoutPopupLayer2::queueCompletion(int collectionId) {
    const Collection collection = DataUtils::getCollection(collectionId);
    // The id 0 marks a record that was not found, so nothing is queued for it.
    if (collection.cid == 0)
        return;
    if (Popup* completion = CompletionPopupLayer::create(
            fmt::format("{}_roomimage_small.png", UserUtils::getRoomId()),
            fmt::format("{0}/{0}", collection.treasureCount),
            fmt::format("+{}", rewardOfType(collection, ItemType::Chips).amt),
            fmt::format("{}.png", rewardOfType(collection, ItemType::Frame).iid), collection))
        _followUps.emplace_back(completion);
}

void PayoutPopupLayer2::addTreasureEarnedPopup(const RewardObject& record) {
    const std::span<const RewardObject::Treasure> won = record.treasuresWon();
    // The early return also protects the calls to won.front() below, which need at least one
    // element.
    if (won.empty())
        return;
    const Room room = DataUtils::getRoom(UserUtils::getRoomId());
    TreasureEarnedPopupLayer::Find find{
        .roomIcon = fmt::format("{}_logo_small.png", room.rid),
        .progress = fmt::format("{}/{}", record.treasuresOwned, room.itemIds.size()),
        .icons = {},
        .firstTreasureId = won.front().itemId,
        .firstTreasureName = DataUtils::getItem(won.front().itemId).name,
        .roomId = room.rid,
        .roomArtDownloaded = room.isDynamic,
    };
    for (const RewardObject::Treasure& treasure : won)
        find.icons.push_back(fmt::format("{}.png", treasure.itemId));
    if (Popup* found = TreasureEarnedPopupLayer::create(find))
        _followUps.emplace_back(found);
}

void PayoutPopupLayer2::checkLoginRatePopup(const RewardObject& record) {
    // True when this round crossed the level: with record.level 2 and a present level of 3,
    // justReached(3) holds, while starting at 3 does not count.
    const auto justReached = [&](int level) { return record.level < level && UserUtils::getLevel() >= level; };
    // Evaluation stops at the first condition that settles it, so checkLoginSession is called only
    // when rating is permitted and neither a level nor a bingo has decided already.
    _asksToRate = UserUtils::showLoginRatePopup() &&
                  (justReached(3) || record.bingos > 0 || justReached(5) || UserUtils::checkLoginSession());
}

void PayoutPopupLayer2::popup() {
    Popup::popup();
    // Each popup gets its successor: A, B and C become A to B and B to C. Only A needs to be
    // opened by startSubPopup.
    for (std::size_t index = 1; index < _followUps.size(); ++index)
        _followUps[index - 1]->setNextPopup(_followUps[index]);
    // With nothing queued there is no reason to wait, but startSubPopup must still run because it
    // may ask for a rating.
    if (_followUps.empty())
        startSubPopup();
    else
        scheduleOnce(&PayoutPopupLayer2::startSubPopup, 2);
}

void PayoutPopupLayer2::startSubPopup() {
    if (!_followUps.empty())
        popupOnRepop(_followUps.front());
    clearPopupList();
    if (_asksToRate)
        openRateGamePopup();
}

void PayoutPopupLayer2::popupOnRepop(Popup* next) {
    openPopup(next, this, OverPopupZ, this);
}

void PayoutPopupLayer2::openRateGamePopup() {
    trackRating("rategame-pop");
    AlertHelper* alert = AlertHelper::getSingleton();
    // The alert helper is shared, so this popup registers itself first to have the choice
    // delivered to clickedButtonAtIndex.
    alert->setDelegate(this);
    alert->createAlert("Having fun?", " If you like Merrowdale, please rate it. Thank you very much for your support!",
                       "No, thank you", {"Rate now", "Remind me later"});
}

void PayoutPopupLayer2::clickedButtonAtIndex(int index) {
    trackRating(index == RateNow ? "rate-ec" : index == RemindLater ? "remind-me" : "no-thnaks");
    if (index == RateNow)
        MobileGame::InternetUtils::openUrl(Settings::current().storeLink);
    // Rating and refusing both store true; only "Remind me later" stores false.
    UserUtils::setLoginRate(index != RemindLater);
}
