/*
 * Carries out the popup's three offers: buying with coins, giving to friends and asking friends. A
 * purchase goes to the game server, and its success updates the player's data, refreshes the
 * collection popup below and closes this one. Gifts and requests share canReachFriends() and
 * sendAppRequest(), which notes the kind of request and keeps the popup alive until one of the
 * three Facebook callbacks lets it go.
 */
#include "Treasures/InventoryTreasurePopupLayer.h"

#include "Popup/Common/ConnectionErrorPopupLayer.h"
#include "Popup/Common/Message.h"
#include "Popup/Lobby/GuestFacebookPopupLayer.h"
#include "ScreenSwitch.h"
#include "Services/Bridges/FBUtils.h"
#include "Services/Bridges/GAHelper.h"
#include "Services/Bridges/TrackingUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "Services/Server/InternetUtils.h"
#include "StackZ.h"
#include "Treasures/TreasuresCollectionOfRoomPopupLayer.h"

#include <fmt/format.h>

void InventoryTreasurePopupLayer::moneyButtonTapped() {
    // With a price of 500 and 320 coins, the shortfall is 180 and the alert is opened for that
    // amount. At zero or below, the coins suffice and the purchase goes on.
    const int shortfall = _item.price - UserUtils::getCoinCount();
    if (_item.priceType == ItemType::Coins && shortfall > 0) {
        _lackItemAlert.popAlert(ItemType::Coins, shortfall);
    } else if (_item.iid != 0) {
        // Turned off before posting, so that a second tap cannot buy again while the reply is
        // awaited.
        setAllButtonEnable(false);
        post(playerRequest("item", "buy").json("iid", _item.iid).getUserInfo(),
             &InventoryTreasurePopupLayer::buyItemCallback, &InventoryTreasurePopupLayer::buyItemErrorCallback);
    }
}

void InventoryTreasurePopupLayer::buyItemCallback(const ApiResponse& reply) {
    // A refusal without a message just gives the buttons back, and one with a message is shown to
    // the player.
    if (!reply.succeeded())
        return reply.err_msg.empty() ? setAllButtonEnable(true) : buyItemErrorCallback(reply);
    UserUtils::setUserInfo(reply.getinfo);
    ScreenSwitch::loadUserInfomation();
    // Must precede removePopup(), while the parent can still be reached. Under any other parent
    // there is no list to refresh.
    if (auto* collection = dynamic_cast<TreasuresCollectionOfRoomPopupLayer*>(getParent()))
        collection->requestTreasuresCollectionList();
    removePopup();
}

void InventoryTreasurePopupLayer::buyItemErrorCallback(const ApiResponse& reply) {
    Message::refusal(reply).open(this, 0, this);
}

void InventoryTreasurePopupLayer::requestButtonTapped() {
    if (canReachFriends())
        sendAppRequest(FB_APPREQUEST_TYPE::Ask, "Request from Friends",
                       fmt::format("Hey friend, can you send me a {} in Merrowdale?", _item.name), "rq-treasure");
}

void InventoryTreasurePopupLayer::giftButtonTapped() {
    if (!canReachFriends())
        return;
    // fbDidSendRequest() records a sent gift under the same item type that is asked about here.
    if (!UserUtils::canSendGift(_item.itemType)) {
        Message("Warning", "You can send this item out once only per day.")
            .button(buttons::btn1S1Green)
            .open(this, 0, this);
        return;
    }
    sendAppRequest(FB_APPREQUEST_TYPE::Gift, "Send to Friends",
                   fmt::format("Hey, I just sent you a {} in Merrowdale – check it out now!", _item.name),
                   "sd-treasure");
}

// The connection is checked before the Facebook id, so a player who lacks both sees only the
// connection popup.
bool InventoryTreasurePopupLayer::canReachFriends() {
    if (!MobileGame::InternetUtils::hasInternet())
        openPopup(ConnectionErrorPopupLayer::create(true), this, 0, this);
    else if (UserUtils::getFacebookId().empty())
        openPopup(GuestFacebookPopupLayer::create(), this, OverPopupZ, this);
    else
        return true;
    return false;
}

void InventoryTreasurePopupLayer::sendAppRequest(FB_APPREQUEST_TYPE type, const std::string& title,
                                                 const std::string& message, const std::string& analyticsAction) {
    // Both members are set before the call, so they are in place however soon the answer comes.
    _pendingAction = type;
    _self = this;
    FBUtils::sendAppRequest(title, message, UserUtils::getPlayerId(), _item.iid, type, this);
    GAHelper::trackAction("freegift", analyticsAction, _item.name);
}

void InventoryTreasurePopupLayer::fbDidSendRequest() {
    // The callback is not told what was sent, so the kind comes from _pendingAction.
    const bool gift = _pendingAction == FB_APPREQUEST_TYPE::Gift;
    TrackingUtils::sendFreeGiftEvent(gift ? FreeGiftEvent::TreasureSent : FreeGiftEvent::Asked, _item.iid);
    if (gift)
        UserUtils::setSendGiftDate(_item.itemType);
    // Kept as the last statement: dropping this reference may destroy the popup, after which no
    // member may be touched.
    _self = nullptr;
}

// Nothing is recorded, so a failed gift does not count as the day's gift.
void InventoryTreasurePopupLayer::fbFailedSendRequest() {
    _self = nullptr;
}

void InventoryTreasurePopupLayer::fbRequestReplaced() {
    _self = nullptr;
}
