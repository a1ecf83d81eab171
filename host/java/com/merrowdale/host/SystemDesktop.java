package com.merrowdale.host;

import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.util.regex.Pattern;

/** Hands addresses to xdg-open. */
final class SystemDesktop implements Desktop {
    // Addresses come from servers too, and xdg-open would as readily open a local file or take an option.
    private static final Pattern ALLOWED = Pattern.compile("(?i)(https?|mailto|sms|market|fb|twitter):\\P{Cntrl}*");

    @Override
    public boolean open(String address) {
        if (!ALLOWED.matcher(address).matches())
            return false;
        try {
            new ProcessBuilder("xdg-open", address)
                .redirectOutput(Redirect.DISCARD)
                .redirectError(Redirect.DISCARD)
                .start()
                .getOutputStream()
                .close();
            return true;
        } catch (IOException error) {
            System.err.println("Cannot open " + address + ": " + error.getMessage());
            return false;
        }
    }
}
