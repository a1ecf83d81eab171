#include "Popup/Shop/ShopPopupLayer.h"

#include "CCExtensions/CCRadioMenu.h"
#include "engine/text/BitmapLabel.h"

ShopPopupLayer* ShopPopupLayer::create(Tab /*tab*/) {
    return nullptr;
}

void ShopPopupLayer::showTab(Tab /*tab*/, bool /*playSound*/) {}

void ShopPopupLayer::showNotEnoughTab(ItemType /*currency*/) {}

void ShopPopupLayer::clickBuyMore(engine::Node* /*popupParent*/, ItemType /*shortage*/) {}

void ShopPopupLayer::resetChildrenTouchPriority() {}

void ShopPopupLayer::popupOnClose() {}
