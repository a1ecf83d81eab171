/*
 * Runs the shop popup: the tab buttons, the page inside the frame and the countdown of a sale.
 * init() binds the buttons from the tabs table, marks the tabs on sale and opens the first page.
 * Later changes of tab go through showTab(), which replaces the page found under pageTag and
 * starts or stops the countdown according to the tab's onSale mark. _currentTab is what showTab()
 * compares its argument with, so a reload of the open tab has to clear it first.
 */
#include "Popup/Shop/ShopPopupLayer.h"

#include "CCExtensions/CCRadioMenu.h"
#include "CCExtensions/CommonUtils.h"
#include "CCExtensions/MediaUtils.h"
#include "Popup/Shop/ChipPackagePopupLayer.h"
#include "Popup/Shop/CoinPackagePopupLayer.h"
#include "Popup/Shop/KeyPackagePopupLayer.h"
#include "Popup/Shop/PowerPackagePopupLayer.h"
#include "Popup/Shop/SpecialPackagePopupLayer.h"
#include "Popup/Shop/TokenPackagePopupLayer.h"
#include "Services/PlayerState/UserUtils.h"
#include "StackZ.h"
#include "engine/core/Clock.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int pageTag = 1000;
constexpr int tabLead = GameLayer::ButtonLead + 1;
constexpr Vec2 saleTagOffset{-7, 8};
constexpr float lingerSeconds = 0.5F;

template <class Page>
PackagePopupLayer* createPage() {
    return Page::createForShopPopup();
}

struct TabEntry final {
    ShopTab tab;
    const char* name; ///< Of its button's member and selector.
    PackagePopupLayer* (*createPage)();
};

// The name is spliced into two strings in init(): "chip" gives the member "_chipButton" and the
// selector "ShopPopupLayer::chipButtonTapped". Both must match the layout file.
constexpr TabEntry tabs[] = {
    {ShopTab::SpecialOffers, "specialOffer", &createPage<SpecialPackagePopupLayer>},
    {ShopTab::Chips, "chip", &createPage<ChipPackagePopupLayer>},
    {ShopTab::Coins, "coin", &createPage<CoinPackagePopupLayer>},
    {ShopTab::Power, "powerItem", &createPage<PowerPackagePopupLayer>},
    {ShopTab::Tokens, "token", &createPage<TokenPackagePopupLayer>},
    {ShopTab::Keys, "key", &createPage<KeyPackagePopupLayer>},
};

// Besides currencies, this accepts the range from Wildcard to UnlimitedCard, both ends included,
// so it depends on the order in which ItemType declares its values.
bool canBeOnSale(ItemType type) {
    return Currency::of(type) || (type >= ItemType::Wildcard && type <= ItemType::UnlimitedCard);
}

} // namespace

ShopPopupLayer* ShopPopupLayer::create(Tab tab) {
    return make<ShopPopupLayer>(tab);
}

bool ShopPopupLayer::init(Tab tab) {
    bind("_menu", _menu);
    bind("_saleBanner", _saleBanner);
    bind("_saleLabel", _saleLabel);
    bind("_closeButton", _closeButton);
    onMenu("ShopPopupLayer::closeButtonTapped", &ShopPopupLayer::closeButtonTapped);
    for (const TabEntry& entry : tabs) {
        // operator[] creates the map's entry here. A std::map leaves its elements in place as more
        // are inserted, so a slot bound earlier stays valid.
        bind(fmt::format("_{}Button", entry.name), _tabButtons[entry.tab].item);
        onMenu(fmt::format("ShopPopupLayer::{}ButtonTapped", entry.name), [this, to = entry.tab] { showTab(to); });
    }
    if (!Popup::init() || !addCCBNode("ccbi/ShopPopupLayer.ccbi"))
        return false;

    // Has to come before showTab(), which reads the onSale marks set here, and after the layout is
    // loaded, since the tags are placed by the buttons' positions.
    initSaleTag();
    showTab(tab, false);
    return true;
}

PackagePopupLayer* ShopPopupLayer::page() const {
    return _popupContainerLayer->getChildByTag<PackagePopupLayer>(pageTag);
}

void ShopPopupLayer::showTab(Tab tab, bool playSound) {
    // A tap on the tab that is already open ends here, without a reload or a click sound.
    if (tab == Tab::None || tab == _currentTab)
        return;
    _currentTab = tab;
    if (PackagePopupLayer* previous = page())
        previous->removeFromParent();
    const TabEntry* entry = std::ranges::find(tabs, tab, &TabEntry::tab);
    PackagePopupLayer* next = entry == std::end(tabs) ? nullptr : entry->createPage();
    if (!next)
        return;

    next->setOpacity(0);
    next->setCallbackDelegate(getCallbackDelegate());
    next->setShop(this);
    _popupContainerLayer->addChild(next, ShopPageZ, pageTag);
    _menu->setSelectedItem(_tabButtons[tab].item);
    if (_tabButtons[tab].onSale)
        showCountDown();
    else
        hideCountDown();
    if (playSound)
        MediaUtils::playEffect("click.mp3");
}

// If the tab is already open, showTab() does nothing and page() finds the page on display, so the
// message appears in either case.
void ShopPopupLayer::showNotEnoughTab(ItemType currency) {
    showTab(shopTabFor(currency));
    if (PackagePopupLayer* shown = page())
        shown->showNotEnoughMessage();
}

void ShopPopupLayer::refreshCurrentTab() {
    // The exchange empties _currentTab before showTab() runs, which gets the old value as its
    // argument and therefore does not take it for the open tab. With no tab open it passes None
    // and nothing happens.
    showTab(std::exchange(_currentTab, Tab::None), false);
}

void ShopPopupLayer::clickBuyMore(ShopPopupLayer* shop, Node* popupParent, ItemType shortage) {
    if (!popupParent || (shortage != ItemType::Coins && shortage != ItemType::Chips && shortage != ItemType::Tokens))
        return;
    // A new shop opens directly on the right tab, so the call below merely adds the message to it.
    if (!shop)
        shop = openPopup(create(shopTabFor(shortage)), popupParent, OfferZ);
    if (shop)
        shop->showNotEnoughTab(shortage);
}

void ShopPopupLayer::setCallbackDelegate(PopupCallbackDelegate* delegate) {
    Popup::setCallbackDelegate(delegate);
    // showTab() passes the delegate to pages as it creates them; the page already open has to be
    // told here.
    if (PackagePopupLayer* shown = page())
        shown->setCallbackDelegate(delegate);
}

void ShopPopupLayer::resetChildrenTouchPriority() {
    Popup::resetChildrenTouchPriority();
    setTargetChildTouchPriority(_menu, getTouchPriority() - tabLead);
}

void ShopPopupLayer::popupOnClose() {
    // Reading the flag clears it, so one combo purchase causes one reload. With another page open,
    // or none, the cast gives null.
    if (auto* specials = dynamic_cast<SpecialPackagePopupLayer*>(page()); specials && specials->needRefreshTab())
        refreshCurrentTab();
}

void ShopPopupLayer::closeButtonTapped() {
    if (!_shortOfCoins)
        return removePopup();
    // Disabled first, so that further taps cannot ask for the removal again during the delay.
    _closeButton->setEnabled(false);
    scheduleOnce(&Popup::removePopup, lingerSeconds);
}

void ShopPopupLayer::initSaleTag() {
    for (const ItemType type : UserUtils::getPromoProductType()) {
        TabButton& button = _tabButtons[shopTabFor(type)];
        // The order of the two tests matters: a type that cannot be on sale must not mark the tab.
        // When two promoted types share a tab, the second finds onSale already true and adds no
        // second tag.
        if (!canBeOnSale(type) || std::exchange(button.onSale, true))
            continue;
        Sprite* tag = Sprite::createOrEmpty("menu_tab_sale_tag.png");
        tag->setPosition(button.item->getPosition() + saleTagOffset);
        _popupContainerLayer->addChild(tag);
    }
}

void ShopPopupLayer::showCountDown() {
    _saleBanner->setVisible(true);
    // Fills the label at once, as the schedule's first tick comes a second later.
    countDown();
    schedule(&ShopPopupLayer::countDown, 1);
}

void ShopPopupLayer::hideCountDown() {
    _saleBanner->setVisible(false);
    unschedule(&ShopPopupLayer::countDown);
}

void ShopPopupLayer::countDown() {
    const int end = UserUtils::getPromoEndTsLocal();
    if (end <= 0)
        return;
    const auto left = std::max<std::int64_t>(end - Clock::nowSeconds(), 0);
    // The formatter gets the part below one day: with a day and an hour left, that is 3600
    // seconds. The remainder also fits an int, whatever the size of left.
    const std::string text =
        CommonUtils::getFormatedTime(static_cast<int>(left % Clock::secondsPerDay), "", "%sh:%sm", "%sm:%ss");
    _saleLabel->setString(text.empty() ? "00m:00s" : text);
    // When the time is up, the promotion is cleared, and the next tick returns early because the
    // end time is 0.
    if (left == 0) {
        UserUtils::setPromoProductType({});
        UserUtils::setPromoEndTsLocal(0);
    }
}
