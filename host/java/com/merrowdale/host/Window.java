package com.merrowdale.host;

/** The game's one window and its OpenGL ES 2.0 context. Only for the GL thread. */
final class Window {
    /** Positions and sizes are in pixels of the surface, from its top left corner. */
    interface Listener {
        void pressed(float x, float y);
        void moved(float x, float y);
        void released(float x, float y);
        void typed(String text);
        /** An editing key, numbered as the engine numbers them. */
        void keyPressed(int key);
        void resized(int width, int height);
        void visibilityChanged(boolean visible);
        void closeRequested();
    }

    private Window() {}

    /** Gives what went wrong, or an empty text. */
    static native String open(String title, String iconFile, int width, int height);
    /** Width and height. */
    static native int[] surfaceSize();
    /** Left, top, width and height on the desktop. */
    static native int[] bounds();
    /** Sleeps until there are events or the time is up, and reports all that there are. */
    static native void awaitEvents(Listener listener, int milliseconds);
    static native void swap();
    static native void hide();
    static native void close();
}
