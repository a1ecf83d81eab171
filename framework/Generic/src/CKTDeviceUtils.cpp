#include "Generic/src/CKTDeviceUtils.h"

#include "Generic/src/KTLoggerUtil.h"
#include "Generic/src/LeadingInteger.h"
#include "src/CKTDeviceUtilsCpp2java.h"
#include "src/CKTDeviceUtilsJava2Cpp.h"

#include <Poco/MD5Engine.h>
#include <Poco/SHA1Engine.h>
#include <Poco/String.h>
#include <fmt/format.h>

#include <filesystem>

namespace KTFramework {
namespace {

using Java = CKTDeviceUtilsCpp2java;

constexpr auto logSource = "CKTDeviceUtils";

template <auto ask>
auto cached() {
    static const auto answer = ask();
    return answer;
}

template <class Engine>
std::string digestOf(const std::string& text) {
    Engine engine;
    engine.update(text);
    return Poco::toUpper(Engine::digestToHex(engine.digest()));
}

std::string without(char character, std::string text) {
    std::erase(text, character);
    return text;
}

bool take(const std::optional<std::string>& answer, std::string& text) {
    if (answer)
        text = *answer;
    return answer.has_value();
}

} // namespace

std::string CKTDeviceUtils::GetDeviceModel() {
    return cached<Java::GetDeviceModel>();
}

std::string CKTDeviceUtils::GetOSVersion() {
    return cached<Java::GetOSVersion>();
}

std::string CKTDeviceUtils::GetAppVersion() {
    return cached<Java::GetAppVersion>();
}

int CKTDeviceUtils::GetNetworkStatus() {
    return Java::GetNetworkStatus();
}

bool CKTDeviceUtils::IsSMSAvailable() {
    return cached<Java::IsSMSAvailable>();
}

bool CKTDeviceUtils::IsEmailAvailable() {
    return cached<Java::IsEmailAvailable>();
}

bool CKTDeviceUtils::IsCameraAvailable() {
    return cached<Java::IsCameraAvailable>();
}

bool CKTDeviceUtils::IsPhoneAvailable() {
    return cached<Java::IsPhoneAvailable>();
}

float CKTDeviceUtils::GetDiskSpace() {
    return Java::GetDiskSpace();
}

float CKTDeviceUtils::GetCurrentBettery() {
    return Java::GetCurrentBettery();
}

std::string CKTDeviceUtils::GetCurrentDateAndTime() {
    return Java::GetCurrentDateAndTime();
}

bool CKTDeviceUtils::IsJailBroken() {
    return cached<Java::IsJailBroken>();
}

std::string CKTDeviceUtils::GetDeviceID() {
    return cached<Java::GetDeviceID>();
}

void CKTDeviceUtils::Vibrate() {
    Java::Vibrate();
}

std::string CKTDeviceUtils::GetMACAddress() {
    return Java::GetMACAddress();
}

std::string CKTDeviceUtils::GetPackageName() {
    return Java::GetPackageName();
}

void CKTDeviceUtils::OpenUrl(const std::string& url) {
    if (url.empty())
        KT_LOG(Debug, "Empty URL");
    else
        Java::OpenUrl(url);
}

std::string CKTDeviceUtils::GetMACID() {
    return without(':', GetMACAddress());
}

std::string CKTDeviceUtils::GetSHA1MacAddress() {
    return digestOf<Poco::SHA1Engine>(GetMACAddress());
}

std::string CKTDeviceUtils::GetMD5MacAddress() {
    return digestOf<Poco::MD5Engine>(GetMACAddress());
}

int CKTDeviceUtils::GetSystemVersionAsAnInteger() {
    return leadingInteger(without('.', GetOSVersion()));
}

std::string CKTDeviceUtils::GetDirectory(eKTDeviceUtilDirType type, eKTDeviceUtilExternalDirType externalType) {
    if (type == CacheDir)
        return Java::GetCacheDirectory();
    if (type == DocumentsDir)
        return Java::GetDocumentDirectory();
    if (type == ExternalDir && externalType != NoExternalDir)
        return Java::GetExternalDirectory(externalType);
    return {};
}

void CKTDeviceUtils::SetUserAgentAppCode(const std::string& code) {
    _userAgentAppCode = code;
}

std::string CKTDeviceUtils::GetUserAgent() {
    if (_userAgentAppCode.empty())
        return {};
    return fmt::format("{}/{}(Google {}; Android {})", _userAgentAppCode, GetAppVersion(), GetDeviceModel(),
                       GetOSVersion());
}

bool CKTDeviceUtils::IsFileExisted(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

bool CKTDeviceUtils::IsAssetExisted(const std::string& path) {
    const std::filesystem::path asset(path);
    return asset.has_filename() && Java::IsResourceExisted(asset.filename(), asset.parent_path());
}

bool CKTDeviceUtils::GetOpenUDID(std::string& id) {
    return Java::IsOpenUDIDInited() && take(Java::GetOpenUDID(), id);
}

bool CKTDeviceUtils::GetAndroidID(std::string& id) {
    return take(Java::GetAndroidID(), id);
}

void CKTDeviceUtils::CreateAlertView(const std::string& title, const std::string& message, const std::string& button1,
                                     const std::string& button2, const std::string& button3,
                                     IKTDeviceUtilsHandler* handler) {
    Java::CreateAlertView(title, message, button1, button2, button3, CKTDeviceUtilsJava2Cpp::AddHandler(handler));
}

} // namespace KTFramework
