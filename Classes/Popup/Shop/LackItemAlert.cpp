/*
 * Tells the player what is short and leads to the shop, or buys a single product from the store.
 * Both ways share `show`, which opens messages on the parent set beforehand. The last type and
 * shortfall are kept, so that `popAlert` can be repeated without arguments, as `receiveProduct`
 * does.
 */
#include "Popup/Shop/LackItemAlert.h"

#include "Popup/Common/Message.h"
#include "Popup/Shop/ShopPopupLayer.h"
#include "ScreenSwitch.h"
#include "Services/Bridges/GAHelper.h"
#include "StackZ.h"

namespace {

constexpr int buyButtonIndex = 1;

const char* shortageText(ItemType type) {
    switch (type) {
    case ItemType::Coins:
        return "Not Enough Coins";
    case ItemType::Chips:
        return "Not Enough Chips";
    case ItemType::Tokens:
        return "Not Enough Gems";
    // Other types still get the message and its button, but with an empty text.
    default:
        return "";
    }
}

} // namespace

void LackItemAlert::setPopupParent(engine::Node* parent, ShopPopupLayer* shop) {
    _popupParent = parent;
    _shop = shop;
}

void LackItemAlert::popAlert(ItemType type, int shortfall) {
    _type = type;
    _shortfall = shortfall;
    popAlert();
}

void LackItemAlert::popAlert() {
    // Comes before the test for a parent, so that the loading indicator goes away even when no
    // message can be shown.
    GameLayer::hideLoading();
    if (!_popupParent)
        return;
    // The message is the parent's child, and so may outlive this alert but never the parent.
    const auto buyMore = [parent = _popupParent, shop = _shop, type = _type] {
        ShopPopupLayer::clickBuyMore(shop.get(), parent, type);
    };
    show(Message("Oh No!", shortageText(_type)).button(buttons::btn1S2Green, "Buy More", buyMore));
}

void LackItemAlert::popShopItem(const std::string& productId) {
    _productId = productId;
    GAHelper::trackAction("shop", "buy-combo", productId);
    GameLayer::showLoading();
    // Takes the same path as the buy button of a dialog would, with the indicator already showing.
    clickedButtonAtIndex(buyButtonIndex);
}

void LackItemAlert::clickedButtonAtIndex(int index) {
    if (index == buyButtonIndex)
        startPurchase(_productId);
    else
        GameLayer::hideLoading();
}

void LackItemAlert::showPurchaseSuccess(const Message& message) {
    // The purchase has changed what the player owns, so the user's data are loaded again.
    ScreenSwitch::loadUserInfomation();
    GAHelper::trackAction("upsell", "short-of-coins", "click");
    show(message);
}

void LackItemAlert::show(const Message& message) {
    // The result of a purchase is shown even without a parent, whereas `popAlert` then stays
    // silent.
    message.open(_popupParent ? _popupParent : Popup::topmostParent(), MessageZ);
}
