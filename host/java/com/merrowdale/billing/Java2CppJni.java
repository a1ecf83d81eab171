package com.merrowdale.billing;

/** Answers for the game. The store's come on the billing thread, the alert's on the GL thread. */
public final class Java2CppJni {
    private Java2CppJni() {}

    static native void onListProductFinished(int code, String[] productIds, String[] details);

    static native void onPurchaseFinished(int code, String data, String signature);

    static native void onListPurchasedFinished(int code, String[] data, String[] signatures);

    static native void onConsumeFinished(int code, String data);

    public static native void onAlertFinished(int buttonIndex);

    static native int test(int value);
}
