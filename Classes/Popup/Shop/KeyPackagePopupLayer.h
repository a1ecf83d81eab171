#pragma once

#include "Popup/Shop/CurrencyPackagePopupLayer.h"

/// The shop's page of keys, which the payout popup opens when a chest cannot be unlocked.
class KeyPackagePopupLayer final : public CurrencyPackagePopupLayer {
public:
    KeyPackagePopupLayer() : CurrencyPackagePopupLayer(ItemType::Keys) {}

    [[nodiscard]] static KeyPackagePopupLayer* createForShopPopup() { return engine::make<KeyPackagePopupLayer>(); }

private:
    void showBalance() override;
};
