/*
 * Loads the treasure card scene and lets both its buttons dismiss the popup.
 */
#include "Popup/Round/TreasureCardInfoPopupLayer.h"

bool TreasureCardInfoPopupLayer::init() {
    onMenu("clickClose", &Popup::removePopup);
    onMenu("clickPlay", &Popup::removePopup);
    return Popup::init() && addCCBNode("ccbi/TreasureCardInfoPopupLayer.ccbi");
}
