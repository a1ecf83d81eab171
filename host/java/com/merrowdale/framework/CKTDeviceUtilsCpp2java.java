package com.merrowdale.framework;

import com.merrowdale.Utils;
import com.merrowdale.host.App;
import com.merrowdale.host.Dialog;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.time.LocalDateTime;
import java.time.format.DateTimeFormatter;
import java.util.List;
import java.util.stream.IntStream;

/** The device as the framework sees it: the same one that {@link Utils} shows the game, a mains-powered tablet. */
public final class CKTDeviceUtilsCpp2java {
    private static final String PACKAGE_NAME = "com.merrowdale.bingo";
    private static final int OFFLINE = 0;
    private static final int ONLINE = 1;
    private static final float BYTES_PER_MEGABYTE = 1024 * 1024;
    private static final DateTimeFormatter DATE_AND_TIME = DateTimeFormatter.ofPattern("yyyy-MM-dd HH:mm:ss");

    private CKTDeviceUtilsCpp2java() {}

    public static String GetDeviceModel() { return Utils.getDeviceModel(); }

    public static String GetDeviceName() { return Utils.getDeviceModel(); }

    public static String GetOSVersion() { return Utils.getSystemOSVersion(); }

    public static String GetAppVersion() { return Utils.getAppVersion(); }

    public static String GetPackageName() { return PACKAGE_NAME; }

    public static String GetDeviceID() { return Utils.getAndroidDeviceID_JNI(); }

    public static String GetAndroidID() { return Utils.getAndroidID_JNI(); }

    public static boolean IsOpenUDIDInited() { return true; }

    public static String GetOpenUDID() { return Utils.getOpenUDID_JNI(); }

    public static String GetMACAddress() { return Utils.getMacAddresss_JNI(); }

    public static int GetNetworkStatus() { return Utils.hasInternet() ? ONLINE : OFFLINE; }

    public static int GetDeviceOrientation() { return 0; }

    public static boolean IsSMSAvailable() { return false; }

    public static boolean IsEmailAvailable() { return true; }

    public static boolean IsCameraAvailable() { return false; }

    public static boolean IsPhoneAvailable() { return false; }

    public static boolean IsJailBroken() { return false; }

    /** Megabytes that are free for the player's folder. */
    public static float GetDiskSpace() { return App.dataFolder().toFile().getUsableSpace() / BYTES_PER_MEGABYTE; }

    /** From 0 to 1. */
    public static float GetCurrentBettery() { return 1; }

    public static String GetCurrentDateAndTime() { return LocalDateTime.now().format(DATE_AND_TIME); }

    public static void Vibrate() {
        // A desktop has nothing to shake.
    }

    public static void OpenUrl(String url) { Utils.openUrl(url); }

    public static String GetCacheDirectory() { return folder("cache"); }

    public static String GetDocumentDirectory() { return folder("files"); }

    public static String GetExternalDirectory(int type) { return folder("external/" + type); }

    public static boolean IsResourceExisted(String fileName, String folder) {
        Path resources = App.resourceFolder().toAbsolutePath().normalize();
        Path file = resources.resolve(folder).resolve(fileName).normalize();
        return file.startsWith(resources) && Files.isRegularFile(file);
    }

    /** A button without a caption is left out; the others keep their indexes, 0 to 2. */
    public static void CreateAlertView(String title, String message, String button1, String button2, String button3,
                                       int token) {
        boolean anyCaption = !(button1 + button2 + button3).isEmpty();
        List<String> captions = List.of(anyCaption ? button1 : "OK", button2, button3);
        List<Integer> shown =
            IntStream.range(0, captions.size()).filter(i -> !captions.get(i).isEmpty()).boxed().toList();
        App.dialogs().show(Dialog.of(title, message, shown.stream().map(captions::get).toList()),
                           answer -> CKTDeviceUtilsJava2Cpp.OnAlertViewEvent(token, shown.get(answer.button())));
    }

    /** Empty when it cannot be made. */
    private static String folder(String name) {
        try {
            return Files.createDirectories(App.dataFolder().resolve(name)).toString();
        } catch (IOException unavailable) {
            return "";
        }
    }
}
