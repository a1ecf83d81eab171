package com.merrowdale;

import com.merrowdale.host.App;
import com.merrowdale.host.Dialog;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;

/** Hands share texts to the desktop's own programs. */
public final class CommunicationController {
    private CommunicationController() {}

    public static void SendEmail(String subject, String body) {
        share("mailto:?subject=" + encode(subject) + "&body=", body);
    }

    public static void SendSms(String text) { share("sms:?body=", text); }

    /** Opens the address with the text at its end; when nothing takes it, the player may still copy the text. */
    static void share(String address, String text) {
        if (!App.desktop().open(address + encode(text))) {
            String message = "Nothing on this computer sends such a message, but you can copy it from here.";
            App.dialogs().show(Dialog.of(App.NAME, message, "OK").withTextField(text), answer -> {});
        }
    }

    private static String encode(String text) {
        // Mail programs take "+" for itself.
        return URLEncoder.encode(text, StandardCharsets.UTF_8).replace("+", "%20");
    }
}
