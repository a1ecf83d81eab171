package com.merrowdale.billing;

import com.merrowdale.billing.PretendStore.Product;
import com.merrowdale.host.App;
import com.merrowdale.host.Dialog;
import com.merrowdale.host.ServiceThread;
import java.util.List;

/** The billing bridge. Whatever goes wrong, every call gets exactly one report, on the billing thread. */
public final class Cpp2JavaJni {
    private static final int SUCCESS = 1;
    private static final int CANCELLED = -1;
    private static final int FAILED = -3;
    private static final String[] NONE = {};
    private static final Cpp2JavaJni INSTANCE = new Cpp2JavaJni();

    private final ServiceThread thread = new ServiceThread("billing");

    private Cpp2JavaJni() {}

    public static Object getCpp2JavaObject() { return INSTANCE; }

    public void listProduct(String[] productIds) {
        serve(() -> {
            List<String> asked = List.of(productIds);
            List<Product> known =
                PretendStore.products().stream().filter(product -> asked.contains(product.id())).toList();
            Java2CppJni.onListProductFinished(SUCCESS, known.stream().map(Product::id).toArray(String[] ::new),
                                              known.stream().map(Product::details).toArray(String[] ::new));
        }, () -> Java2CppJni.onListProductFinished(FAILED, NONE, NONE));
    }

    public void purchase(String productId, String payload) {
        serve(() -> offer(PretendStore.find(productId).orElseThrow(), payload), Cpp2JavaJni::failPurchase);
    }

    public void listPurchased() {
        serve(() -> {
            List<String> purchases = PretendStore.unconsumed();
            Java2CppJni.onListPurchasedFinished(
                SUCCESS, purchases.toArray(NONE),
                purchases.stream().map(PretendStore::signature).toArray(String[] ::new));
        }, () -> Java2CppJni.onListPurchasedFinished(FAILED, NONE, NONE));
    }

    public void consume(String data) {
        serve(() -> {
            PretendStore.consume(data);
            Java2CppJni.onConsumeFinished(SUCCESS, data);
        }, () -> Java2CppJni.onConsumeFinished(FAILED, data));
    }

    private void offer(Product product, String payload) {
        String question = "Buy " + product.title() + " for " + product.price() + "?";
        String notice = "This is a pretend store: no real money changes hands.";
        App.dialogs().show(Dialog.of("Pretend Store", question + "\n\n" + notice, "Cancel", "Buy"), answer -> {
            boolean confirmed = answer.button() != 0;
            serve(() -> finishPurchase(product, payload, confirmed), Cpp2JavaJni::failPurchase);
        });
    }

    private static void finishPurchase(Product product, String payload, boolean confirmed) {
        if (confirmed) {
            String data = PretendStore.sell(product, payload);
            Java2CppJni.onPurchaseFinished(SUCCESS, data, PretendStore.signature(data));
        } else {
            Java2CppJni.onPurchaseFinished(CANCELLED, "", "");
        }
    }

    private static void failPurchase() { Java2CppJni.onPurchaseFinished(FAILED, "", ""); }

    private void serve(Runnable work, Runnable reportFailure) {
        thread.post(() -> {
            try {
                work.run();
            } catch (RuntimeException error) {
                System.err.println("The pretend store failed: " + error);
                reportFailure.run();
            }
        });
    }
}
