package com.merrowdale.host;

import java.nio.file.Path;
import java.util.LinkedHashMap;
import java.util.Map;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** The command line. */
final class Options {
    static final String USAGE = String.join(
        "\n",
        "usage: com.merrowdale.host.Main --data DIR --resources DIR [--server URL] [--size WxH] [--set NAME=VALUE]...",
        "  --data DIR        the player's folder", "  --resources DIR   the packaged resources",
        "  --server URL      the game and cross-promotion server",
        "  --size WxH        the window's size (default 1136x768)",
        "  --set NAME=VALUE  gameServer, crossPromotionServer, applicationKey, packageId or storeLink");

    private static final Pattern SIZE = Pattern.compile("([1-9]\\d{2,3})x([1-9]\\d{2,3})");
    private static final Pattern SERVER = Pattern.compile("(https?://[^/\\s]+\\S*?)/*");
    private static final Pattern SETTING = Pattern.compile("(\\w+)=(.*)");

    Path dataFolder;
    Path resourceFolder;
    int width = 1136;
    int height = 768;
    final Map<String, String> settings = new LinkedHashMap<>();

    /** @throws IllegalArgumentException saying what is wrong with the arguments */
    Options(String... arguments) {
        for (int i = 0; i < arguments.length; i += 2)
            take(arguments[i], i + 1 < arguments.length ? arguments[i + 1] : "");
        if (dataFolder == null || resourceFolder == null)
            throw new IllegalArgumentException("--data and --resources are needed");
        settings.put("dataFolder", dataFolder.toString());
        settings.put("resourceFolder", resourceFolder.toString());
    }

    private void take(String option, String value) {
        switch (option) {
        case "--data":
            dataFolder = folder(option, value);
            break;
        case "--resources":
            resourceFolder = folder(option, value);
            break;
        case "--server":
            String address = match(option, value, SERVER).group(1);
            settings.put("gameServer", address);
            settings.put("crossPromotionServer", address);
            break;
        case "--size":
            Matcher size = match(option, value, SIZE);
            width = Integer.parseInt(size.group(1));
            height = Integer.parseInt(size.group(2));
            break;
        case "--set":
            Matcher setting = match(option, value, SETTING);
            settings.put(setting.group(1), setting.group(2));
            break;
        default:
            throw new IllegalArgumentException("unknown option " + option);
        }
    }

    private static Path folder(String option, String value) {
        return Path.of(match(option, value, Pattern.compile(".+")).group()).toAbsolutePath().normalize();
    }

    private static Matcher match(String option, String value, Pattern form) {
        Matcher matcher = form.matcher(value);
        if (!matcher.matches())
            throw new IllegalArgumentException(option + " cannot be \"" + value + "\"");
        return matcher;
    }
}
