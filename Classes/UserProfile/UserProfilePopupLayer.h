#pragma once

#include "Popup/Popup.h"
#include "Popup/Social/GiftAlertOwner.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class CCRadioMenu;

/// Who the player is, down its left side, beside one of five tabs.
class UserProfilePopupLayer final : public Popup, public PopupCallbackDelegate, public GiftAlertOwner {
public:
    enum class Tab { None = 0, Stats = 1, Inventory = 2, Daubers = 3, AvatarFrames = 4, Settings = 5 };

    [[nodiscard]] static UserProfilePopupLayer* create(Tab tab = Tab::Stats);
    bool init() override { return init(Tab::Stats); }
    bool init(Tab tab);

    void showTab(Tab tab, bool withSound);
    void loadUserInformation();
    void refreshAvatarFrame();
    /// Also tells the lobby, when it lies on it.
    void setGiftAlert(int count) override;

    void resetChildrenTouchPriority() override;

    /// Without a guest's prefix, and no longer than ten bytes and an ellipsis.
    [[nodiscard]] static std::string shownName(std::string name);
    [[nodiscard]] static int experienceBarWidth(int experience, int required);

private:
    void declareBindings();
    void showSettingsHeader(bool shown);
    void showFacebookPlayer();
    void showName();
    void showLevel();

    void settingsBackButtonTapped();
    void fbConnectButtonTapped();
    void giftButtonTapped();

    engine::RefPtr<engine::Sprite> _avatarImage, _avatarBorderImage;
    engine::RefPtr<engine::Label> _playerIdLabel, _lvLabel, _expLabel, _expRequiredLabel, _giftNumLabel;
    engine::RefPtr<engine::Node> _guestNameLabel, _lvBar, _giftNumBg;
    engine::RefPtr<engine::Node> _fbConnectButton, _inviteButton, _giftButton;
    engine::RefPtr<engine::Node> _settingsButton, _settingsBackButton, _settingsTitle;
    engine::RefPtr<engine::Menu> _menu, _closeMenu;
    engine::RefPtr<CCRadioMenu> _tabMenu;
    Tab _currentTab = Tab::None;
    Tab _previousTab = Tab::None;
};
