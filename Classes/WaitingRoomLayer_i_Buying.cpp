/*
 * Takes the player from choosing cards to a paid round: the choice leads to the auto-daub offer,
 * accepting or declining it leads to the card purchase, and the purchase reply starts the
 * countdown. Auto daub is paid for first, in a request of its own, so a later failure goes through
 * connectionError instead of a plain error. The tutorial takes the same path, but skips the
 * payment check and feeds a canned reply to the purchase callback instead of asking the server.
 */
#include "SceneNodes.h"
#include "WaitingRoomLayer_i.h"

#include "CCExtensions/MediaUtils.h"
#include "Ingame/RoundArt.h"
#include "Inventory/RoomEntry.h"
#include "Popup/Common/Message.h"
#include "Popup/Shop/ShopPopupLayer.h"
#include "Services/Model/Currency.h"
#include "Services/PlayerState/UserUtils.h"
#include "Services/Replies/CardPurchase.h"
#include "Services/Replies/EnteredRoom.h"
#include "engine/core/Clock.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/widgets/MenuItem.h"

#include <fmt/printf.h>

#include <utility>

using namespace engine;

namespace {

enum AutoDaubTag { AutoDaubMenuTag = 1, BuyAutoDaubTag = 2 };

/// The tutorial's script follows the first three balls.
constexpr const char* tutorialPurchaseReply = R"({"suc":1,"srv_ver":1,"med_ver":1,"i18n_ver":{"en":1},"data_ver":16,
    "item_ver":10,"srv_ts":%d,"room_num_seq":[6,28,48,29,54,60,74,64,73,22,55,63,57,17,46,49,65,21,15,23,19,3,62,39,40,
    36,31,2,38,28,75,67,66,32,33,24,70,61,18,5,30,71,58,26,7,25,52,35,44,34,50,10,49,59,41,8,56,6,9,20,27,1,43,53,42,16,
    14,13,68,72,69,11,12,45,29],"round_start_ts":%d,"game_id":"game_201304_474","getinfo":{"sub_room_status":{
    "chance_left":0,"current_game_id":"game_201304_451","current_game_ts":1366893451,"current_game_card_cnt":22,
    "next_game_id":null,"next_game_ts":0,"next_game_card_cnt":0}}})";

} // namespace

void WaitingRoomLayer_i::setWithBoughtCard(CardMode mode, int cards, int autoDaubCards, bool autoDaubBought,
                                           const std::vector<bool>& autoDaubFlags) {
    _mode = mode;
    _cardCount = cards;
    _autoDaubCardCount = autoDaubCards;
    _autoDaubBought = autoDaubBought;
    _autoDaubFlags = autoDaubFlags;
    _selectedAutoDaubCount = 1;
}

void WaitingRoomLayer_i::cardButtonTapped(Node* button) {
    // The button's tag is the number of cards, and the tag of its grandparent tells treasure cards
    // from normal ones.
    const int cards = button->getTag();
    if (cards < 0 || (_tutorial && cards > 1))
        return;
    _cardCount = cards;
    _mode = button->getParent()->getParent()->getTag() == TreasureCards ? CardMode::Treasure : CardMode::Normal;
    // The tutorial's card is never charged for, and its overlay would lie over the alert.
    if (!_tutorial && !canPayForCards())
        return;

    // One flag for each card has to exist before the offer is accepted, as autoDaubCallback fills
    // them in place.
    _autoDaubFlags.assign(cards, false);
    switchWaitingPhase(OfferAutoDaub);
    if (_tutorial)
        noAutoDaubTapped();
}

// Free cards skip the price list altogether, up to and including the second in which they expire.
// Otherwise a price of 30 against a balance of 12 raises the alert with a shortfall of 18, and an
// exact balance is enough.
bool WaitingRoomLayer_i::canPayForCards() {
    if (UserUtils::getFreeCardExpiry() >= Clock::nowSeconds())
        return true;
    const bool treasure = _mode == CardMode::Treasure;
    const ItemType currency = treasure ? ItemType::Tokens : ItemType::Chips;
    const std::map<int, int>& prices = treasure ? _room.tchips : _room.chips;
    const auto price = prices.find(_cardCount);
    // The room does not sell that many; such cards are not free.
    if (price == prices.end())
        return false;
    const int shortfall = price->second - balanceOf(currency);
    if (shortfall <= 0)
        return true;
    _lackItemAlert.setPopupParent(this);
    _lackItemAlert.popAlert(currency, shortfall);
    return false;
}

void WaitingRoomLayer_i::offerAutoDaub() {
    _offers = AutoDaubOffers(_room, _mode);
    // The first cost row decides the currency for both the icon and the balance, with tokens where
    // the room has no rows.
    const ItemType currency = _room.autoDaubCosts.empty() ? ItemType::Tokens : _room.autoDaubCosts.front().costType;
    if (const Currency* known = Currency::of(currency))
        _autoDaubCostIcon->setImage(known->icon);
    updateAutoDaub(_offers.largestAffordable(balanceOf(currency)));
}

void WaitingRoomLayer_i::updateAutoDaub(int cards) {
    // The selection stays at one card or more: with 4 cards chosen, 6 becomes 4 and 0 becomes 1.
    _selectedAutoDaubCount = std::max(1, std::min(cards, _cardCount));
    const std::optional<AutoDaubCost> offer = _offers.forCards(_selectedAutoDaubCount);
    const int discount = offer ? offer->costDiscount : 0;

    _numLabelBMfont->setString(fmt::format("{} of {}", _selectedAutoDaubCount, _cardCount));
    _gemsAutodaubLabelBMfont->setString(offer ? std::to_string(offer->cost) : "-");
    _autodaubDisconuntLabel->setString(fmt::format("Discount: {} %", discount));
    _autodaubDisconuntLabel->setVisible(discount >= 1);
    if (auto* buy = sceneChild<MenuItem>(sceneChild(panel(OfferAutoDaub), AutoDaubMenuTag), BuyAutoDaubTag))
        buy->setEnabled(offer.has_value());
}

void WaitingRoomLayer_i::buyAutoDaubTapped() {
    const std::optional<AutoDaubCost> offer = _offers.forCards(_selectedAutoDaubCount);
    if (!offer)
        return;
    // A free offer passes whatever the balance. Too small a balance opens the shop and leaves the
    // selection as it is, so the player can tap again afterwards.
    if (offer->cost > 0 && balanceOf(offer->costType) < offer->cost) {
        openPopup(ShopPopupLayer::create(shopTabFor(offer->costType)), this, 0, this);
        return;
    }
    showLoading();
    post(playerRequest("game", "auto_daub")
             .param("room_id", _status.roomId)
             .param("num_card", _selectedAutoDaubCount)
             .param("mode", static_cast<int>(_mode)),
         &WaitingRoomLayer_i::autoDaubCallback, &WaitingRoomLayer_i::errorCallback);
}

void WaitingRoomLayer_i::autoDaubCallback(const ApiResponse& reply) {
    if (!reply.succeeded()) {
        hideLoading();
        Message("Warning", reply.err_msg).open(this, 0, this);
        return;
    }
    // The loading overlay stays up, as the card purchase follows at once. The flags go to the
    // first cards: 2 of 4 gives true, true, false, false.
    _autoDaubBought = true;
    _autoDaubCardCount = _selectedAutoDaubCount;
    std::fill_n(_autoDaubFlags.begin(), _autoDaubCardCount, true);
    processBuyCard();
}

void WaitingRoomLayer_i::noAutoDaubTapped() {
    MediaUtils::playEffect("click.mp3");
    showLoading();
    processBuyCard();
}

void WaitingRoomLayer_i::processBuyCard() {
    // Has to come first, so that the tutorial never reaches the server requests below.
    if (_tutorial)
        return buyTutorialCard();
    if (_status.chanceLeft <= 0)
        return buyCards();
    // A game is running in this sub-room; entering again may find one that starts sooner.
    post(enterRoomRequest(_status.roomId), &WaitingRoomLayer_i::enterRoomCallback);
}

void WaitingRoomLayer_i::enterRoomCallback(const ApiResponse& reply) {
    if (!reply.succeeded())
        return _autoDaubBought ? connectionError() : errorCallback(reply);
    UserUtils::setUserInfo(reply.getinfo);
    // A reply that names no sub-room leaves the known one in force. It is stored before buyCards
    // builds its request for the current room.
    _status.subRoomId = readEnteredRoom(reply).subRoomId.value_or(_status.subRoomId);
    UserUtils::setSubRoomId(_status.subRoomId);
    buyCards();
}

void WaitingRoomLayer_i::buyCards() {
    const Json::Value powerItems = jsonObject({{"type", static_cast<int>(ItemType::Power)}});
    post(playerRequest("game", "buy_card")
             .inCurrentRoom()
             .param("num_card", _cardCount)
             .param("mode", static_cast<int>(_mode))
             .getInfo("sub_room_status", subRoomAsTexts())
             .getInfo("shop_upsell_list", powerItems)
             .getInfo("shop_item_list", powerItems)
             .getUserInfo(),
         &WaitingRoomLayer_i::buyCardCallback);
}

void WaitingRoomLayer_i::buyTutorialCard() {
    // Both times in the reply come from one moment, so the countdown begins at 3. With the clock
    // at 1000 and an earlier round start of 1010, the server time is 1010 and the new start 1013;
    // the clock offset of 10 then leaves 1013 - (1000 + 10) = 3.
    const std::int64_t now = std::max(Clock::nowSeconds(), _roundStart);
    ApiResponse reply;
    ServerAPIUtils::parseResponseString(fmt::sprintf(tutorialPurchaseReply, now, now + 3), reply);
    buyCardCallback(reply);
}

void WaitingRoomLayer_i::buyCardCallback(const ApiResponse& reply) {
    hideLoading();
    if (!reply.succeeded()) {
        if (_autoDaubBought)
            connectionError();
        else if (reply.failed())
            errorCallback(reply);
        else
            Message::refusal(reply).open(this, 0, this);
        return;
    }
    CardPurchase purchase = readCardPurchase(reply);
    _drawOrder = std::move(purchase.roomNumSeq);
    // What to add to the device's clock to get the server's; updateCountdown measures the round
    // start with it.
    _clockOffset = reply.srv_ts - Clock::nowSeconds();
    UserUtils::setUserInfo(reply.getinfo);
    _gameId = std::move(purchase.gameId);
    _roundStart = purchase.roundStartTs;
    updateSubRoomStatus(reply);
    Keys::gameId.set(_gameId);
    roundArt::preloadSheets(*this);
    // Comes last, since a countdown tick that finds no game id, or a round start long past, gives
    // up with an error.
    switchWaitingPhase(Countdown);
}
