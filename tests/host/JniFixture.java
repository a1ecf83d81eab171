package com.merrowdale.testing;

import com.merrowdale.host.App;
import com.merrowdale.host.Dialog;
import com.merrowdale.host.ServiceThread;
import java.util.Arrays;
import java.util.List;

/** The Java end of the tests of the JNI helper and the host's shared classes. */
final class JniFixture {
    private JniFixture() {}

    static native int throwInCpp();

    static int callNative() { return throwInCpp(); }

    static String describe(boolean flag, int small, long big, float single, double exact, String text, String[] texts,
                           int[] numbers) {
        return flag + " " + small + " " + big + " " + single + " " + exact + " " + text.codePoints().count() + " " +
            Arrays.toString(texts) + Arrays.toString(numbers);
    }

    static String[] echo(String[] texts) { return texts; }

    static String[] oddTexts() { return new String[] {null, "a\uD83D"}; }

    static Object newBuilder() { return new StringBuilder("abc"); }

    static int fail() { throw new IllegalStateException("out of order"); }

    static int liveThreads() { return Thread.getAllStackTraces().size(); }

    static void askAndStore() {
        ServiceThread service = new ServiceThread("fixture");
        Dialog dialog = Dialog.of("Title", "Message", "No", "Yes").pickingAnyOf(List.of("a", "b")).withTextField("");
        App.dialogs().show(dialog, answer -> service.post(() -> {
            App.state("fixture").put("answer", answer.button() + " " + answer.picked() + " " + answer.text());
        }));
    }

    static String stored() { return App.state("fixture").get("answer", "none"); }
}
