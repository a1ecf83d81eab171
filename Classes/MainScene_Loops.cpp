/*
 * Keeps the shop's data fresh and claims friendship tickets in the background. The first chain
 * runs on a timer: it asks for the promotion's end, then for the shop's lists if they are stale,
 * then for the prices, and a reply that reports failure does not stop it. The second chain handles
 * one ticket at a time, keeps its state in `_ticketChain` and schedules its own next round until
 * the player is no longer logged in to Facebook.
 */
#include "MainScene.h"

#include "Popup/Lobby/LobbyOpener.h"
#include "Services/Bridges/GAHelper.h"
#include "Services/Bridges/SystemUtils.h"
#include "Services/Bridges/TrackingUtils.h"
#include "Services/Database/DataUtils.h"
#include "Services/Database/UpdateUtils.h"
#include "Services/PlayerState/ShopPackageDataUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "Services/Purchase/CommonIAPHelper.h"
#include "Services/Replies/Catalogue.h"
#include "Services/Replies/Promotions.h"
#include "engine/core/Clock.h"

#include <fmt/format.h>

using engine::Clock;
using PackageType = ShopPackageDataUtils::PackageType;

namespace {

constexpr float secondsBetweenChecks = 600;
constexpr float secondsBetweenTickets = 2;
constexpr float secondsWithoutTicket = 30;
constexpr int claimsPerTicket = 7;

} // namespace

void MainScene::startCheckCachedShopPackageDataLoop() {
    // A repeated call leaves the running timer alone, so it neither adds a loop nor puts off the
    // next check.
    if (!isScheduled(&MainScene::checkIfCachedShopPackageDataNeedRefreshing))
        schedule(&MainScene::checkIfCachedShopPackageDataNeedRefreshing, secondsBetweenChecks);
}

void MainScene::checkIfCachedShopPackageDataNeedRefreshing() {
    post(ApiRequest().getInfo("iab_promo_list"), &MainScene::promoTsDataCallback);
}

void MainScene::promoTsDataCallback(const ApiResponse& reply) {
    if (reply.succeeded()) {
        const std::vector<PromoEntry> promotions = readPromotions(reply);
        const int end = promotions.empty() ? 0 : promotions.front().endTs;
        // Only the first promotion counts. If there is none, or its end is 0, a plain 0 is stored,
        // because converting it to local time could make it look like a real end.
        ShopPackageDataUtils::updatePromoEndTsLocal(end > 0 ? reply.toLocalTime(end) : 0);
    }
    checkIfShopItemsNeedRefreshing();
}

void MainScene::checkIfShopItemsNeedRefreshing() {
    if (!ShopPackageDataUtils::needRefreshCache(PackageType::CurrencyShop))
        return checkIfIAPItemsNeedRefreshing();
    post(ApiRequest().getInfo("shop_item_list", jsonObject()).getInfo("item_list", jsonObject()),
         &MainScene::shopItemsDataCallback);
}

void MainScene::shopItemsDataCallback(const ApiResponse& reply) {
    const CatalogueLists lists = readCatalogueLists(reply);
    // The time is set only once the lists have been stored. A failed reply or update leaves the
    // old time standing.
    if (reply.succeeded() && reply.hasInfo() && UpdateUtils::updateGameItemForShop(lists.shopItems, lists.items))
        ShopPackageDataUtils::setLastUpdateTs(PackageType::CurrencyShop, Clock::nowSeconds());
    checkIfIAPItemsNeedRefreshing();
}

void MainScene::checkIfIAPItemsNeedRefreshing() {
    // Without a player token, which the loading screen clears, no prices are fetched.
    if (!UserUtils::getPlayerToken().empty() && ShopPackageDataUtils::needRefreshCache(PackageType::InAppPurchase))
        CommonIAPHelper::getSingleton()->updateListWithDelegate(this);
}

void MainScene::processFriendshipTicket() {
    // Only the call that finds the chain stopped starts it. Two chains would share one
    // `_ticketChain` and could claim the same ticket twice.
    if (!std::exchange(_ticketChain.running, true))
        processFriendshipTicketCaller(0.1F);
}

void MainScene::processFriendshipTicketCaller(float delay) {
    runAfter(delay, [this] { processFriendshipTicketInternal(); });
}

void MainScene::processFriendshipTicketInternal() {
    if (!UserUtils::getFBLoginFlag()) {
        // This lets a later `processFriendshipTicket` start the chain again. A ticket still in
        // hand is kept, and is then the first to be claimed.
        _ticketChain.running = false;
        return;
    }
    // A ticket whose claim failed is still in hand and is tried again. Only without one is the
    // database asked, and if it has none it is asked again 30 seconds later.
    if (!_ticketChain.ticket && !loadNextTicket())
        return processFriendshipTicketCaller(secondsWithoutTicket);

    _ticketChain.lockedRooms = DataUtils::getAllSecretRoomIds();
    // What remains are the rooms locked before the claim, so that the callback can tell whether
    // one of them has been opened.
    std::erase_if(_ticketChain.lockedRooms, UserUtils::isUnlockedSecretRoomId);
    const FBGiftNotification& ticket = _ticketChain.ticket.value();
    post(playerRequest("item", "claim_ticket")
             .param("fb_req_id", ticket.fbReqId)
             .param("from_pid", ticket.fromPid)
             .param("iid", ticket.itemId)
             .param("fb_req_ts", ticket.createTime)
             .getInfo("user_room_status"),
         &MainScene::processFriendshipTicketCallback);
}

bool MainScene::loadNextTicket() {
    const FBGiftNotification ticket = DataUtils::getLatestFBFriendshipTicketNotification(UserUtils::getFacebookId());
    // An empty request id means that no notification is waiting.
    if (ticket.fbReqId.empty())
        return false;
    _ticketChain.ticket = ticket;
    _ticketChain.failures = 0;
    const int roomId = DataUtils::getRoomIdByTicketItemId(ticket.itemId);
    GAHelper::trackAction("freegift", "accept-friendship-ticket",
                          fmt::format("{}-{}", roomId, roomId > 0 ? DataUtils::getRoomNameByRoomId(roomId) : ""));
    return true;
}

void MainScene::processFriendshipTicketCallback(const ApiResponse& reply) {
    // Copied, because the reset below drops the stored ticket while its item id is still needed
    // for tracking.
    const FBGiftNotification ticket = _ticketChain.ticket.value();
    // A success is not counted as a failure. Failures 1 to 6 keep the ticket for another try, and
    // the 7th deletes it just as a success does, so that one ticket cannot hold up the others for
    // good.
    if (reply.succeeded() || ++_ticketChain.failures == claimsPerTicket) {
        DataUtils::deleteFBGiftNotification(ticket.fbReqId);
        _ticketChain.ticket.reset();
    }
    if (!reply.succeeded())
        return processFriendshipTicketCaller(secondsBetweenTickets);

    // Stored before the comparison below, which has to see the new states.
    UserUtils::storeSecretRoomStates(reply.getinfo);
    auto* lobby = dynamic_cast<LobbyOpener*>(getLayer());
    if (lobby && std::ranges::any_of(_ticketChain.lockedRooms, UserUtils::isUnlockedSecretRoomId))
        lobby->updateSecretRoomStates();
    // The next round waits for this reply but ignores what it says, so failed tracking does not
    // end the chain.
    post(TrackingUtils::freeGiftRequest(FreeGiftEvent::GiftAccepted, ticket.itemId),
         [this](const ApiResponse&) { processFriendshipTicketCaller(secondsBetweenTickets); });
}

void MainScene::refreshUserInfoForResumePurchase() {
    post(playerRequest()
             .getInfo("user_info", Json::nullValue)
             .getInfo("user_item_list", Json::nullValue)
             .getInfo("user_room_status"),
         &MainScene::refreshUserInfoForResumePurchaseCallback);
}

void MainScene::refreshUserInfoForResumePurchaseCallback(const ApiResponse& reply) {
    if (!reply.succeeded())
        return;
    UserUtils::setUserInfo(reply.getinfo);
    UserUtils::setWildCardInfo(reply.getinfo, false);
    UserUtils::storeSecretRoomStates(reply.getinfo);
    // Time 0 lies before any real update, so the prices count as stale at the next check.
    ShopPackageDataUtils::setLastUpdateTs(PackageType::InAppPurchase, 0);
    loadUserInfomation();
}

void MainScene::submitDeviceName() {
    ServerAPIUtils::postAsync(playerRequest("user", "chg_device_name").param("name", SystemUtils::getDeviceName()));
}
