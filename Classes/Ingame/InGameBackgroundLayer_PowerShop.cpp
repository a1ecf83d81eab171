/*
 * Fills the in-game power shop and carries out its purchases. The upsell list becomes rows and one
 * bubble, and showOffer stores the item id on the buy button, from which the tap handler looks the
 * item up again. A tap with enough balance sends one request, and its reply leads either to
 * getPowerFromServer or back to offerPowerItem. _buyInFlight covers the time between the two, and
 * _noStock must be set for a purchase to start.
 */
#include "Ingame/InGameBackgroundLayer.h"
#include "SceneNodes.h"

#include "CCExtensions/CommonUtils.h"
#include "MainScene.h"
#include "Popup/Common/ErrorPopupLayer.h"
#include "Services/Bridges/GAHelper.h"
#include "Services/Database/DataUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr std::size_t mostRows = 3;

std::string imageOf(const Item& item) {
    return fmt::format("{}.png", item.iid);
}

void showText(const Node& offer, const char* name, const std::string& text) {
    if (auto* label = sceneDescendant<Label>(offer, name))
        label->setString(text);
}

/// A row of the buy list and the bubble name their parts alike.
void showOffer(const Node& offer, const Item& item) {
    if (Node* button = sceneDescendant(offer, "buyPowerButtonTapped"))
        button->setUserData(item.iid);
    CommonUtils::spriteSetSpriteFrame(sceneDescendant<Sprite>(offer, "picture"), imageOf(item), "default_power.png");
    if (auto* currency = sceneDescendant<Sprite>(offer, "currency"))
        currency->setImage(currencyIcon(item.priceType, IconSize::Small));
    showText(offer, "price", GameLayer::formatWithComma(item.price));
    showText(offer, "amount", fmt::format("{} Power", item.amount));
}

} // namespace

void InGameBackgroundLayer::initRightMenuBuyList() {
    const std::vector<int> ids = UserUtils::getShopUpsellList();
    // The place in the list decides the use: indexes 0 to 2 become rows and index 3 the bubble. A
    // skipped item leaves its place unused, so nothing moves up.
    for (std::size_t index = 0; index < ids.size() && index <= mostRows; ++index) {
        const Item item = DataUtils::getItem(ids[index]);
        if (item.iid == 0 || item.allowGift)
            continue;
        if (index < mostRows)
            addBuyListRow(item);
        else
            initUpSellBubble(item);
    }
}

void InGameBackgroundLayer::addBuyListRow(const Item& item) {
    constexpr float gap = 7;
    // Coin items beyond the balance get no row, while those in other currencies do and meet the
    // shortfall check when tapped.
    if (item.price < 1 || (item.priceType == ItemType::Coins && UserUtils::getCoinCount() < item.price))
        return;
    Node* row = getCCNodeFromCCB("ccbi/InGameBuyPowerRow.ccbi", this);
    if (!row)
        return;
    showOffer(*row, item);
    // The child count is read before this row is added, so with two children present the row goes
    // two steps below the first item's position.
    const float step = _rightMenuBuyFirstItem->getContentSize().height + gap;
    row->setPosition(_rightMenuBuyFirstItem->getPosition() -
                     Vec2(0, step * static_cast<float>(_buyListMoveLayer->getChildCount())));
    _buyListMoveLayer->addChild(row);
    if (item.priceType == ItemType::Coins)
        _lowestCoinPrice = std::min(_lowestCoinPrice, item.price);
}

void InGameBackgroundLayer::initUpSellBubble(const Item& item) {
    // Without a loaded picture of its own the item is not put in the bubble, and _bubblePrice
    // keeps its value.
    if (!SpriteFrameCache::shared().getFrame(imageOf(item)))
        return;
    showOffer(*_upSellBubble, item);
    _bubblePrice = item.price;
}

void InGameBackgroundLayer::buyListTapped() {
    if (UserUtils::getCoinCount() >= _lowestCoinPrice)
        showPanel2(Panel::BuyList);
}

void InGameBackgroundLayer::buyPowerButtonTapped(Node* button) {
    // The list stays in reach for a moment after a purchase, while its panel turns away.
    if (_buyInFlight || !_noStock || hasEnded())
        return;
    const Item item = DataUtils::getItem(button->getUserData());
    // With a price of 50 and a balance of 30 the shortfall is 20, and no request is sent.
    if (const int shortfall = item.price - currencyOfPrice(item.priceType).balance(); shortfall > 0) {
        offerPowerItem();
        return _lackItemAlert.popAlert(item.priceType, shortfall);
    }
    _buyInFlight = true;
    showPowerWaiting();
    post(playerRequest("item", "buy")
             .json("iid", item.iid)
             .getUserItems(static_cast<int>(ItemType::Power))
             .getUserInfo(),
         &InGameBackgroundLayer::buyItemCallback);
    GAHelper::trackAction("shop", "stock", "in-game-power");
}

void InGameBackgroundLayer::buyItemCallback(const ApiResponse& reply) {
    // Cleared before any return, since a failed purchase must still allow another try.
    _buyInFlight = false;
    if (reply.succeeded()) {
        showPanel2(Panel::Pattern);
        UserUtils::setUserInfo(reply.getinfo);
        MainScene::loadUserInfomation();
    } else if (reply.refused()) {
        openPopup(ErrorPopupLayer::create(reply), Popup::topmostParent(), NoticeZ);
    }
    // The user info is stored even when the round is over, but no power is fetched for it then.
    if (hasEnded())
        return;
    if (!reply.succeeded() || UserUtils::getPowerItemOwned() < 1)
        return offerPowerItem();
    _noStock = false;
    _powerHalfReady = true;
    getPowerFromServer();
}
