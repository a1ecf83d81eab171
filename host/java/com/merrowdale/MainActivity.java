package com.merrowdale;

import com.merrowdale.host.App;
import com.merrowdale.host.Dialog;

/** What the game asks of the activity around it. */
public final class MainActivity {
    private MainActivity() {}

    public static void showAppSponsorPopupAd() {
        String message = "Today's bingo is brought to you by the Merrowdale Tea Rooms: a scone for every full house!";
        App.dialogs().show(Dialog.of("Pretend Sponsor", message, "Close"), answer -> {});
    }
}
