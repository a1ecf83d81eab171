/*
 * Fills the lobby from a single server reply and then keeps its figures moving. init loads the
 * layout and the tips and posts one request for all the blocks; apiCallback stores the reply,
 * refreshes the counters, builds the carousel, opens the greeting popups and only then starts the
 * ticking. The _countdowns list links the two halves: the reply handlers add entries to it, and
 * periodicUpdate redraws them once a second. Facebook requests are polled on a separate cycle,
 * which their own callback keeps going.
 */
#include "Inventory/InventoryHomeLayer.h"
#include "SceneNodes.h"

#include "CCExtensions/CommonUtils.h"
#include "Popup/Common/ConnectionErrorPopupLayer.h"
#include "Services/Bridges/FBUtils.h"
#include "Services/Database/DataUtils.h"
#include "Services/PlayerState/ShopPackageDataUtils.h"
#include "Services/PlayerState/UserData.h"
#include "Services/PlayerState/UserUtils.h"
#include "Services/Replies/Achievements.h"
#include "Services/Replies/Promotions.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"

using namespace engine;

namespace {

enum HomeTag { TimersTag = 2, GiftBadgeTag = 3, AchievementBadgeTag = 4, CountersTag = 5 };
enum PartTag { TimerBadgeTag = 1, FigureTag = 2 };

constexpr int tipsPanelTag = 6;
constexpr int secondsBetweenPolls = 30;

/// A request that reports the push notification which opened the game, if one did.
ApiRequest arrivalRequest() {
    MobileGame::UserData& store = *MobileGame::UserData::getInstance();
    const auto item = [&](const char* name) { return store.getDictionaryItem(Keys::pushNotificationInfo, name); };
    // Both ids are needed to report an opened notification; otherwise a plain player request goes
    // out.
    if (item("notice_id").empty() || item("msg_id").empty())
        return playerRequest();
    ApiRequest request = playerRequest("notice", "open");
    for (const char* name : {"notice_id", "msg_id", "rwd_expiry"})
        request.param(name, item(name));
    // Removing the ids once they are in the request makes sure that the next arrival in the lobby
    // does not report the same notification again.
    store.removeDictionaryItem(Keys::pushNotificationInfo, "notice_id");
    store.removeDictionaryItem(Keys::pushNotificationInfo, "msg_id");
    return request;
}

} // namespace

bool InventoryHomeLayer::init() {
    bind("_homeLayer", _homeLayer);
    declareButtons();
    if (!InventoryMenuLayer::init() || !addCCBNode("ccbi/InventoryHomeLayer.ccbi"))
        return false;

    // A downloaded tips file takes precedence over the bundled one. If neither can be read, the
    // list is parsed from an empty text and the lobby still opens.
    const std::string downloaded = FileUtils::writableFolder() + "tips.txt";
    const std::string tips =
        FileUtils::readQuietly(FileUtils::exists(downloaded) ? downloaded : "tips.txt").value_or("");
    engine::log("InventoryHomeLayer read file :%s", tips);
    _tipsVec.parse(tips);
    // Called once directly, since the schedule brings its first tip only after 10 seconds.
    showTips();
    schedule(&InventoryHomeLayer::showTips, 10);

    showLoading();
    initServerGetInfoCall();
    return true;
}

// All the blocks are asked for together, so apiCallback can build the whole lobby in one go. A
// block that a reader there needs has to be added to this chain.
void InventoryHomeLayer::initServerGetInfoCall() {
    post(arrivalRequest()
             .getInfo("iab_promo_list")
             .getInfo("iab_upsell_product", jsonObject({{"type", static_cast<int>(ItemType::ComboPackage)}}))
             .getInfo("user_daily_bonus")
             .getInfo("room_status")
             .getInfo("user_rank_reward")
             .getInfo("user_room_status")
             .getInfo("user_achievement_alert")
             .getUserItems(static_cast<int>(ItemType::Wildcard))
             .getUserInfo(),
         &InventoryHomeLayer::apiCallback);
}

void InventoryHomeLayer::apiCallback(const ApiResponse& reply) {
    hideLoading();
    // Without its blocks the reply would leave a lobby without rooms, and no way to ask again.
    if (!reply.hasInfo()) {
        openPopup(ConnectionErrorPopupLayer::create(false), this, 0, this);
        return;
    }
    // The reply is stored before loadUserInformation runs, because that method takes the
    // multiplier and free card expiries from UserUtils and not from the reply.
    UserUtils::storeSecretRoomStates(reply.getinfo);
    UserUtils::setServerTimeDiff(reply.srv_ts);
    UserUtils::updateGiftRequestTs(reply.srv_ts);
    UserUtils::setUserInfo(reply.getinfo);
    UserUtils::setWildCardInfo(reply.getinfo, false);
    loadUserInformation();

    const LobbyArrival arrival = readLobbyArrival(reply);
    const DailyBonus& bonus = arrival.dailyBonus;
    // Added up in 64 bits, as the sum of two int rewards could overflow.
    const auto nextBonus = std::int64_t{bonus.treasures.reward} + bonus.logins.reward;
    // The label is passed as the node too, so periodicUpdate shows the label itself. fmt fills in
    // only the braces and leaves %s for the time: rewards of 500 and 200 give "+700 in %s".
    _countdowns.push_back({reply.toLocalTime(bonus.nextCutoffTs), _dailyBonusTimmerLabel, _dailyBonusTimmerLabel,
                           fmt::format("+{} in %s", nextBonus)});
    buildCarousel(reply);
    if (const AchievementAlert alert = readAchievementAlert(reply); alert.alert)
        setAchievementAlert(*alert.alert);
    showArrivalPopups(reply, arrival, takePromotion(reply));
    if (_roomsNeedArt)
        DataUtils::roomImageCheck();
    UserUtils::setFromPlayMethodFlag(false);

    getFBAppRequests();
    // Run at once, so that the countdowns do not stay blank for the first second.
    periodicUpdate();
    schedule(&InventoryHomeLayer::periodicUpdate, 1);
}

// Records the types of all promotions, but only the first entry can become the sale with a timer.
// If there is none, or it has no end time, an empty promotion is returned and the stored end time
// is set to 0.
InventoryHomeLayer::Promotion InventoryHomeLayer::takePromotion(const ApiResponse& reply) {
    const std::vector<PromoEntry> entries = readPromotions(reply);
    std::vector<ItemType> types;
    for (const PromoEntry& entry : entries)
        types.push_back(entry.type);
    UserUtils::setPromoProductType(types);

    Promotion promotion;
    if (!entries.empty() && entries.front().endTs > 0) {
        // types was filled in the order of entries, so its front belongs to the same promotion.
        promotion = {entries.front().image, reply.toLocalTime(entries.front().endTs), types.front()};
        startTimer(SaleTimer, promotion.endTime);
        if (Node* placeholder = timerNode(NoSale))
            placeholder->setVisible(false);
    }
    ShopPackageDataUtils::updatePromoEndTsLocal(promotion.endTime);
    return promotion;
}

void InventoryHomeLayer::loadUserInformation() {
    InventoryMenuLayer::loadUserInformation();
    if (Node* counters = sceneChild(_homeLayer, CountersTag)) {
        // The order of the list fixes the labels: tag 1 shows keys, 2 power and 3 coins.
        int tag = 0;
        for (const ItemType currency : {ItemType::Keys, ItemType::Power, ItemType::Coins})
            setChildText(counters, ++tag, formatWithEndk(balanceOf(currency)));
        counters->setVisible(true);
    }

    // An expiry of 0 means that nothing is running, so the timer stays as it is.
    if (const int expiry = UserUtils::getRewardMultiplierExpiry(); expiry > 0)
        startTimer(MultiplierTimer, expiry);
    if (const int expiry = UserUtils::getFreeCardExpiry(); expiry > 0)
        startTimer(UnlimitedCardTimer, expiry);
}

void InventoryHomeLayer::setGiftAlert(int count) {
    setChildVisible(_homeLayer, GiftBadgeTag, count != 0);
    setChildText(sceneChild(_homeLayer, GiftBadgeTag), FigureTag, std::to_string(count));
}

void InventoryHomeLayer::setAchievementAlert(int alert) {
    if (const Node* badge = sceneChild(_homeLayer, AchievementBadgeTag)) {
        // The alert is the tag of the one mark to show. A value that matches no tag hides them
        // all.
        for (Node* mark : badge->getChildren())
            mark->setVisible(mark->getTag() == alert);
    }
}

Node* InventoryHomeLayer::timerNode(Timer timer) const {
    return sceneChild(sceneChild(_homeLayer, TimersTag), timer);
}

void InventoryHomeLayer::startTimer(Timer timer, int endTime) {
    Node* node = timerNode(timer);
    auto* label = sceneChild<Label>(node, FigureTag);
    if (!label)
        return;
    // Timers can be started again whenever the user information is reloaded. Without removing the
    // old entry, two countdowns would write different times to the same label.
    std::erase_if(_countdowns, [&](const Countdown& running) { return running.node == node; });
    // Only the sale timer drops whole days: with 90000 seconds left it shows 90000 % 86400 = 3600,
    // one hour.
    _countdowns.push_back({endTime, node, label, "%s", timer == SaleTimer});
}

void InventoryHomeLayer::periodicUpdate() {
    for (const Countdown& countdown : _countdowns) {
        const auto left = static_cast<int>(countdown.endTime - Clock::nowSeconds());
        countdown.label->setString(CommonUtils::getFormatedTimeForTypeB(
            countdown.withinADay ? left % Clock::secondsPerDay : left, countdown.format));
        countdown.node->setVisible(true);
        if (Node* badge = countdown.node->getChildByTag(TimerBadgeTag))
            badge->setVisible(true);
    }
    // The counter advances only while there is a Facebook id, as && stops before it otherwise. It
    // starts at 0, so the first tick with an id looks up the gifts at once, then every 30th.
    if (const std::string id = UserUtils::getFacebookId(); !id.empty() && _ticks++ % secondsBetweenPolls == 0)
        setGiftAlert(static_cast<int>(DataUtils::getFBGiftNotifications(id).size()));
}

void InventoryHomeLayer::showTips() {
    _tipsVec.showNext(sceneChild(getCCBLayer(), tipsPanelTag));
}

void InventoryHomeLayer::getFBAppRequests() {
    engine::log("InventoryHomeLayer::getFBAppRequests");
    const std::int64_t now = Clock::nowSeconds();
    const int lastPoll = UserUtils::getFBAppRequestsLastPollTs();
    // Keeps polls at least 30 seconds apart, even across lobbies, as the time is kept in
    // UserUtils. After a poll at 100, one at 120 is skipped and one at 130 goes ahead. A last poll
    // that lies in the future, as after the clock was set back, does not block.
    if (!UserUtils::getFBLoginFlag() || (lastPoll <= now && now - lastPoll < secondsBetweenPolls))
        return;
    // Set before the request goes out, so a second call made while the answer is pending is held
    // back.
    UserUtils::setFBAppRequestsLastPollTs(static_cast<int>(now));
    FBUtils::getAppRequests(this);
}

void InventoryHomeLayer::fbDidGetAppRequests() {
    // Waits for the answer before planning the next poll, so requests do not pile up on a slow
    // connection.
    scheduleOnce(&InventoryHomeLayer::getFBAppRequests, secondsBetweenPolls);
}
