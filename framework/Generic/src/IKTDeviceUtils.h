#pragma once

#include <string>

namespace KTFramework {

/// Receives an alert's answer, on any thread.
class IKTDeviceUtilsHandler {
public:
    virtual void OnAlertViewEvent(int buttonIndex) = 0;

protected:
    /// Withdraws from the alerts that are still open. When answers come on another thread than the one that destroys
    /// the handler, its own destructor must do that first, with `CKTDeviceUtilsJava2Cpp::RemoveHandler`.
    virtual ~IKTDeviceUtilsHandler();
};

/// Questions about the device, and its native alerts.
class IKTDeviceUtils {
public:
    enum eKTDeviceUtilDirType : int { CacheDir = 0, DocumentsDir = 1, ExternalDir = 2 };
    /// The Java side knows the kinds.
    enum eKTDeviceUtilExternalDirType : int { NoExternalDir = 0 };

    virtual ~IKTDeviceUtils() = default;

    [[nodiscard]] virtual std::string GetDeviceModel() = 0;
    [[nodiscard]] virtual std::string GetOSVersion() = 0;
    [[nodiscard]] virtual std::string GetAppVersion() = 0;
    [[nodiscard]] virtual int GetNetworkStatus() = 0;
    [[nodiscard]] virtual int GetDeviceOrientation() = 0;
    [[nodiscard]] virtual bool IsSMSAvailable() = 0;
    [[nodiscard]] virtual bool IsEmailAvailable() = 0;
    [[nodiscard]] virtual bool IsCameraAvailable() = 0;
    [[nodiscard]] virtual bool IsPhoneAvailable() = 0;
    [[nodiscard]] virtual float GetDiskSpace() = 0;
    [[nodiscard]] virtual float GetCurrentBettery() = 0;
    [[nodiscard]] virtual std::string GetCurrentDateAndTime() = 0;
    [[nodiscard]] virtual bool IsJailBroken() = 0;
    [[nodiscard]] virtual std::string GetDeviceID() = 0;
    [[nodiscard]] virtual std::string GetDeviceName() = 0;
    virtual void Vibrate() = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    [[nodiscard]] virtual std::string GetMACAddress() = 0;
    /// The MAC address without its colons.
    [[nodiscard]] virtual std::string GetMACID() = 0;
    [[nodiscard]] virtual std::string GetSHA1MacAddress() = 0;
    [[nodiscard]] virtual std::string GetMD5MacAddress() = 0;
    [[nodiscard]] virtual std::string GetSecureUDID() = 0;
    /// "4.0.3" is 403.
    [[nodiscard]] virtual int GetSystemVersionAsAnInteger() = 0;
    [[nodiscard]] virtual std::string GetAdvertisingIdentifier() = 0;
    [[nodiscard]] virtual std::string GetDirectory(eKTDeviceUtilDirType type,
                                                   eKTDeviceUtilExternalDirType externalType) = 0;
    virtual void SetUserAgentAppCode(const std::string& code) = 0;
    /// Empty until an application code is set.
    [[nodiscard]] virtual std::string GetUserAgent() = 0;
    [[nodiscard]] virtual std::string GetPackageName() = 0;
    [[nodiscard]] virtual bool IsFileExisted(const std::string& path) = 0;
    /// Among the resources packaged with the app.
    [[nodiscard]] virtual bool IsAssetExisted(const std::string& path) = 0;
    /// Both leave the text alone when they give false.
    virtual bool GetOpenUDID(std::string& id) = 0;
    virtual bool GetAndroidID(std::string& id) = 0;
    /// A button without a caption is left out. The handler may be null.
    virtual void CreateAlertView(const std::string& title, const std::string& message, const std::string& button1,
                                 const std::string& button2, const std::string& button3,
                                 IKTDeviceUtilsHandler* handler) = 0;
};

} // namespace KTFramework
