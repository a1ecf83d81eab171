#pragma once

class GameLayer;

/// What screens and popups may ask of the scene that shows them: which screen is up, a switch to another, and the
/// loading indicator. Asking through this, and not the scene itself, keeps a popup from reaching into the rest of it.
class ScreenSwitch {
public:
    /// Posted when the player's stored figures have changed.
    static constexpr const char* userInformationChanged = "CCNotifi_LoadUserInformation";

    virtual ~ScreenSwitch() = default;

    /// Each switch removes the current screen with the popups on it and builds the next one afresh.
    virtual void goToLoading() = 0;
    virtual void goToDownload() = 0;
    virtual void goToPlayMethod() = 0;
    virtual void goToHome() = 0;
    virtual void goToHomeFromWaitingRoom() = 0;
    /// Enters the room that the caller stored.
    virtual void goToWaitingRoom() = 0;
    [[nodiscard]] virtual GameLayer* getLayer() const = 0;

    /// Calls do not nest, and a screen switch leaves the indicator as it is.
    virtual void showLoading() = 0;
    virtual void hideLoading() = 0;
    [[nodiscard]] virtual bool isLoading() const = 0;

    /// Tells the screens that show the player's figures to read them again.
    static void loadUserInfomation();
};
