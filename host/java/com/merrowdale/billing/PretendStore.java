package com.merrowdale.billing;

import com.merrowdale.host.App;
import com.merrowdale.host.StateFile;
import com.merrowdale.host.Tables;
import com.merrowdale.host.Tokens;
import java.util.Base64;
import java.util.List;
import java.util.Optional;
import java.util.UUID;

/** A store that charges nothing. Like a real one, it remembers each purchase until the game has consumed it. */
final class PretendStore {
    private static final String PACKAGE = "com.merrowdale.bingo";

    record Product(String id, String price, String title) {
        String details() {
            return "{\"productId\":%s,\"type\":\"inapp\",\"price\":%s,\"title\":%s}".formatted(quote(id), quote(price),
                                                                                               quote(title));
        }
    }

    private PretendStore() {}

    static List<Product> products() {
        return Tables.read("store.tsv").stream().map(row -> new Product(row[0], row[1], row[2])).toList();
    }

    static Optional<Product> find(String productId) {
        return products().stream().filter(product -> product.id().equals(productId)).findFirst();
    }

    /** Gives the purchase data, which is on disk by then. */
    static String sell(Product product, String payload) {
        String orderId = "PRETEND." + UUID.randomUUID();
        String data = "{\"orderId\":" + quote(orderId) + ",\"packageName\":" + quote(PACKAGE) +
                      ",\"productId\":" + quote(product.id()) + ",\"purchaseTime\":" + System.currentTimeMillis() +
                      ",\"purchaseState\":0,\"developerPayload\":" + quote(payload) +
                      ",\"purchaseToken\":" + quote(Tokens.randomHex(16)) + "}";
        purchases().put(orderId, data);
        return data;
    }

    static List<String> unconsumed() {
        StateFile purchases = purchases();
        return purchases.keys().stream().map(orderId -> purchases.get(orderId, "")).toList();
    }

    /** Consuming twice is no error: a login's check may get to a purchase just before the purchase itself does. */
    static void consume(String data) { purchases().update(orders -> orders.values().remove(data)); }

    static String signature(String data) { return Base64.getEncoder().encodeToString(Tokens.sha256(data)); }

    private static StateFile purchases() { return App.state("store"); }

    private static String quote(String text) {
        StringBuilder json = new StringBuilder("\"");
        for (char letter : text.toCharArray()) {
            if (letter < ' ' || letter == '"' || letter == '\\')
                json.append("\\u%04x".formatted((int)letter));
            else
                json.append(letter);
        }
        return json.append('"').toString();
    }
}
