#pragma once

#include "Popup/Shop/AdMediaPopup.h"
#include "Services/Model/Currency.h"

/// The picture of a running sale. A tap anywhere opens the shop on what is on sale.
class IBPromoPopup final : public AdMediaPopup {
public:
    /// Null when no media are installed or a picture cannot be shown. The time is by this device's clock.
    [[nodiscard]] static IBPromoPopup* create(const std::string& imageName, std::int64_t endTime);
    using Popup::init;
    bool init(const std::string& imageName, std::int64_t endTime);

    [[nodiscard]] ItemType getPromoItemType() const { return _promoItemType; }
    void setPromoItemType(ItemType type) { _promoItemType = type; }
    [[nodiscard]] static ShopTab getShopTagBtItemType(ItemType type) { return shopTabFor(type); }

    void onTouchEnded(const engine::Touch& touch) override;

private:
    bool addDrawnButton(const SaleLayout::Button& button);

    ItemType _promoItemType = ItemType::None;
};
