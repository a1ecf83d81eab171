#pragma once

#include "Popup/Shop/StoreBuyer.h"
#include "Services/Model/ItemType.h"
#include "Services/Purchase/ProductDelegate.h"
#include "Services/Server/DelegateSlot.h"

namespace engine {
class Node;
}
class ShopPopupLayer;

/// Tells the player that coins, chips or gems are short and leads on to the shop; also buys one store product
/// directly. Hold it by value: `_lackItemAlert.setPopupParent(this); _lackItemAlert.popAlert(type, shortfall);`.
class LackItemAlert final : public StoreBuyer, public ProductDelegate {
public:
    /// Where its popups go. Not retained: it is the alert's owner or one of the owner's ancestors. When that is a
    /// shop, it is named too, and then shows the tab of the shortage itself.
    void setPopupParent(engine::Node* parent, ShopPopupLayer* shop = nullptr);
    [[nodiscard]] engine::Node* getPopupParent() const { return _popupParent; }

    void popAlert(ItemType type, int shortfall);
    /// With the values of the last one.
    void popAlert();
    [[nodiscard]] int getShortfall() const { return _shortfall; }

    void popShopItem(const std::string& productId);
    /// 1 buys the product; any other index gives up.
    void clickedButtonAtIndex(int index);

    void receiveProduct() override { popAlert(); }

private:
    void showPurchaseSuccess(const Message& message) override;
    void showPurchaseProblem(const Message& message) override { show(message); }
    void show(const Message& message);

    engine::Node* _popupParent = nullptr;
    DelegateSlot<ShopPopupLayer> _shop;
    std::string _productId;
    ItemType _type = ItemType::Coins;
    int _shortfall = 0;
};
