#pragma once

#include "Services/Model/Currency.h"
#include "UserProfile/UserProfileContentPopupLayer.h"

namespace engine {
class Label;
}

/// The profile's tab of balances, each with a way into the shop.
class UserProfileInventoryPopupLayer final : public UserProfileContentPopupLayer, public PopupCallbackDelegate {
public:
    [[nodiscard]] static UserProfileInventoryPopupLayer* create() {
        return engine::make<UserProfileInventoryPopupLayer>();
    }
    bool init() override;

    void loadUserInformation();
    void popupOnClose() override;

private:
    void openShopPopup(ShopTab tab);

    std::map<ItemType, engine::RefPtr<engine::Label>> _counts;
};
