#include "UserProfile/UserProfileSettingsPopupLayer.h"

#include "CCExtensions/MediaUtils.h"
#include "Popup/Common/Message.h"
#include "Popup/Lobby/GuestFacebookPopupLayer.h"
#include "ScreenSwitch.h"
#include "Services/Bridges/FBUtils.h"
#include "Services/Bridges/GAHelper.h"
#include "Services/Database/UpdateUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "Services/Server/InternetUtils.h"
#include "Services/Settings.h"
#include "engine/core/Clock.h"
#include "engine/text/Label.h"

#include <fmt/chrono.h>

using namespace engine;

void UserProfileSettingsPopupLayer::Switch::show(bool isOn) const {
    on->setVisible(isOn);
    off->setVisible(!isOn);
}

bool UserProfileSettingsPopupLayer::init() {
    using Self = UserProfileSettingsPopupLayer;
    const bool withFacebook = UserUtils::getFBLoginFlag();
    declareSwitch("bgm", _music, &Self::bgmButtonTapped);
    declareSwitch("soundEffects", _sound, &Self::soundEffectsButtonTapped);
    declareSwitch("notification", _notifications, &Self::notificationButtonTapped);
    bind("_serverTimeValueLabel", _serverTimeValueLabel);
    bind("_facebookButtonLabel", _facebookButtonLabel);
    bind("_versionText", _versionText);
    onMenu("rateButtonTapped", &Self::rateButtonTapped, Sound::Click);
    onMenu("facebookButtonTapped", withFacebook ? &Self::facebookButtonTappedLogout : &Self::facebookButtonTappedLogin,
           Sound::Click);
    if (!initTab("ccbi/UserProfileSettingsPopupLayer.ccbi"))
        return false;

    _music.show(UserUtils::hasBGM());
    _sound.show(UserUtils::hasSound());
    _notifications.show(UserUtils::getNotificationFlag());
    _facebookButtonLabel->setString(withFacebook ? "Logout" : "Login");
    _versionText->setString(fmt::format("Version {} P R", UpdateUtils::getClientVersion()));
    periodicUpdate();
    schedule(&Self::periodicUpdate, 1);
    return true;
}

void UserProfileSettingsPopupLayer::declareSwitch(const std::string& name, Switch& buttons,
                                                  void (UserProfileSettingsPopupLayer::*flip)()) {
    bind("_" + name + "OnButton", buttons.on);
    bind("_" + name + "OffButton", buttons.off);
    onMenu(name + "ButtonTapped", flip);
}

void UserProfileSettingsPopupLayer::periodicUpdate() {
    const std::time_t serverTime = Clock::nowSeconds() - UserUtils::getServerTimeDiff();
    _serverTimeValueLabel->setString(fmt::format("{:%H:%M:%S}", fmt::localtime(serverTime)));
}

void UserProfileSettingsPopupLayer::bgmButtonTapped() {
    const bool on = !UserUtils::hasBGM();
    UserUtils::setBGM(on);
    _music.show(on);
    if (on)
        MediaUtils::playBgm("outside_rooms.mp3");
    else
        MediaUtils::stopAllBgmAndEffect();
}

void UserProfileSettingsPopupLayer::soundEffectsButtonTapped() {
    const bool on = !UserUtils::hasSound();
    UserUtils::setSound(on);
    _sound.show(on);
}

void UserProfileSettingsPopupLayer::notificationButtonTapped() {
    const bool on = !UserUtils::getNotificationFlag();
    UserUtils::setNotificationFlag(on);
    _notifications.show(on);

    // An empty token tells the server to stop sending.
    const std::string token = UserUtils::getNotificationToken();
    const bool reachable = on && token != UserUtils::noNotificationToken;
    ServerAPIUtils::postAsync(playerRequest("user", "update_gcmdt").param("gcmdt", reachable ? token : ""));
}

void UserProfileSettingsPopupLayer::rateButtonTapped() {
    MobileGame::InternetUtils::openUrl(Settings::current().storeLink);
    GAHelper::trackAction("game-rating", "rate-game", "Setting");
}

void UserProfileSettingsPopupLayer::facebookButtonTappedLogin() {
    openPopup(GuestFacebookPopupLayer::create(), this, 0, this);
}

void UserProfileSettingsPopupLayer::facebookButtonTappedLogout() {
    post(playerRequest("user", "logout"), &UserProfileSettingsPopupLayer::logoutCallback);
    showLoading();
}

void UserProfileSettingsPopupLayer::logoutCallback(const ApiResponse& reply) {
    hideLoading();
    if (!reply.succeeded())
        return;
    if (FBUtils::isConnect())
        FBUtils::disconnect();
    Keys::loginFbId.set("");
    UserUtils::setFBLoginFlag(false);
    screens()->goToPlayMethod();
}

void UserProfileSettingsPopupLayer::iapCallbackTransactionSuccess() {
    hideLoading();
    Message("Restored", "Your purchases have been restored.").button(buttons::btn2S2Blue).open(this, 0, this);
}

void UserProfileSettingsPopupLayer::iapCallbackTransactionSuccessErr() {
    hideLoading();
    Message("Oh No!", "There was problem restoring your purchases.\nPlease try again later.")
        .button(buttons::btn2S2Blue)
        .open(this, 0, this);
}

void UserProfileSettingsPopupLayer::iapCallbackTransactionFail(const char* /*message*/, int /*code*/) {
    iapCallbackTransactionSuccessErr();
}
