#pragma once

#include "Generic/src/IKTDeviceUtils.h"

namespace KTFramework {

/// Asks the Java side. An answer that cannot change is asked for once in the process, and kept even when it failed.
class CKTDeviceUtils final : public IKTDeviceUtils {
public:
    std::string GetDeviceModel() override;
    std::string GetOSVersion() override;
    std::string GetAppVersion() override;
    int GetNetworkStatus() override;
    int GetDeviceOrientation() override { return 0; }
    bool IsSMSAvailable() override;
    bool IsEmailAvailable() override;
    bool IsCameraAvailable() override;
    bool IsPhoneAvailable() override;
    float GetDiskSpace() override;
    float GetCurrentBettery() override;
    std::string GetCurrentDateAndTime() override;
    bool IsJailBroken() override;
    std::string GetDeviceID() override;
    std::string GetDeviceName() override { return "Android Device"; }
    void Vibrate() override;
    void OpenUrl(const std::string& url) override;
    std::string GetMACAddress() override;
    std::string GetMACID() override;
    std::string GetSHA1MacAddress() override;
    std::string GetMD5MacAddress() override;
    std::string GetSecureUDID() override { return {}; }
    int GetSystemVersionAsAnInteger() override;
    std::string GetAdvertisingIdentifier() override { return {}; }
    std::string GetDirectory(eKTDeviceUtilDirType type, eKTDeviceUtilExternalDirType externalType) override;
    void SetUserAgentAppCode(const std::string& code) override;
    std::string GetUserAgent() override;
    std::string GetPackageName() override;
    bool IsFileExisted(const std::string& path) override;
    bool IsAssetExisted(const std::string& path) override;
    bool GetOpenUDID(std::string& id) override;
    bool GetAndroidID(std::string& id) override;
    void CreateAlertView(const std::string& title, const std::string& message, const std::string& button1,
                         const std::string& button2, const std::string& button3,
                         IKTDeviceUtilsHandler* handler) override;

private:
    std::string _userAgentAppCode;
};

} // namespace KTFramework
