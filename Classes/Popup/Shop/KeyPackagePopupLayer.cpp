#include "Popup/Shop/KeyPackagePopupLayer.h"

void KeyPackagePopupLayer::showBalance() {
    CurrencyPackagePopupLayer::showBalance();
}
