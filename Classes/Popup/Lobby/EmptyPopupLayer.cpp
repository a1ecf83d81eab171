/*
 * Loads the layout and wires its three buttons: one closes the popup, the others open the shop
 * over it at power-ups or keys, with this popup as delegate.
 */
#include "Popup/Lobby/EmptyPopupLayer.h"

#include "Popup/Shop/ShopPopupLayer.h"

bool EmptyPopupLayer::init() {
    bind("_titleLabel", _titleLabel);
    bind("_descLabel", _descLabel);
    bind("_descLabelAnd", _descLabelAnd);
    onMenu("treasureButtonTapped", &Popup::removePopup);
    onMenu("powerButtonTapped", [this] { openPopup(ShopPopupLayer::create(ShopTab::Power), this, 0, this); });
    onMenu("keyButtonTapped", [this] { openPopup(ShopPopupLayer::create(ShopTab::Keys), this, 0, this); });
    return Popup::init() && addCCBNode("ccbi/EmptyPopupLayer.ccbi");
}
