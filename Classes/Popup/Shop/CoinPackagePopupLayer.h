/*
 * Picks coins as the currency; buying, balance display and gift requests run in the shared base
 * class.
 */
#pragma once

#include "Popup/Shop/CurrencyPackagePopupLayer.h"

/// The shop's page of coins.
class CoinPackagePopupLayer final : public CurrencyPackagePopupLayer {
public:
    CoinPackagePopupLayer() : CurrencyPackagePopupLayer(ItemType::Coins) {}

    [[nodiscard]] static CoinPackagePopupLayer* createForShopPopup() { return engine::make<CoinPackagePopupLayer>(); }
};
