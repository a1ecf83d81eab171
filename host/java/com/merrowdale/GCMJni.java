package com.merrowdale;

import com.merrowdale.host.App;
import com.merrowdale.host.ServiceThread;
import com.merrowdale.host.StateFile;
import com.merrowdale.host.Tokens;

/** Push notifications. The desktop has no push service, so its registration id is made up once. */
public final class GCMJni {
    private static final String ID = "registrationId";
    private static final ServiceThread THREAD = new ServiceThread("push");

    private GCMJni() {}

    /** Once the game has launched. */
    public static void register() {
        THREAD.post(() -> {
            StateFile state = App.state("push");
            boolean first = state.get(ID, null) == null;
            String id = state.getOrMake(ID, () -> "pretend-" + Tokens.randomHex(16));
            if (first)
                Register(id);
            else
                SetNotificationId(id);
        });
    }

    /** Whenever the game comes back to the foreground, which may be on a new day. */
    public static void resumed() { THREAD.post(GCMJni::TrackLaunch); }

    public static void notificationOpened(int noticeId, int messageId, int rewardExpiry) {
        THREAD.post(() -> TrackNotification(noticeId, messageId, rewardExpiry));
    }

    private static native void Register(String registrationId);

    private static native void SetNotificationId(String registrationId);

    private static native void TrackNotification(int noticeId, int messageId, int rewardExpiry);

    private static native void TrackLaunch();
}
