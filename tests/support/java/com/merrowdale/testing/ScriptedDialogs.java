package com.merrowdale.testing;

import com.merrowdale.host.App;
import com.merrowdale.host.Dialog;
import com.merrowdale.host.Dialogs;
import com.merrowdale.host.GlThread;
import java.util.Arrays;
import java.util.List;
import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.function.Consumer;
import java.util.stream.IntStream;

/** Dialogs that wait, oldest first, for the test to read and answer them. */
final class ScriptedDialogs implements Dialogs {
    private record Open(Dialog dialog, Consumer<Dialog.Answer> answered) {}

    private final Queue<Open> open = new ConcurrentLinkedQueue<>();

    @Override
    public void show(Dialog dialog, Consumer<Dialog.Answer> answered) {
        open.add(new Open(dialog, answered));
    }

    static boolean isOpen() { return !waiting().isEmpty(); }

    static String title() { return oldest().title(); }

    static String message() { return oldest().message(); }

    static String[] buttons() { return oldest().buttons().toArray(new String[0]); }

    static String[] choices() { return oldest().choices().toArray(new String[0]); }

    static boolean answer(String caption, boolean picks, String[] choices, boolean types, String text) {
        if (!isOpen())
            return false;
        Dialog dialog = oldest();
        List<Integer> picked =
            picks ? Arrays.stream(choices).map(dialog.choices()::indexOf).toList()
                  : IntStream.range(0, dialog.choices().size()).filter(dialog::startsPicked).boxed().toList();
        var answer = new Dialog.Answer(dialog.buttons().indexOf(caption), picked, types ? text : dialog.text());
        if (answer.button() < 0 || picked.contains(-1))
            return false;
        Consumer<Dialog.Answer> answered = waiting().remove().answered();
        GlThread.post(() -> answered.accept(answer));
        return true;
    }

    private static Queue<Open> waiting() { return ((ScriptedDialogs)App.dialogs()).open; }

    private static Dialog oldest() { return waiting().element().dialog(); }
}
