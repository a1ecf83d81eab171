/*
 * Picks chips as the currency; buying, balance display and gift requests run in the shared base
 * class.
 */
#pragma once

#include "Popup/Shop/CurrencyPackagePopupLayer.h"

/// The shop's page of chips.
class ChipPackagePopupLayer final : public CurrencyPackagePopupLayer {
public:
    ChipPackagePopupLayer() : CurrencyPackagePopupLayer(ItemType::Chips) {}

    [[nodiscard]] static ChipPackagePopupLayer* createForShopPopup() { return engine::make<ChipPackagePopupLayer>(); }
};
