/*
 * Sells extra balls when a round is over: setMoreBallCost() sets the price, clickYes() opens the
 * shop or posts the purchase, and the reply closes the popup or offers a retry. The ways out lead
 * through removePopup(), which reports _bought to the round.
 */
#include "Popup/Round/GameOverPopupLayer.h"

#include "Ingame/RoundRules.h"
#include "Popup/Common/Message.h"
#include "Popup/Shop/ShopPopupLayer.h"
#include "StackZ.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <fmt/format.h>

GameOverPopupLayer* GameOverPopupLayer::create() {
    return engine::make<GameOverPopupLayer>();
}

bool GameOverPopupLayer::init() {
    bind("_label", _label);
    bind("_msgLabel", _msgLabel);
    bind("_icon", _icon);
    onMenu("clickYes", &GameOverPopupLayer::clickYes, Sound::Click);
    onMenu("clickNo", &GameOverPopupLayer::clickNo, Sound::Click);
    onMenu("clickClose", &GameOverPopupLayer::clickNo, Sound::Click);
    return Popup::init() && addCCBNode("ccbi/GameOverPopupLayer.ccbi");
}

// Call it after init(), which binds the labels and the icon written here. The price is kept for
// the balance check in clickYes().
void GameOverPopupLayer::setMoreBallCost(ItemType type, int price) {
    _priceType = type;
    _price = price;
    _label->setString(std::to_string(price));
    _icon->setImage(currencyIcon(type, IconSize::Large));
    const Currency& currency = currencyOfPrice(type);
    _msgLabel->setString(fmt::format("Get 5 more balls for just {} {}!", price, currency.name().many));
}

void GameOverPopupLayer::clickYes() {
    if (_inFlight)
        return;
    // A price of 0 skips the balance check. At a price of 20, a balance of 15 opens the shop over
    // this popup, while 20 is enough to send the request.
    if (const Currency& currency = currencyOfPrice(_priceType); _price > 0 && currency.balance() < _price)
        openPopup(ShopPopupLayer::create(currency.shopTab), this, 0, this);
    else
        requestMoreBalls();
}

void GameOverPopupLayer::clickNo() {
    removePopup();
}

void GameOverPopupLayer::requestMoreBalls() {
    _inFlight = true;
    showLoading();
    post(playerRequest("game", "get_more_ball").inCurrentRoom().timeout(10), &GameOverPopupLayer::getMoreBallCallBack);
}

void GameOverPopupLayer::getMoreBallCallBack(const ApiResponse& reply) {
    hideLoading();
    // Cleared before removePopup(), which would otherwise return without closing. _bought is also
    // set by then, as it is the answer that gets reported.
    _inFlight = false;
    _bought = reply.succeeded();
    if (_bought)
        return removePopup();
    Message("Unstable to Connect", "Internet connection lost,\n please check your connection and try again.")
        .button(buttons::btn1S2Dim, "Retry", [this] { requestMoreBalls(); })
        .button(buttons::btn1S2Green, "Continue", [this] { removePopup(); })
        .withoutClose()
        .open(this, WarningZ);
}

void GameOverPopupLayer::removePopup() {
    if (_inFlight)
        return;
    // The game screen hears the answer in place of the close.
    const DelegateSlot<RoundPopupOpener> round = std::exchange(_round, {});
    // The exchange above has emptied _round, so a second call finds no round and reports nothing.
    // The local copy still serves the call below.
    if (round.get())
        setCallbackDelegate(nullptr);
    Popup::removePopup();
    round.call(&RoundPopupOpener::gameOverPopupResult, _bought);
}
