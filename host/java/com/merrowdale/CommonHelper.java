package com.merrowdale;

import com.merrowdale.host.App;
import java.util.UUID;

/** What names this installation to the game server. */
public final class CommonHelper {
    private CommonHelper() {}

    public static String getUUID() { return App.state("device").getOrMake("uuid", () -> UUID.randomUUID().toString()); }

    /** The pretend store's. */
    public static String getCurrency() { return "USD"; }
}
