/*
 * Fetches the device's identity strings from two Java classes when the singleton is first asked
 * for, and forwards the remaining static calls to Java each time. The constructor fills the
 * fields, saves the device UUID, composes the user agent and raises the flag last.
 */
#include "Services/Bridges/AndroidUtils.h"

#include "Services/PlayerState/Keys.h"
#include "engine/platform/Jni.h"

#include <fmt/printf.h>

#include <atomic>

namespace {

constexpr engine::jni::Class utils("com/merrowdale/Utils");
constexpr engine::jni::Class commonHelper("com/merrowdale/CommonHelper");

// Atomic because threads other than the constructing one may ask. Since it is set at the end of
// the constructor, true means that the fields are filled.
std::atomic<bool> initialized = false;

} // namespace

AndroidUtils::AndroidUtils() {
    _appVersion = utils.call<std::string>("getAppVersion");
    _osVersion = utils.call<std::string>("getSystemOSVersion");
    _deviceModel = utils.call<std::string>("getDeviceModel");
    const auto uuid = commonHelper.call<std::string>("getUUID");
    _adNetwork = utils.call<std::string>("getAdNetworkSource_JNI");
    _androidDeviceId = utils.call<std::string>("getAndroidDeviceID_JNI");
    _androidId = utils.call<std::string>("getAndroidID_JNI");
    _imei = utils.call<std::string>("getIMEI_JNI");
    _openUdid = utils.call<std::string>("getOpenUDID_JNI");
    _macAddress = utils.call<std::string>("getMacAddresss_JNI");
    _currency = commonHelper.call<std::string>("getCurrency");

    // The UUID is all that ties a guest to their account: one failed read must not wipe it.
    if (!uuid.empty())
        Keys::deviceUuid.set(uuid);
    // Must follow the three reads it uses. Version 1.0 on model X with Android 9 gives "MW37/1.0
    // (X; Android 9)".
    _userAgent = fmt::sprintf("MW37/%s (%s; Android %s)", _appVersion, _deviceModel, _osVersion);
    initialized = true;
}

AndroidUtils* AndroidUtils::getSingleton() {
    // Never destroyed: workers read it while the process exits.
    static auto* instance = new AndroidUtils();
    return instance;
}

// Does not create the instance, so asking has no side effect.
bool AndroidUtils::isInitialized() {
    return initialized;
}

bool AndroidUtils::hasInternet() {
    return utils.call<bool>("hasInternet");
}

void AndroidUtils::openUrl(const std::string& url) {
    utils.call("openUrl", url);
}

bool AndroidUtils::deployGameDBToData() {
    return utils.call<bool>("deployGameDBToData");
}

bool AndroidUtils::deployUserDBToData() {
    return utils.call<bool>("deployUserDBToData");
}
