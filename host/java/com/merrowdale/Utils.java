package com.merrowdale;

import com.merrowdale.host.App;
import com.merrowdale.host.Dialog;
import com.merrowdale.host.Tokens;
import java.io.IOException;
import java.net.NetworkInterface;
import java.net.SocketException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.util.Collections;
import java.util.List;

/** The device as the game sees it. Its identifiers are random and made once: nothing real is read. */
public final class Utils {
    private static volatile boolean flightMode;

    private Utils() {}

    /** Loopback counts, since that is where the local server is. */
    public static boolean hasInternet() {
        if (flightMode)
            return false;
        try {
            for (NetworkInterface network : Collections.list(NetworkInterface.getNetworkInterfaces())) {
                if (network.isUp())
                    return true;
            }
            return false;
        } catch (SocketException unknown) {
            // The request itself will tell.
            return true;
        }
    }

    public static void setFlightMode(boolean on) { flightMode = on; }

    public static void openUrl(String url) {
        if (!App.desktop().open(url))
            App.dialogs().show(
                Dialog.of(App.NAME, "Nothing on this computer opens this address.", "OK").withTextField(url),
                answer -> {});
    }

    public static boolean deployGameDBToData() { return deploy("bingo_game.db"); }

    public static boolean deployUserDBToData() { return deploy("bingo_user.db"); }

    public static String getAppVersion() { return App.version(); }

    public static String getSystemOSVersion() { return "4.4"; }

    public static String getDeviceModel() { return "Desktop"; }

    public static String getAdNetworkSource_JNI() { return "desktop"; }

    public static String getAndroidDeviceID_JNI() { return identifier("deviceId", 8); }

    public static String getAndroidID_JNI() { return identifier("androidId", 8); }

    /** As on a tablet, which has no telephone. */
    public static String getIMEI_JNI() { return ""; }

    public static String getOpenUDID_JNI() { return identifier("openUdid", 20); }

    /** From the range that is never given to real hardware. */
    public static String getMacAddresss_JNI() { return "02" + identifier("mac", 5).replaceAll("..", ":$0"); }

    private static String identifier(String name, int bytes) {
        return App.state("device").getOrMake(name, () -> Tokens.randomHex(bytes));
    }

    private static boolean deploy(String name) {
        Path folder = App.dataFolder().resolve("assets");
        Path fresh = folder.resolve(name + ".new");
        try {
            Files.createDirectories(folder);
            Files.write(fresh, Files.readAllBytes(App.resourceFolder().resolve(name)), StandardOpenOption.CREATE,
                        StandardOpenOption.TRUNCATE_EXISTING, StandardOpenOption.SYNC);
            // SQLite would replay what the old file left behind into the new one.
            for (String suffix : List.of("-journal", "-wal", "-shm"))
                Files.deleteIfExists(folder.resolve(name + suffix));
            Files.move(fresh, folder.resolve(name), StandardCopyOption.ATOMIC_MOVE);
            return true;
        } catch (IOException error) {
            System.err.println("Cannot deploy " + name + ": " + error);
            return false;
        }
    }
}
