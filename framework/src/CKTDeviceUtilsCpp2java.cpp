#include "src/CKTDeviceUtilsCpp2java.h"

#include "engine/platform/Jni.h"
#include "src/KTJniHelper.h"

namespace KTFramework {
namespace {

/// Every function below has the name of the Java method that it calls. The class is the one in the framework's own
/// VM, taken from the cache when it is there.
template <class Result = void, class... Args>
engine::jni::Outcome<Result> java(const char* method, const Args&... args) {
    constexpr auto name = CKTDeviceUtilsCpp2java::javaClass;
    const engine::jni::Resolved device({CCJniHelper::getJavaVM(), name, nullptr, KTJniHelper::GetJClass(name)});
    auto outcome = device.tryCall<Result>(method, args...);
    KTJniHelper::DetachJVMThread();
    return outcome;
}

} // namespace

std::string CKTDeviceUtilsCpp2java::GetDeviceModel() {
    return java<std::string>(__func__).value_or("null");
}

std::string CKTDeviceUtilsCpp2java::GetDeviceName() {
    return java<std::string>(__func__).value_or("null");
}

std::string CKTDeviceUtilsCpp2java::GetOSVersion() {
    return java<std::string>(__func__).value_or("null");
}

std::string CKTDeviceUtilsCpp2java::GetAppVersion() {
    return java<std::string>(__func__).value_or("null");
}

std::string CKTDeviceUtilsCpp2java::GetCurrentDateAndTime() {
    return java<std::string>(__func__).value_or("null");
}

std::string CKTDeviceUtilsCpp2java::GetDeviceID() {
    return java<std::string>(__func__).value_or("null");
}

std::string CKTDeviceUtilsCpp2java::GetMACAddress() {
    return java<std::string>(__func__).value_or("null");
}

std::string CKTDeviceUtilsCpp2java::GetCacheDirectory() {
    return java<std::string>(__func__).value_or("");
}

std::string CKTDeviceUtilsCpp2java::GetDocumentDirectory() {
    return java<std::string>(__func__).value_or("");
}

std::string CKTDeviceUtilsCpp2java::GetPackageName() {
    return java<std::string>(__func__).value_or("");
}

int CKTDeviceUtilsCpp2java::GetNetworkStatus() {
    return java<int>(__func__).value_or(0);
}

int CKTDeviceUtilsCpp2java::GetDeviceOrientation() {
    return java<int>(__func__).value_or(0);
}

float CKTDeviceUtilsCpp2java::GetDiskSpace() {
    return java<float>(__func__).value_or(0);
}

float CKTDeviceUtilsCpp2java::GetCurrentBettery() {
    return java<float>(__func__).value_or(0);
}

bool CKTDeviceUtilsCpp2java::IsSMSAvailable() {
    return java<bool>(__func__).value_or(false);
}

bool CKTDeviceUtilsCpp2java::IsEmailAvailable() {
    return java<bool>(__func__).value_or(false);
}

bool CKTDeviceUtilsCpp2java::IsCameraAvailable() {
    return java<bool>(__func__).value_or(false);
}

bool CKTDeviceUtilsCpp2java::IsPhoneAvailable() {
    return java<bool>(__func__).value_or(false);
}

bool CKTDeviceUtilsCpp2java::IsJailBroken() {
    return java<bool>(__func__).value_or(false);
}

bool CKTDeviceUtilsCpp2java::IsOpenUDIDInited() {
    return java<bool>(__func__).value_or(false);
}

std::optional<std::string> CKTDeviceUtilsCpp2java::GetOpenUDID() {
    return java<std::string>(__func__);
}

std::optional<std::string> CKTDeviceUtilsCpp2java::GetAndroidID() {
    return java<std::string>(__func__);
}

std::string CKTDeviceUtilsCpp2java::GetExternalDirectory(int type) {
    return java<std::string>(__func__, type).value_or("");
}

bool CKTDeviceUtilsCpp2java::IsResourceExisted(const std::string& fileName, const std::string& folder) {
    return java<bool>(__func__, fileName, folder).value_or(false);
}

void CKTDeviceUtilsCpp2java::Vibrate() {
    java(__func__);
}

void CKTDeviceUtilsCpp2java::OpenUrl(const std::string& url) {
    java(__func__, url);
}

void CKTDeviceUtilsCpp2java::CreateAlertView(const std::string& title, const std::string& message,
                                             const std::string& button1, const std::string& button2,
                                             const std::string& button3, int token) {
    java(__func__, title, message, button1, button2, button3, token);
}

} // namespace KTFramework
