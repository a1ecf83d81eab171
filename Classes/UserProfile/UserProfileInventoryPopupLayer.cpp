#include "UserProfile/UserProfileInventoryPopupLayer.h"

#include "Popup/Shop/ShopPopupLayer.h"
#include "engine/text/Label.h"

#include <fmt/format.h>

namespace {

/// Each with the stem of its label's and its selector's name.
constexpr std::pair<ItemType, const char*> currencies[] = {{ItemType::Coins, "coin"},
                                                           {ItemType::Tokens, "token"},
                                                           {ItemType::Chips, "chip"},
                                                           {ItemType::Power, "power"},
                                                           {ItemType::Keys, "key"}};

} // namespace

bool UserProfileInventoryPopupLayer::init() {
    for (const auto& [type, name] : currencies) {
        bind(fmt::format("_{}Num", name), _counts[type]);
        onMenu(
            fmt::format("{}ButtonTapped", name), [this, tab = shopTabFor(type)] { openShopPopup(tab); }, Sound::Click);
    }
    if (!initTab("ccbi/UserProfileInventoryPopupLayer.ccbi"))
        return false;
    loadUserInformation();
    return true;
}

void UserProfileInventoryPopupLayer::loadUserInformation() {
    for (const auto& [type, label] : _counts)
        label->setString(std::to_string(balanceOf(type)));
}

void UserProfileInventoryPopupLayer::openShopPopup(ShopTab tab) {
    openPopup(ShopPopupLayer::create(tab), getParent(), 0, this);
}

void UserProfileInventoryPopupLayer::popupOnClose() {
    PopupCallbackDelegate::popupOnClose();
    loadUserInformation();
}
