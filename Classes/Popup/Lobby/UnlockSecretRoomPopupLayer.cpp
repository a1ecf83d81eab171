/*
 * Offers a secret room in exchange for tickets or for money. Opening first refreshes the product
 * list; when that arrives, the price is written and the server is asked for the room's status,
 * which decides between the ask button and the unlock button. Tapping unlock sends the same status
 * request with another handler, which also stores the room states and announces the unlocked room.
 * The room and its ticket prerequisite are set in init, and the later steps read them.
 */
#include "Popup/Lobby/UnlockSecretRoomPopupLayer.h"

#include "Popup/Common/ConnectionErrorPopupLayer.h"
#include "Popup/Common/Message.h"
#include "Popup/Lobby/GuestFacebookPopupLayer.h"
#include "Popup/Lobby/LobbyOpener.h"
#include "Services/Bridges/FBUtils.h"
#include "Services/Bridges/TrackingUtils.h"
#include "Services/Database/DataUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "Services/Purchase/CommonIAPHelper.h"
#include "Services/Replies/SecretRoomStatus.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <fmt/format.h>

UnlockSecretRoomPopupLayer* UnlockSecretRoomPopupLayer::create(int roomId) {
    return engine::make<UnlockSecretRoomPopupLayer>(roomId);
}

bool UnlockSecretRoomPopupLayer::init(int roomId) {
    bind("_titleLabel", _titleLabel);
    bind("_priceLabel", _priceLabel);
    bind("_askButton", _askButton);
    bind("_unlockButton", _unlockButton);
    // Array slots 0 to 2 are bound to the scene names _friendPicture1 to _friendPicture3.
    for (std::size_t index = 0; index < _friendPictures.size(); ++index)
        bind(fmt::format("_friendPicture{}", index + 1), _friendPictures[index]);
    onMenu("askFriendsTapped", &UnlockSecretRoomPopupLayer::askFriendsTapped, Sound::Click);
    onMenu("buyTapped", [this] { buyViralRoom(_room.rid); });
    onMenu("unlockTapped", [this] { requestStatus(&UnlockSecretRoomPopupLayer::unlockCallback); });
    if (!Popup::init() || !addCCBNode("ccbi/UnlockSecretRoomPopupLayer.ccbi"))
        return false;

    _room = DataUtils::getRoom(roomId);
    // If no unlock entry is of the ticket type, _tickets keeps its default value.
    if (const auto found = std::ranges::find(_room.unlocks, PrereqType::Ticket, &Prereq::type);
        found != _room.unlocks.end())
        _tickets = *found;
    _titleLabel->setString(_room.name);
    showLoading();
    // The status request is not sent here but from receiveProduct, so the loading state lasts
    // across both steps.
    CommonIAPHelper::getSingleton()->updateListWithDelegate(this);
    return true;
}

void UnlockSecretRoomPopupLayer::receiveProduct() {
    // The text "!!" takes the place of the price when none is found for the room.
    _priceLabel->setString("Buy " + getPriceStringForRoom(_room).value_or("!!"));
    requestStatus(&UnlockSecretRoomPopupLayer::statusCallback);
}

void UnlockSecretRoomPopupLayer::requestStatus(ReplyHandler<UnlockSecretRoomPopupLayer> onReply) {
    showLoading();
    post(playerRequest().getInfo("user_room_status", jsonObject({{"room_id", _room.rid}})), onReply);
}

void UnlockSecretRoomPopupLayer::statusCallback(const ApiResponse& reply) {
    if (!reply.hasInfo())
        return showConnectionError(this);
    hideLoading();
    const SecretRoomStatus status = readSecretRoomStatus(reply);
    const std::vector<std::string>& senders = status.ticketFbids;
    // The smaller of the two sizes bounds the loop: five senders fill the three pictures, while
    // one sender fills the first and leaves the others as they are.
    for (std::size_t index = 0; index < std::min(senders.size(), _friendPictures.size()); ++index)
        FBUtils::setFacebookProfilePictureAsyncScale(callbackAllowedObjects(), _friendPictures[index], senders[index],
                                                     engine::Director::shared().getContentScaleFactor() / 2);
    // Just one of the two buttons ends up visible. With a quantity of 3, a count of 3 shows unlock
    // and a count of 2 shows ask.
    const bool enough = status.ticketCnt >= _tickets.quantity;
    _unlockButton->setVisible(enough);
    _askButton->setVisible(!enough);
}

void UnlockSecretRoomPopupLayer::askFriendsTapped() {
    // A player without a Facebook id gets the guest popup instead, and no request is sent.
    if (UserUtils::getFacebookId().empty()) {
        openPopup(GuestFacebookPopupLayer::create(), this, 0, this);
        return;
    }
    FBUtils::sendAppRequest("Request from Friends",
                            fmt::format("Can you send me {} in Merrowdale?", DataUtils::getItem(_tickets.value).name),
                            UserUtils::getPlayerId(), _tickets.value, FB_APPREQUEST_TYPE::Ask, this);
}

// Tracked when the request is reported as sent, not when the button is tapped.
void UnlockSecretRoomPopupLayer::fbDidSendRequest() {
    TrackingUtils::sendFreeGiftEvent(FreeGiftEvent::Asked, _tickets.value);
}

void UnlockSecretRoomPopupLayer::unlockCallback(const ApiResponse& reply) {
    // Goes first because it reports a reply without info and redraws the buttons. Its early return
    // ends only statusCallback, which is why hasInfo is tested again below.
    statusCallback(reply);
    UserUtils::storeSecretRoomStates(reply.getinfo);
    if (!reply.hasInfo() || !UserUtils::isUnlockedSecretRoomId(_room.rid))
        return;
    // The lobby is found through this popup's parent, so it is refreshed before the message
    // replaces the popup.
    refreshLobby();
    Message("", "Secret Room is unlocked!").button(buttons::btn2S2Blue).replace(*this);
}

std::string UnlockSecretRoomPopupLayer::onRoomBought() {
    refreshLobby();
    return "Secret room is unlocked";
}

void UnlockSecretRoomPopupLayer::refreshLobby() {
    // The cast gives null when the parent is no LobbyOpener or there is no parent, and the refresh
    // is then skipped.
    if (auto* lobby = dynamic_cast<LobbyOpener*>(getParent()))
        lobby->updateSecretRoomStates();
}
