package com.merrowdale.host;

import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;

/** Work that must run on the thread that draws the game. */
public final class GlThread {
    private static final Queue<Runnable> QUEUE = new ConcurrentLinkedQueue<>();

    private GlThread() {}

    /** Runs the task before the next frame; never at once, even from the GL thread itself. */
    public static void post(Runnable task) { QUEUE.add(task); }

    public static boolean hasPosted() { return !QUEUE.isEmpty(); }

    /** Called by the GL thread once a frame. What these tasks post waits for the next. */
    public static void runPosted() {
        for (int left = QUEUE.size(); left > 0; --left)
            Tasks.runGuarded(QUEUE.remove());
    }
}
