#include "Popup/Shop/KeyPackagePopupLayer.h"

#include "Popup/Round/PayoutPopupLayer2.h"

void KeyPackagePopupLayer::showBalance() {
    CurrencyPackagePopupLayer::showBalance();
    if (auto* payout = dynamic_cast<PayoutPopupLayer2*>(host()->getParent()))
        payout->refreshKeyOwnedLabel();
}
