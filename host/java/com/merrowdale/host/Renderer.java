package com.merrowdale.host;

/** The natives that drive the game. Only for the GL thread; positions are surface pixels from the top left. */
final class Renderer {
    private Renderer() {}

    /** Overrides one of the game's settings before the launch; false for an unknown name. */
    static native boolean nativeSetSetting(String name, String value);
    /** Hands this VM to the framework, which keeps its own. */
    static native void nativeStartFramework();
    /** Launches the game; called again, restores it in a new GL context. */
    static native void nativeInit(int width, int height);
    static native void nativeResize(int width, int height);
    /** False when there is no new picture to present. */
    static native boolean nativeRender();
    static native void nativeTouchBegan(float x, float y);
    static native void nativeTouchMoved(float x, float y);
    static native void nativeTouchEnded(float x, float y);
    static native void nativeTouchCancelled(float x, float y);
    static native void nativeInsertText(String text);
    static native void nativePressKey(int key);
    static native void nativeOnPause();
    static native void nativeOnResume();
    /** Gives up the requests in flight and ends the game's threads. */
    static native void nativeShutDown();

    /** Called by the engine, from any thread. */
    static void showMessageBox(String title, String text) {
        App.dialogs().show(Dialog.of(title, text, "OK"), answer -> {});
    }
}
