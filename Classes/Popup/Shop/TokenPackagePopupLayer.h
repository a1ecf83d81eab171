/*
 * Fixes the currency of the shared currency page to Tokens and adds the factory that the shop's
 * tab table uses.
 */
#pragma once

#include "Popup/Shop/CurrencyPackagePopupLayer.h"

/// The shop's page of gems.
class TokenPackagePopupLayer final : public CurrencyPackagePopupLayer {
public:
    TokenPackagePopupLayer() : CurrencyPackagePopupLayer(ItemType::Tokens) {}

    [[nodiscard]] static TokenPackagePopupLayer* createForShopPopup() { return engine::make<TokenPackagePopupLayer>(); }
};
