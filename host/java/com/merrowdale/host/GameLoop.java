package com.merrowdale.host;

import com.merrowdale.GCMJni;
import java.util.concurrent.TimeUnit;
import java.util.function.BooleanSupplier;

/** Draws frames at the game's pace, and turns the window's events into what a phone would send. */
final class GameLoop implements Window.Listener {
    private static final long FRAME_NANOSECONDS = TimeUnit.SECONDS.toNanos(1) / 30;
    private static final int BACKGROUND_WAIT_MILLISECONDS = 250;

    private final BooleanSupplier dialogIsOpen;
    private volatile boolean closing;
    private boolean visible = true;
    private boolean touching;
    private float touchX;
    private float touchY;

    GameLoop(BooleanSupplier dialogIsOpen) { this.dialogIsOpen = dialogIsOpen; }

    void run() {
        long due = System.nanoTime();
        while (!closing) {
            long wait = visible ? TimeUnit.NANOSECONDS.toMillis(due - System.nanoTime()) : BACKGROUND_WAIT_MILLISECONDS;
            Window.awaitEvents(this, (int)Math.max(wait, 0));
            if (!visible || wait > 0)
                continue;
            GlThread.runPosted();
            if (Renderer.nativeRender())
                Window.swap();
            // Frames that were missed are not caught up with.
            due = Math.max(due + FRAME_NANOSECONDS, System.nanoTime());
        }
    }

    /** Safe from any thread. */
    @Override
    public void closeRequested() {
        closing = true;
    }

    @Override
    public void pressed(float x, float y) {
        cancelTouch();
        if (dialogIsOpen.getAsBoolean())
            return;
        touching = true;
        touchX = x;
        touchY = y;
        Renderer.nativeTouchBegan(x, y);
    }

    @Override
    public void moved(float x, float y) {
        if (!touching)
            return;
        touchX = x;
        touchY = y;
        Renderer.nativeTouchMoved(x, y);
    }

    @Override
    public void released(float x, float y) {
        if (touching)
            Renderer.nativeTouchEnded(x, y);
        touching = false;
    }

    @Override
    public void typed(String text) {
        if (!dialogIsOpen.getAsBoolean())
            Renderer.nativeInsertText(text);
    }

    @Override
    public void keyPressed(int key) {
        if (!dialogIsOpen.getAsBoolean())
            Renderer.nativePressKey(key);
    }

    @Override
    public void resized(int width, int height) {
        Renderer.nativeResize(width, height);
    }

    @Override
    public void visibilityChanged(boolean nowVisible) {
        if (visible == nowVisible)
            return;
        visible = nowVisible;
        cancelTouch();
        if (visible) {
            Renderer.nativeOnResume();
            GCMJni.resumed();
        } else {
            Renderer.nativeOnPause();
        }
    }

    private void cancelTouch() {
        if (touching)
            Renderer.nativeTouchCancelled(touchX, touchY);
        touching = false;
    }
}
