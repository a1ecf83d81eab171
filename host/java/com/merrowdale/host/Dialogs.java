package com.merrowdale.host;

import java.util.function.Consumer;

/** Shows dialogs over the game. */
public interface Dialogs {
    /** Returns at once, from any thread. The answer comes exactly once, on the GL thread. */
    void show(Dialog dialog, Consumer<Dialog.Answer> answered);
}
