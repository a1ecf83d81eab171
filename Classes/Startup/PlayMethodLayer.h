#pragma once

#include "GameLayer.h"
#include "Popup/PopupCallbackDelegate.h"
#include "Services/Bridges/FBDelegates.h"
#include "Startup/LoginChoiceOpener.h"

/// The login choice: as a guest or through Facebook. Refunds that are owed are settled before the lobby opens.
class PlayMethodLayer final : public GameLayer,
                              public PopupCallbackDelegate,
                              public FBSessionDelegate,
                              public FBGraphAPIDelegate,
                              public LoginChoiceOpener {
public:
    [[nodiscard]] static PlayMethodLayer* create() { return engine::make<PlayMethodLayer>(); }
    bool init() override;

    void startFacebookLogin() override { connectToFacebook(); }
    void loginAsFacebook(bool forceCreate) override;
    void loginAsGuest() override;
    void mergeAccount() override;

    void setAllButtonEnable(bool enabled) override { setAllButtonMenuEnable(enabled); }
    void fbDidLogin() override;
    void fbDidSendRequest() override { loginAsFacebook(false); }
    void fbFailedSendRequest() override { showFailure(); }

private:
    void finishInit();
    void guestButtonTapped();
    void connectToFacebook();
    void login(const std::string& fbid, const std::string& fbToken, bool forceCreate, bool merge);
    void send(const ApiRequest& request, ReplyHandler<PlayMethodLayer> onReply);
    void loginCallback(const ApiResponse& reply);
    void loginMergeCallback(const ApiResponse& reply);
    void mergeAccountCallback(const ApiResponse& reply);
    void takePlayer(const ApiResponse& reply);
    static void reportPushToken();
    static void invalidateIAPCacheIfDifferentPlayer(int playerId);
    void showRefusal(const ApiResponse& reply, bool leaveFacebook);
    void apiErrorCallback(const ApiResponse& /*reply*/) { showFailure(); }
    void showFailure();

    void sendRefundRequest();
    void refundCallback(const ApiResponse& reply);
    void goToHome();
    void closePopup();

    engine::RefPtr<engine::Node> _fbLoginButton;
    engine::RefPtr<engine::Node> _guestLoginButton;
    engine::RefPtr<Popup> _question; ///< The offer of Facebook, or of the data transfer.
    int _linkReward = -1;
    bool _facebookLogin = false;
};
