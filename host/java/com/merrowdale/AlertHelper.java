package com.merrowdale;

import com.merrowdale.billing.Java2CppJni;
import com.merrowdale.host.App;
import com.merrowdale.host.Dialog;
import java.util.ArrayList;
import java.util.List;

/** The game's native alert. The dismiss button is index 0, and the others count from 1. */
public final class AlertHelper {
    private AlertHelper() {}

    public static void showAlert(String title, String message, String[] captions, String dismissCaption) {
        List<String> buttons = new ArrayList<>(List.of(captions));
        buttons.add(0, dismissCaption);
        App.dialogs().show(Dialog.of(title, message, buttons), answer -> Java2CppJni.onAlertFinished(answer.button()));
    }
}
