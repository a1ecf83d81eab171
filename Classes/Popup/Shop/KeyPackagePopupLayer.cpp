/*
 * Passes each refresh of the key balance on to the popup around the host, if that shows keys too.
 */
#include "Popup/Shop/KeyPackagePopupLayer.h"

#include "Popup/Round/KeyFigureOwner.h"
#include "engine/scene/Node.h"

void KeyPackagePopupLayer::showBalance() {
    CurrencyPackagePopupLayer::showBalance();
    if (auto* payout = dynamic_cast<KeyFigureOwner*>(host()->getParent()))
        payout->refreshKeyOwnedLabel();
}
