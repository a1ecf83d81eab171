package com.merrowdale.host;

import java.nio.file.Path;

/** What the bridge classes need of the running application. Set once, before the game starts. */
public final class App {
    public static final String NAME = "Merrowdale";
    private static final String VERSION = "1.0.0";

    private record Parts(Path dataFolder, Path resourceFolder, Dialogs dialogs, Desktop desktop) {}

    private static volatile Parts parts;

    private App() {}

    public static void install(Path dataFolder, Path resourceFolder, Dialogs dialogs, Desktop desktop) {
        parts = new Parts(dataFolder, resourceFolder, dialogs, desktop);
    }

    public static String version() { return VERSION; }

    /** The player's private folder. The game's writable folder is its "files". */
    public static Path dataFolder() { return parts.dataFolder(); }

    /** The packaged resources: holds "asset/HD" and "asset/SD". */
    public static Path resourceFolder() { return parts.resourceFolder(); }

    public static Dialogs dialogs() { return parts.dialogs(); }

    public static Desktop desktop() { return parts.desktop(); }

    /** The named state file in the player's folder. */
    public static StateFile state(String name) {
        return new StateFile(dataFolder().resolve("host").resolve(name + ".properties"));
    }
}
