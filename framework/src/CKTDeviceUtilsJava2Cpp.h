#pragma once

namespace KTFramework {

class IKTDeviceUtilsHandler;

/// The handlers that wait for an alert's answer. Java is given a token for each, never an address.
class CKTDeviceUtilsJava2Cpp final {
public:
    CKTDeviceUtilsJava2Cpp() = delete;

    [[nodiscard]] static int AddHandler(IKTDeviceUtilsHandler* handler);
    /// Waits for an answer that another thread is giving the handler: once this returns, none is calling it, and none
    /// will.
    static void RemoveHandler(IKTDeviceUtilsHandler* handler);
    /// A token counts once; an unknown one is ignored.
    static void OnAlertViewEvent(int token, int buttonIndex);
};

} // namespace KTFramework
