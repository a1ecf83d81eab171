/*
 * Lets C++ use the static methods of one Java class without touching JNI types: callers pass and
 * get standard strings, numbers and flags. The class keeps no state and cannot be instantiated.
 * The queries are marked so that an unused answer draws a warning, while the three actions at the
 * end return nothing.
 */
#pragma once

#include <optional>
#include <string>

namespace KTFramework {

/// The static methods of the Java class of this name. One that cannot be called gives its type's empty value.
class CKTDeviceUtilsCpp2java final {
public:
    // Written with slashes, as JNI's FindClass expects. KTJniHelper::Install caches the class
    // under this same text, so a lookup must spell it identically to find it there.
    static constexpr auto javaClass = "com/merrowdale/framework/CKTDeviceUtilsCpp2java";

    CKTDeviceUtilsCpp2java() = delete;

    /// These give the text "null" instead.
    [[nodiscard]] static std::string GetDeviceModel();
    [[nodiscard]] static std::string GetDeviceName();
    [[nodiscard]] static std::string GetOSVersion();
    [[nodiscard]] static std::string GetAppVersion();
    [[nodiscard]] static std::string GetCurrentDateAndTime();
    [[nodiscard]] static std::string GetDeviceID();
    [[nodiscard]] static std::string GetMACAddress();

    // An empty string, 0 or false from these may be a failed call or a real answer; the value
    // alone does not tell which.
    [[nodiscard]] static std::string GetCacheDirectory();
    [[nodiscard]] static std::string GetDocumentDirectory();
    [[nodiscard]] static std::string GetPackageName();
    [[nodiscard]] static int GetNetworkStatus();
    [[nodiscard]] static int GetDeviceOrientation();
    [[nodiscard]] static float GetDiskSpace();
    [[nodiscard]] static float GetCurrentBettery();
    [[nodiscard]] static bool IsSMSAvailable();
    [[nodiscard]] static bool IsEmailAvailable();
    [[nodiscard]] static bool IsCameraAvailable();
    [[nodiscard]] static bool IsPhoneAvailable();
    [[nodiscard]] static bool IsJailBroken();
    [[nodiscard]] static bool IsOpenUDIDInited();
    // An empty optional differs from an empty string, so test it before reading the text.
    [[nodiscard]] static std::optional<std::string> GetOpenUDID();
    [[nodiscard]] static std::optional<std::string> GetAndroidID();
    [[nodiscard]] static std::string GetExternalDirectory(int type);
    [[nodiscard]] static bool IsResourceExisted(const std::string& fileName, const std::string& folder);

    static void Vibrate();
    static void OpenUrl(const std::string& url);
    // The token should come from CKTDeviceUtilsJava2Cpp::AddHandler, called beforehand, so that
    // even an immediate answer finds its handler.
    static void CreateAlertView(const std::string& title, const std::string& message, const std::string& button1,
                                const std::string& button2, const std::string& button3, int token);
};

} // namespace KTFramework
