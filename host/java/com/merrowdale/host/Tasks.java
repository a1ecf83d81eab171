package com.merrowdale.host;

/** Keeps one failing task from ending the thread that runs it. */
final class Tasks {
    private Tasks() {}

    static void runGuarded(Runnable task) {
        try {
            task.run();
        } catch (RuntimeException | LinkageError error) {
            Thread thread = Thread.currentThread();
            thread.getUncaughtExceptionHandler().uncaughtException(thread, error);
        }
    }
}
