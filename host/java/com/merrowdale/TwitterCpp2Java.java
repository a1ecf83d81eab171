package com.merrowdale;

/** Opens Twitter's composer in the browser, where the player decides whether to post. */
public final class TwitterCpp2Java {
    private TwitterCpp2Java() {}

    public static void tweet(String text) {
        CommunicationController.share("https://twitter.com/intent/tweet?text=", text);
    }
}
