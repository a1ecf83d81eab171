#include "UserProfile/UserProfilePopupLayer.h"
#include "SceneNodes.h"

#include "CCExtensions/CCRadioMenu.h"
#include "CCExtensions/MediaUtils.h"
#include "Popup/Lobby/GuestFacebookPopupLayer.h"
#include "Popup/Social/GiftRequestPopupLayer2.h"
#include "ReferralPopupLayer.h"
#include "Services/PlayerState/UserUtils.h"
#include "StackZ.h"
#include "UserProfile/UserProfileAvatarFramePopupLayer.h"
#include "UserProfile/UserProfileDauberPopupLayer.h"
#include "UserProfile/UserProfileInventoryPopupLayer.h"
#include "UserProfile/UserProfileSettingsPopupLayer.h"
#include "UserProfile/UserProfileStatsPopupLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <algorithm>

using namespace engine;

namespace {

using Tab = UserProfilePopupLayer::Tab;

constexpr int tabLayerTag = 1000;
constexpr int headerLead = GameLayer::ButtonLead + 1;

template <class TabLayer>
GameLayer* createTab() {
    return TabLayer::create();
}

struct TabEntry final {
    Tab tab;
    const char* selector;
    int itemTag; ///< In the tab menu. Settings has no item, and leaves the first one chosen.
    GameLayer* (*create)();
};

constexpr TabEntry tabs[] = {
    {Tab::Stats, "statsButtonTapped", 5, &createTab<UserProfileStatsPopupLayer>},
    {Tab::Inventory, "inventoryButtonTapped", 6, &createTab<UserProfileInventoryPopupLayer>},
    {Tab::Daubers, "dauberButtonTapped", 7, &createTab<UserProfileDauberPopupLayer>},
    {Tab::AvatarFrames, "avatarFrameButtonTapped", 4, &createTab<UserProfileAvatarFramePopupLayer>},
    {Tab::Settings, "settingsButtonTapped", 5, &createTab<UserProfileSettingsPopupLayer>},
};

const TabEntry& entryOf(Tab tab) {
    const TabEntry* entry = std::ranges::find(tabs, tab, &TabEntry::tab);
    return entry == std::end(tabs) ? tabs[0] : *entry;
}

} // namespace

UserProfilePopupLayer* UserProfilePopupLayer::create(Tab tab) {
    return make<UserProfilePopupLayer>(tab);
}

bool UserProfilePopupLayer::init(Tab tab) {
    declareBindings();
    if (!Popup::init() || !addCCBNode("ccbi/UserProfilePopupLayer.ccbi"))
        return false;
    loadUserInformation();
    showTab(tab, false);
    _tabMenu->setSelectedItem(sceneChild<MenuItem>(_tabMenu, entryOf(tab).itemTag));
    return true;
}

void UserProfilePopupLayer::declareBindings() {
    bind("_avatarImage", _avatarImage);
    bind("_avatarBorderImage", _avatarBorderImage);
    bind("_guestNameLabel", _guestNameLabel);
    bind("_playerIdLabel", _playerIdLabel);
    bind("_lvLabel", _lvLabel);
    bind("_lvBar", _lvBar);
    bind("_expLabel", _expLabel);
    bind("_expRequiredLabel", _expRequiredLabel);
    bind("_fbConnectButton", _fbConnectButton);
    bind("_inviteButton", _inviteButton);
    bind("_giftButton", _giftButton);
    bind("_giftNumBg", _giftNumBg);
    bind("_giftNumLabel", _giftNumLabel);
    bind("_settingsButton", _settingsButton);
    bind("_settingsBackButton", _settingsBackButton);
    bind("_settingsTitle", _settingsTitle);
    bind("_tabMenu", _tabMenu);
    bind("_menu", _menu);
    bind("_closeMenu", _closeMenu);

    for (const TabEntry& entry : tabs)
        onMenu(entry.selector, [this, tab = entry.tab] { showTab(tab, true); });
    onMenu("settingsBackButtonTapped", &UserProfilePopupLayer::settingsBackButtonTapped);
    onMenu("fbConnectButtonTapped", &UserProfilePopupLayer::fbConnectButtonTapped);
    onMenu("inviteButtonTapped", [this] { openPopup(ReferralPopupLayer::create(), this, ProfileChildZ); });
    onMenu("giftButtonTapped", &UserProfilePopupLayer::giftButtonTapped);
}

void UserProfilePopupLayer::resetChildrenTouchPriority() {
    Popup::resetChildrenTouchPriority();
    for (const Menu* menu : std::initializer_list<const Menu*>{_menu, _closeMenu, _tabMenu})
        setTargetChildTouchPriority(menu, getTouchPriority() - headerLead);
}

void UserProfilePopupLayer::showTab(Tab tab, bool withSound) {
    if (tab == Tab::None || tab == _currentTab)
        return;
    _previousTab = std::exchange(_currentTab, tab);
    if (Node* shown = _popupContainerLayer->getChildByTag(tabLayerTag))
        shown->removeFromParent();
    showSettingsHeader(tab == Tab::Settings);

    GameLayer* layer = entryOf(tab).create();
    if (!layer)
        return;
    _popupContainerLayer->addChild(layer, 0, tabLayerTag);
    if (withSound)
        MediaUtils::playEffect("click.mp3");
}

void UserProfilePopupLayer::showSettingsHeader(bool shown) {
    _settingsTitle->setVisible(shown);
    _settingsBackButton->setVisible(shown);
    _settingsButton->setVisible(!shown);
    _tabMenu->setVisible(!shown);
}

void UserProfilePopupLayer::settingsBackButtonTapped() {
    // Opened straight on the settings, it has no tab to go back to.
    showTab(_previousTab == Tab::None ? Tab::Stats : _previousTab, true);
}

void UserProfilePopupLayer::fbConnectButtonTapped() {
    if (UserUtils::getFacebookId().empty())
        openPopup(GuestFacebookPopupLayer::create(), this);
}

void UserProfilePopupLayer::giftButtonTapped() {
    if (UserUtils::getFacebookId().empty())
        openPopup(GuestFacebookPopupLayer::create(), this);
    else
        openPopup(GiftRequestPopupLayer2::create(), this);
}
