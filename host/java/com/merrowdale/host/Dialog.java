package com.merrowdale.host;

import java.util.List;

/**
 * A question to the player. Button 0 is the one that declines, and closing the dialog presses it.
 *
 * @param choices a list to pick from, or an empty one
 * @param text what the text field starts with, or null for no text field
 */
public record Dialog(String title, String message, List<String> buttons, List<String> choices, boolean pickSeveral,
                     String text) {
    /** @param picked indexes into the choices */
    public record Answer(int button, List<Integer> picked, String text) {}

    public static Dialog of(String title, String message, String... buttons) {
        return of(title, message, List.of(buttons));
    }

    public static Dialog of(String title, String message, List<String> buttons) {
        return new Dialog(title, message, List.copyOf(buttons), List.of(), false, null);
    }

    public Dialog pickingOneOf(List<String> list) {
        return new Dialog(title, message, buttons, List.copyOf(list), false, text);
    }

    public Dialog pickingAnyOf(List<String> list) {
        return new Dialog(title, message, buttons, List.copyOf(list), true, text);
    }

    public Dialog withTextField(String initial) {
        return new Dialog(title, message, buttons, choices, pickSeveral, initial);
    }

    /** What is picked when the dialog opens: the first of a list of one, all of a list of several. */
    public boolean startsPicked(int choice) {
        return pickSeveral || choice == 0;
    }
}
