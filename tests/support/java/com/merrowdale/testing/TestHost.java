package com.merrowdale.testing;

import com.merrowdale.host.App;
import java.nio.file.Path;
import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;

/** Takes the place of the desktop application in tests. */
public final class TestHost {
    private static final List<String> OPENED = new CopyOnWriteArrayList<>();
    private static final List<String> UNCAUGHT = new CopyOnWriteArrayList<>();

    static {
        System.loadLibrary("test_program");
        Thread.setDefaultUncaughtExceptionHandler((thread, error) -> {
            error.printStackTrace();
            UNCAUGHT.add(error.toString());
        });
    }

    private TestHost() {}

    static void install(String dataFolder, String resourceFolder) {
        OPENED.clear();
        UNCAUGHT.clear();
        App.install(Path.of(dataFolder), Path.of(resourceFolder), new ScriptedDialogs(), OPENED::add);
    }

    static String[] openedAddresses() { return OPENED.toArray(new String[0]); }

    static String[] uncaughtExceptions() { return UNCAUGHT.toArray(new String[0]); }
}
