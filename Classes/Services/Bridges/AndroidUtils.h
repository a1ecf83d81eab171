/*
 * Holds the identity strings behind one shared instance, with static calls beside them that need
 * no instance. The fields are filled in the private constructor and have no setters, so a value
 * that changes on the device later is not seen until the next start of the process. The instance
 * is never destroyed, which keeps the references from the getters valid.
 */
#pragma once

#include <string>

/// The device's identity, read once from the Java side, and the few calls that are asked afresh each time.
class AndroidUtils final {
public:
    /// The first call reads the identity and stores the device UUID.
    static AndroidUtils* getSingleton();
    // False until the first getSingleton call has finished its reads.
    [[nodiscard]] static bool isInitialized();

    [[nodiscard]] static bool hasInternet();
    static void openUrl(const std::string& url);
    [[nodiscard]] static bool deployGameDBToData();
    [[nodiscard]] static bool deployUserDBToData();

    [[nodiscard]] const std::string& getUserAgent() const { return _userAgent; }
    [[nodiscard]] const std::string& getAppVersion() const { return _appVersion; }
    [[nodiscard]] const std::string& getSystemOSVersion() const { return _osVersion; }
    [[nodiscard]] const std::string& getDeviceModel() const { return _deviceModel; }
    // Returns by value because no field stands behind it: the name is the empty string on every
    // device.
    [[nodiscard]] std::string getDeviceName() const { return {}; }
    [[nodiscard]] const std::string& getAdNetwork() const { return _adNetwork; }
    [[nodiscard]] const std::string& getAndroidDeviceID() const { return _androidDeviceId; }
    [[nodiscard]] const std::string& getAndroidID() const { return _androidId; }
    [[nodiscard]] const std::string& getIMEI() const { return _imei; }
    [[nodiscard]] const std::string& getOpenUDID() const { return _openUdid; }
    [[nodiscard]] const std::string& getMacAddresss() const { return _macAddress; }
    [[nodiscard]] const std::string& getCurrency() const { return _currency; }

private:
    AndroidUtils();

    // Composed from the app version, device model and system version below, not read from Java.
    std::string _userAgent;
    std::string _appVersion;
    std::string _osVersion;
    std::string _deviceModel;
    std::string _adNetwork;
    std::string _androidDeviceId;
    std::string _androidId;
    std::string _imei;
    std::string _openUdid;
    std::string _macAddress;
    std::string _currency;
};
