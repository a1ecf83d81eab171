package com.merrowdale.facebook;

/** Facebook's answers for the game. GL thread only. */
final class FBJava2CppJni {
    private FBJava2CppJni() {}

    static native void fbLoginCompleted(String accessToken);

    static native void fbLoginFailed();

    static native void fbProfileCompleted(String facebookId, String name);

    static native void sendGiftCompleted();

    /** Also how a failed profile request is reported. */
    static native void sendGiftFailed();

    static native void fbDidGetAppRequests();

    static native void fbFriendListCompleted(String[] friendIds, String[] friendNames);

    static native void fbGiftNotification(String requestId, int senderPlayerId, int itemId, int type, String senderId,
                                          String senderName);

    static native void fbGiftNotificationForGetAppRequests(String requestId, int senderPlayerId, int itemId, int type,
                                                           String senderId, String senderName, String recipientId);
}
