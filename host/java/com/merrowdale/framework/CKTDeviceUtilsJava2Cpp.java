package com.merrowdale.framework;

/** The framework's natives. */
final class CKTDeviceUtilsJava2Cpp {
    private CKTDeviceUtilsJava2Cpp() {}

    static native void OnAlertViewEvent(int token, int buttonIndex);
}
