/*
 * Brings the game up and tells several services that it has started. The launch goes from hooks
 * and display to the first scene, then to push registration, install report, tracking and the
 * cross-promotion announcement, and ends with the sound volumes. Going to the background halts the
 * director, and the music if that setting is on; coming back undoes both. Other screens reach this
 * object through the hooks it installs, and the hooks that need the main scene do nothing while
 * that pointer is null.
 */
#include "AppDelegate.h"

#include "Ingame/GameLogic3.h"
#include "MainScene.h"
#include "Popup/Common/ConnectionErrorPopupLayer.h"
#include "Services/Bridges/AndroidUtils.h"
#include "Services/Bridges/GAHelper.h"
#include "Services/Bridges/TrackingUtils.h"
#include "Services/PlayerState/UUIDHelper.h"
#include "Services/PlayerState/UserUtils.h"
#include "Services/PlayerState/Utils.h"
#include "Services/Server/GLDispatcher.h"
#include "Services/Server/HttpRequest.h"
#include "Services/Settings.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/storage/FileUtils.h"

#include <fmt/format.h>
#include <openssl/sha.h>

using namespace engine;

bool AppDelegate::applicationDidFinishLaunching() {
    // The display is set up before the scene is created, because layout and pictures depend on the
    // design size, the scale factor and the resource folder.
    ScreenHooks::install(this);
    setUpDisplay();
    MainScene* scene = MainScene::create();
    GameLogic3::sharedGameLogic()->initWinPattern();
    Director::shared().runScene(scene);

    AndroidUtils::getSingleton();
    FileUtils::setMissingFileNotice(false);
    registerForPush();
    reportInstall();
    TrackingUtils::sendLaunchEvent();
    ktthread::GLDispatcher::sharedGLDispatcher()->Initialize();
    GAHelper::trackView("merrowdale");
    announceLaunch();

    Audio::setMusicVolume(0.3F);
    Audio::setEffectsVolume(1);
    return true;
}

void AppDelegate::setUpDisplay() {
    // A frame 768 pixels high is above 384, so it gets the HD folder and a scale factor of 2; a
    // height of 384 or less gets SD and 1. Folder and factor must change together, or pictures
    // would show at twice or half their size.
    constexpr Size design{568, 384};
    Director& director = Director::shared();
    const bool highDefinition = director.getFrameSize().height > design.height;
    director.setDesignResolution(design);
    director.setContentScaleFactor(highDefinition ? 2 : 1);
    FileUtils::setResourceFolder(highDefinition ? "asset/HD" : "asset/SD");
    director.setFrameInterval(1.0 / 30);
}

void AppDelegate::registerForPush() {
    // Registers only when the notification flag is set, the token is not the "none" marker and no
    // player token is stored yet.
    const std::string pushToken = UserUtils::getNotificationToken();
    if (UserUtils::getNotificationFlag() && pushToken != UserUtils::noNotificationToken &&
        UserUtils::getPlayerToken().empty())
        ServerAPIUtils::gcmRegister(pushToken);
}

void AppDelegate::reportInstall() {
    // The stored flag ends the method early once the install has been reported. It is set as soon
    // as the request is handed over, without waiting for a reply.
    if (UserUtils::isInstalled())
        return;
    const AndroidUtils& device = *AndroidUtils::getSingleton();
    const Json::Value identity = jsonObject({
        {"open_udid", MobileGame::UUIDHelper::getUUID()},
        {"aff_id", device.getAdNetwork()},
        {"android_id", device.getAndroidID()},
        {"android_imei", device.getIMEI()},
        {"mac_address", device.getMacAddresss()},
    });
    ServerAPIUtils::postAsync(ApiRequest("track", "add").param("type", "install").json("param", identity));
    UserUtils::setInstalled(true);
}

void AppDelegate::announceLaunch() {
    constexpr int timeoutSeconds = 30;
    const AndroidUtils& device = *AndroidUtils::getSingleton();
    Json::Value announcement = jsonObject({
        {"action", "connect"},
        {"app_id", crossPromotionAppId},
        {"app_version", MobileGame::Utils::getAppVersion()},
        {"sdk", "1.7.0"},
        {"unique_id", device.getOpenUDID()},
    });
    // Appending to a key that is not there yet makes an array holding this one object, whose
    // brackets are taken out of the text below.
    announcement["device_info"].append(jsonObject({
        {"idfa", "0"},
        {"jail", "0"},
        {"mac", device.getMacAddresss()},
        {"mac_sha1", SHA1String(device.getMacAddresss())},
        {"model", device.getDeviceModel()},
        {"openudid", device.getOpenUDID()},
        {"orj", "0"},
        {"secureudid", ""},
        {"sys_version", device.getSystemOSVersion()},
        {"udid", "0"},
    }));

    GameUtils::HttpRequest request;
    request.addHeaders("User-Agent:" + device.getUserAgent());
    request.setUrl(Settings::current().crossPromotionServer + "/r/connect.php");
    // The server expects the one device as a bare object.
    request.setPostData("data=" + string_replace(string_replace(announcement.toStyledString(), "[", ""), "]", ""));
    request.doPost(timeoutSeconds);
}

void AppDelegate::applicationDidEnterBackground() {
    Director::shared().stopAnimation();
    Director::shared().pause();
    if (UserUtils::hasBGM())
        Audio::pauseMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    Director::shared().resume();
    Director::shared().startAnimation();
    if (UserUtils::hasBGM())
        Audio::resumeMusic();
}

void AppDelegate::resumeGame() {
    const Scene* scene = Director::shared().getRunningScene();
    if (!scene)
        return;
    // Runs over a copy of the child list, because a layer's handler may add or remove children of
    // the scene, which would upset a loop over the list itself. Only direct children are reached,
    // not layers nested deeper.
    for (Node* child : std::vector(scene->getChildren())) {
        if (auto* layer = dynamic_cast<GameLayer*>(child))
            layer->onResumeGame(0);
    }
}

void AppDelegate::showConnectionError(int zOrder) {
    if (_mainScene)
        openPopup(ConnectionErrorPopupLayer::create(true, false), Popup::topmostParent(), zOrder);
}

void AppDelegate::showLoading() {
    GameLayer::showLoading();
}

void AppDelegate::hideLoading() {
    GameLayer::hideLoading();
}

void AppDelegate::refreshUserInfoForResumePurchase() {
    if (_mainScene)
        _mainScene->refreshUserInfoForResumePurchase();
}

// The search goes on behind the inserted text, so a replacement that contains the pattern still
// ends: "a" to "aa" turns "aba" into "aabaa". An empty pattern would match everywhere without end,
// so it returns the text unchanged.
std::string AppDelegate::string_replace(std::string text, const std::string& from, const std::string& to) {
    if (from.empty())
        return text;
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string AppDelegate::SHA1String(const std::string& text) {
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    // The format applies to each byte on its own, so a byte of 10 gives "0a" and keeps its leading
    // zero.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}
