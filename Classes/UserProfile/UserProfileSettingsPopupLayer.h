#pragma once

#include "Services/Purchase/IAPCallbackDelegateInterface.h"
#include "UserProfile/UserProfileContentPopupLayer.h"

namespace engine {
class Label;
}

/// The profile's tab for music, sound and notifications, for logging in or out, and for rating the game.
class UserProfileSettingsPopupLayer final : public UserProfileContentPopupLayer,
                                            public PopupCallbackDelegate,
                                            public MobileGame::IAPCallbackDelegateInterface {
public:
    [[nodiscard]] static UserProfileSettingsPopupLayer* create() {
        return engine::make<UserProfileSettingsPopupLayer>();
    }
    bool init() override;

    // The outcome of restoring purchases, which this platform's store does not offer.
    void iapCallbackTransactionBuying() override { showLoading(); }
    void iapCallbackTransactionSuccess() override;
    void iapCallbackTransactionSuccessErr() override;
    void iapCallbackTransactionFail(const char* message, int code) override;

private:
    /// Two buttons in one place, of which one shows.
    struct Switch final {
        void show(bool isOn) const;

        engine::RefPtr<engine::Node> on, off;
    };

    void declareSwitch(const std::string& name, Switch& buttons, void (UserProfileSettingsPopupLayer::*flip)());
    void periodicUpdate();

    void bgmButtonTapped();
    void soundEffectsButtonTapped();
    void notificationButtonTapped();
    static void rateButtonTapped();
    void facebookButtonTappedLogin();
    void facebookButtonTappedLogout();
    void logoutCallback(const ApiResponse& reply);

    Switch _music, _sound, _notifications;
    engine::RefPtr<engine::Label> _serverTimeValueLabel, _facebookButtonLabel, _versionText;
};
