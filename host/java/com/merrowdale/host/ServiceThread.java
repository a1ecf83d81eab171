package com.merrowdale.host;

import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.TimeUnit;

/** A Java thread of a service's own, such as billing or push. It runs its tasks in order. */
public final class ServiceThread {
    private static final Object LOCK = new Object();
    private static int unfinished;

    private final ExecutorService executor;

    public ServiceThread(String name) {
        executor = Executors.newSingleThreadExecutor(work -> {
            Thread thread = new Thread(work, name);
            thread.setDaemon(true);
            return thread;
        });
    }

    public void post(Runnable task) {
        count(1);
        executor.execute(() -> {
            try {
                Tasks.runGuarded(task);
            } finally {
                count(-1);
            }
        });
    }

    /** Waits until no service thread has anything left to do; false after the time-out. */
    public static boolean awaitIdle(int milliseconds) throws InterruptedException {
        long deadline = System.nanoTime() + TimeUnit.MILLISECONDS.toNanos(milliseconds);
        synchronized (LOCK) {
            while (unfinished > 0 && deadline - System.nanoTime() > 0)
                TimeUnit.NANOSECONDS.timedWait(LOCK, deadline - System.nanoTime());
            return unfinished == 0;
        }
    }

    private static void count(int change) {
        synchronized (LOCK) {
            unfinished += change;
            LOCK.notifyAll();
        }
    }
}
