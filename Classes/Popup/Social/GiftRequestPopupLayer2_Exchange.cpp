/*
 * Carries out the exchanges of a gift row: claiming a gift from the game server and sending one
 * through Facebook. clickAccept() keeps the row in _accepting until the server replies, and send()
 * keeps it in _sending until Facebook does. An accepted gift starts a thank-you gift through
 * clickSend(), so the second exchange can begin before the first is wound up. For that reason
 * acceptGiftCallback() and the two Facebook callbacks hide the loading indicator only if the other
 * side is not waiting.
 */
#include "Popup/Social/GiftRequestPopupLayer2.h"
#include "SceneNodes.h"

#include "Popup/Common/ConnectionErrorPopupLayer.h"
#include "Popup/Common/Message.h"
#include "Popup/Social/GiftAlertOwner.h"
#include "Popup/Social/GiftRules.h"
#include "ScreenSwitch.h"
#include "Services/Bridges/FBUtils.h"
#include "Services/Bridges/GAHelper.h"
#include "Services/Bridges/TrackingUtils.h"
#include "Services/Database/DataUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "engine/widgets/Menu.h"

#include <algorithm>

using namespace engine;

namespace {

void track(const gifts::AnalyticsEvent& event) {
    GAHelper::trackAction("freegift", event.action, event.label);
}

} // namespace

void GiftRequestPopupLayer2::clickAccept(MenuItem* button) {
    if (!checkMoveLayerBtnTouch(button))
        return;
    // Hidden at once, so that the gift cannot be claimed twice while the reply is on its way;
    // apiErrorCallback() brings the button and the marker back.
    button->setVisible(false);
    showRowPart(button, GiftMarkerTag, false);
    _accepting = button->getUserObject<GiftRequestObject>();
    if (!_accepting)
        return;

    const FBGiftNotification& gift = _accepting->notification;
    showLoading();
    track(gifts::acceptEvent(DataUtils::getItem(gift.itemId)));
    post(playerRequest("item", "claim_gift")
             .param("fb_req_id", gift.fbReqId)
             .param("from_pid", gift.fromPid)
             .param("iid", gift.itemId)
             .getUserInfo()
             .getUserCollections(),
         &GiftRequestPopupLayer2::acceptGiftCallback, &GiftRequestPopupLayer2::apiErrorCallback);
}

void GiftRequestPopupLayer2::acceptGiftCallback(const ApiResponse& reply) {
    UserUtils::updateGiftRequestTs(reply.srv_ts);
    // Moving the row out ends the wait before takeGift() starts a new exchange, and the local
    // reference keeps the row alive to the end of the block.
    if (const RefPtr<GiftRequestObject> row = std::move(_accepting)) {
        if (reply.succeeded())
            takeGift(*row, reply);
        else
            Message::refusal(reply).open(this);
        // Runs after a refusal too, so a request that the server turned down is deleted as well.
        finishRow(*row);
    }
    // takeGift() may have just sent a thank-you gift, whose result then hides the indicator.
    if (!_sending)
        hideLoading();
}

void GiftRequestPopupLayer2::takeGift(const GiftRequestObject& row, const ApiResponse& reply) {
    // One error popup is enough for a reply without the block.
    if (UserUtils::setUserInfo(reply.getinfo))
        UserUtils::setWildCardInfo(reply.getinfo);
    UserUtils::setUserCollectionInfo(reply);
    ScreenSwitch::loadUserInfomation();
    TrackingUtils::sendFreeGiftEvent(FreeGiftEvent::GiftAccepted, row.notification.itemId);
    showRowPart(row.sendButton, DoneTag, true);

    // The thank-you gift counts neither as an event nor as the day's gift of its type. Its result is waited for all
    // the same, so that it is not taken for that of the next row sent to.
    clickSend(row.sendButton);
    // Stays false if clickSend() stopped at one of its limits and no send is waiting.
    _sendingThanks = _sending != nullptr;
}

void GiftRequestPopupLayer2::apiErrorCallback(const ApiResponse& /*reply*/) {
    // Without an answer the gift is still unclaimed, so the row returns to its former look and its
    // request is not deleted.
    if (const RefPtr<GiftRequestObject> row = std::move(_accepting)) {
        setChildVisible(rowPart(row->sendButton, MenuTag), AcceptTag, true);
        showRowPart(row->sendButton, GiftMarkerTag, true);
    }
    showConnectionError(this);
}

void GiftRequestPopupLayer2::clickSend(MenuItem* button) {
    if (!checkMoveLayerBtnTouch(button))
        return;
    button->setVisible(false);
    showRowPart(button, SendMarkerTag, false);

    auto* row = button->getUserObject<GiftRequestObject>();
    const std::vector<std::string> sentToday = UserUtils::getSendGiftFbIds();
    // The overall limit is tested before the one per friend, so a player who has reached both sees
    // the first message. The thank-you gift from takeGift() passes through the same tests.
    if (sentToday.size() >= gifts::dailyLimit)
        Message("Oh No!", "You have reached today send gift limit.").open(this);
    else if (row && std::ranges::find(sentToday, row->notification.fromFbId) != sentToday.end())
        Message("Oh No!", "You can send gift to the same player once a day only.").open(this);
    else if (row)
        send(*row);
}

void GiftRequestPopupLayer2::send(GiftRequestObject& row) {
    const FBGiftNotification& request = row.notification;
    const Item item = DataUtils::getItem(request.itemId);
    showLoading();
    track(gifts::sendEvent(item));
    // Set before the request goes out, so that the callbacks find the row however soon they come.
    _sending = &row;
    // Recorded before Facebook answers, and for thank-you gifts too, so they use up the daily
    // limits that clickSend() tests.
    UserUtils::addSendGiftFbid(request.fromFbId);
    FBUtils::sendAppRequest("Send To Friends!!", gifts::sendMessage(item), UserUtils::getPlayerId(), request.itemId,
                            FB_APPREQUEST_TYPE::Gift, this, request.fromFbId);
}

void GiftRequestPopupLayer2::fbDidSendRequest() {
    const RefPtr<GiftRequestObject> row = std::move(_sending);
    // For a thank-you gift the exchange clears the flag and the block is skipped: takeGift() has
    // already shown the done mark, and acceptGiftCallback() finishes the row.
    if (row && !std::exchange(_sendingThanks, false)) {
        TrackingUtils::sendFreeGiftEvent(FreeGiftEvent::GiftSent, row->notification.itemId);
        UserUtils::setSendGiftDate(DataUtils::getItem(row->notification.itemId).itemType);
        showRowPart(row->sendButton, DoneTag, true);
        finishRow(*row);
    }
    if (!_accepting)
        hideLoading();
}

void GiftRequestPopupLayer2::fbFailedSendRequest() {
    // The row is dropped without finishRow(), so its request is not deleted here.
    _sending = nullptr;
    _sendingThanks = false;
    if (!_accepting)
        hideLoading();
}

void GiftRequestPopupLayer2::finishRow(const GiftRequestObject& row) {
    // The deletion precedes the count below, so that the badge can leave this row out.
    FBUtils::delRequest(row.notification.fbReqId);
    // A parent without a gift badge fails the cast and is left alone.
    if (auto* opener = dynamic_cast<GiftAlertOwner*>(getParent()))
        opener->setGiftAlert(static_cast<int>(DataUtils::getFBGiftNotifications(UserUtils::getFacebookId()).size()));
}
