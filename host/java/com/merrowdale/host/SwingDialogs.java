package com.merrowdale.host;

import java.awt.AWTError;
import java.awt.EventQueue;
import java.awt.HeadlessException;
import java.awt.Rectangle;
import java.util.ArrayDeque;
import java.util.List;
import java.util.Queue;
import java.util.function.Consumer;

/** Shows dialogs over the game's window, one at a time. Its state belongs to the GL thread. */
final class SwingDialogs implements Dialogs {
    private record Question(Dialog dialog, Consumer<Dialog.Answer> answered) {}

    private final Queue<Question> questions = new ArrayDeque<>();

    @Override
    public void show(Dialog dialog, Consumer<Dialog.Answer> answered) {
        GlThread.post(() -> {
            questions.add(new Question(dialog, answered));
            if (questions.size() == 1)
                showOldest();
        });
    }

    boolean isOpen() { return !questions.isEmpty(); }

    private void showOldest() {
        Dialog dialog = questions.element().dialog();
        int[] game = Window.bounds();
        Consumer<Dialog.Answer> answered = answer -> GlThread.post(() -> finish(answer));
        Runnable show =
            () -> new DialogWindow(dialog, answered).showOver(new Rectangle(game[0], game[1], game[2], game[3]));
        Runnable decline = () -> answered.accept(new Dialog.Answer(0, List.of(), dialog.text()));
        tryOr(() -> EventQueue.invokeLater(() -> tryOr(show, decline)), decline);
    }

    /** On a desktop where Swing does not work the game must still get its answer. */
    private static void tryOr(Runnable action, Runnable otherwise) {
        try {
            action.run();
        } catch (HeadlessException | AWTError | LinkageError error) {
            System.err.println("A dialog cannot be shown: " + error);
            otherwise.run();
        }
    }

    private void finish(Dialog.Answer answer) {
        Question question = questions.remove();
        if (isOpen())
            showOldest();
        question.answered().accept(answer);
    }
}
