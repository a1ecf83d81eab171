#include "Startup/PlayMethodLayer.h"

#include "MainScene.h"
#include "Popup/Common/ConnectionErrorPopupLayer.h"
#include "Popup/Common/Message.h"
#include "Services/Bridges/AndroidUtils.h"
#include "Services/Bridges/FBUtils.h"
#include "Services/Bridges/GAHelper.h"
#include "Services/PlayerState/ShopPackageDataUtils.h"
#include "Services/PlayerState/UUIDHelper.h"
#include "Services/PlayerState/UserUtils.h"
#include "Services/Replies/Login.h"
#include "Startup/DataTransferPopupLayer.h"
#include "Startup/FBLoginPopupLayer.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

using MobileGame::UUIDHelper;

bool PlayMethodLayer::init() {
    bind("_fbLoginButton", _fbLoginButton);
    bind("_guestLoginButton", _guestLoginButton);
    onMenu(
        "PlayMethodLayer::fbButtonTapped", [this] { startFacebookLogin(); }, Sound::Click);
    onMenu("PlayMethodLayer::guestButtonTapped", &PlayMethodLayer::guestButtonTapped, Sound::Click);
    if (!initWithCCB("ccbi/PlayMethodLayer.ccbi"))
        return false;
    finishInit();
    UserUtils::setFromPlayMethodFlag(true);
    return true;
}

void PlayMethodLayer::finishInit() {
    hideLoading();
    if (!Keys::loginFbId.get().empty())
        connectToFacebook();
}

void PlayMethodLayer::guestButtonTapped() {
    _question = openPopup(FBLoginPopupLayer::create(), this, 0, this);
}

void PlayMethodLayer::connectToFacebook() {
    if (Keys::loginFbId.get().empty() || !FBUtils::isConnect())
        return FBUtils::connect(this);
    Keys::fbId.set(Keys::loginFbId.get());
    loginAsFacebook(false);
}

void PlayMethodLayer::fbDidLogin() {
    showLoading();
    FBUtils::requestFBUserData(this);
}

void PlayMethodLayer::loginAsFacebook(bool forceCreate) {
    const std::string fbid = Keys::fbId.get();
    const std::string token = Keys::fbAccessToken.get();
    Keys::loginFbId.set(fbid);
    if (fbid.empty() || token.empty())
        return hideLoading();
    _facebookLogin = true;
    login(fbid, token, forceCreate, false);
}

void PlayMethodLayer::loginAsGuest() {
    _facebookLogin = false;
    login("", "", false, false);
}

void PlayMethodLayer::mergeAccount() {
    if (!Keys::fbId.get().empty() && !Keys::fbAccessToken.get().empty())
        login("", "", false, true);
}

void PlayMethodLayer::login(const std::string& fbid, const std::string& fbToken, bool forceCreate, bool merge) {
    const AndroidUtils& device = *AndroidUtils::getSingleton();
    ApiRequest request = ApiRequest("user", "login")
                             .param("udid", UUIDHelper::getUUID())
                             .param("open_udid", UUIDHelper::getUUID())
                             .param("aff_id", device.getAdNetwork())
                             .param("android_id", device.getAndroidID())
                             .param(" android_imei", device.getIMEI())
                             .param("mac_address", device.getMacAddresss())
                             .param("fc", forceCreate ? 1 : 0)
                             .getInfo("user_item_list")
                             .getUserInfo();
    if (!fbid.empty())
        request.param("fbid", fbid).param("fbtoken", fbToken).param("fbname", Keys::fbUsername.get());
    send(request, merge ? &PlayMethodLayer::loginMergeCallback : &PlayMethodLayer::loginCallback);
}

void PlayMethodLayer::send(const ApiRequest& request, ReplyHandler<PlayMethodLayer> onReply) {
    showLoading();
    setAllButtonEnable(false);
    post(request, onReply, &PlayMethodLayer::apiErrorCallback);
}

void PlayMethodLayer::loginCallback(const ApiResponse& reply) {
    setAllButtonEnable(true);
    if (!reply.succeeded())
        return showRefusal(reply, true);
    const Login account = readLogin(reply);
    UserUtils::setPlayerToken(account.token);
    if (account.link) {
        hideLoading();
        closePopup();
        _question = openPopup(DataTransferPopupLayer::create(), this, 0, this);
        return;
    }
    if (account.token.empty()) {
        engine::log("ERROR - PlayMethodLayer::loginCallback - Token is blank ");
        return showFailure();
    }

    reportPushToken();
    if (UserUtils::getLastLoginTimestamp() / engine::Clock::secondsPerDay !=
        reply.srv_ts / engine::Clock::secondsPerDay)
        GAHelper::trackAction("user-behavior", "login");
    takePlayer(reply);
    UserUtils::setTutorialFlag(account.isNew);
    UserUtils::setTutorialCompleteFlag(!account.isNew);
    if (account.isNew)
        GAHelper::trackAction("launch-reg", "create-user", _facebookLogin ? "Facebook" : "Guest");
    GAHelper::trackAction("user-behavior", "login");

    if (UserUtils::getRefundType() <= RefundType::None)
        return goToHome();
    closePopup();
    sendRefundRequest();
}

void PlayMethodLayer::reportPushToken() {
    if (!UserUtils::getNotificationFlag())
        return MainScene::submitDeviceName();
    ServerAPIUtils::postAsync(playerRequest("user", "update_gcmdt").param("gcmdt", UserUtils::getNotificationToken()));
}

void PlayMethodLayer::takePlayer(const ApiResponse& reply) {
    const Login account = readLogin(reply);
    invalidateIAPCacheIfDifferentPlayer(account.playerId);
    UserUtils::setUserInfo(reply.getinfo);
    UserUtils::setWildCardInfo(reply.getinfo, false);
    UserUtils::addLoginDate(reply.srv_ts);
    if (const int coins = account.fbLinkReward; coins > 0) {
        engine::log("PlayMethodLayer::loginCallback fb_link_reward");
        _linkReward = coins;
    }
}

void PlayMethodLayer::invalidateIAPCacheIfDifferentPlayer(int playerId) {
    if (playerId > 0 && playerId != UserUtils::getPlayerId())
        ShopPackageDataUtils::setLastUpdateTs(ShopPackageDataUtils::PackageType::InAppPurchase, 0);
}

void PlayMethodLayer::loginMergeCallback(const ApiResponse& reply) {
    if (!reply.succeeded())
        return showRefusal(reply, false);
    send(playerRequest("user", "fb_link")
             .param("udid", UUIDHelper::getUUID())
             .param("open_udid", UUIDHelper::getUUID())
             .param("fbid", Keys::fbId.get())
             .param("fbname", Keys::fbUsername.get())
             .param("fbtoken", Keys::fbAccessToken.get())
             .getUserInfo(),
         &PlayMethodLayer::mergeAccountCallback);
}

void PlayMethodLayer::mergeAccountCallback(const ApiResponse& reply) {
    if (!reply.succeeded())
        return showRefusal(reply, true);
    takePlayer(reply);
    goToHome();
}

void PlayMethodLayer::showRefusal(const ApiResponse& reply, bool leaveFacebook) {
    hideLoading();
    closePopup();
    Message("WARNING!", reply.err_msg).button(buttons::btn2S2Blue).open(this, 0, this);
    if (leaveFacebook && FBUtils::isConnect())
        FBUtils::disconnect();
}

void PlayMethodLayer::showFailure() {
    closePopup();
    setAllButtonEnable(true);
    showConnectionError(this, this);
}

void PlayMethodLayer::closePopup() {
    if (const engine::RefPtr<Popup> question = std::move(_question); question && question->getParent())
        question->removePopup();
}
