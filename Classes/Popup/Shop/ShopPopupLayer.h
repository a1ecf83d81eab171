#pragma once

#include "Popup/Popup.h"
#include "Services/Model/Currency.h"

#include <map>

namespace engine {
class BitmapLabel;
class MenuItem;
} // namespace engine

class CCRadioMenu;
class PackagePopupLayer;

/// The shop: a frame with six tabs and the countdown of a sale, around one page at a time.
class ShopPopupLayer final : public Popup, public PopupCallbackDelegate {
public:
    using Tab = ShopTab;

    [[nodiscard]] static ShopPopupLayer* create(Tab tab);
    using Popup::init;
    bool init(Tab tab);

    void showTab(Tab tab, bool playSound = true);
    /// The tab of the currency, with the line that says the player is short of it.
    void showNotEnoughTab(ItemType currency);
    void showNotEnoughChipTab() { showNotEnoughTab(ItemType::Chips); }
    void showNotEnoughCoinTab() { showNotEnoughTab(ItemType::Coins); }
    void showNotEnoughTokenTab() { showNotEnoughTab(ItemType::Tokens); }
    void showNotEnoughKeyTab() { showNotEnoughTab(ItemType::Keys); }
    void showCoinTab() { showTab(Tab::Coins); }
    void refreshCurrentTab();

    /// Leads from a shortage of coins, chips or gems to their tab: in the shop that the alert came from, if any, else
    /// in a new one on the alert's parent.
    static void clickBuyMore(ShopPopupLayer* shop, engine::Node* popupParent, ItemType shortage);
    /// Makes the close button linger for half a second.
    void setShortOfCoinFlag(bool shortOfCoins) { _shortOfCoins = shortOfCoins; }

    void setCallbackDelegate(PopupCallbackDelegate* delegate) override;
    void resetChildrenTouchPriority() override;
    void popupOnClose() override;

private:
    struct TabButton final {
        engine::RefPtr<engine::MenuItem> item;
        bool onSale = false;
    };

    [[nodiscard]] PackagePopupLayer* page() const;
    void closeButtonTapped();

    void initSaleTag();
    void showCountDown();
    void hideCountDown();
    void countDown();

    engine::RefPtr<CCRadioMenu> _menu;
    std::map<Tab, TabButton> _tabButtons;
    engine::RefPtr<engine::Node> _saleBanner;
    engine::RefPtr<engine::BitmapLabel> _saleLabel;
    engine::RefPtr<engine::MenuItem> _closeButton;
    Tab _currentTab = Tab::None;
    bool _shortOfCoins = false;
};
