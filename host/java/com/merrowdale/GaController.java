package com.merrowdale;

import com.merrowdale.host.Journal;

/** Analytics go to a log in the player's folder and nowhere else. */
public final class GaController {
    private static final Journal LOG = new Journal("analytics");

    private GaController() {}

    public static void trackView(String name) { LOG.add("view", name); }

    public static void trackEvent(String category, String action, String label, int value) {
        LOG.add("event", category, action, label, value);
    }

    public static void trackTransaction(String transactionId, String productId, String productName, long priceInMicros,
                                        String category, int quantity) {
        LOG.add("transaction", transactionId, productId, productName, priceInMicros, category, quantity);
    }
}
