package com.merrowdale.facebook;

import com.merrowdale.host.App;
import com.merrowdale.host.Dialog;
import com.merrowdale.host.GlThread;
import com.merrowdale.host.Journal;
import java.util.List;
import java.util.function.Consumer;
import java.util.function.Predicate;

/** A pretend Facebook. Whatever goes wrong, every question is answered: later, and on the GL thread. */
public final class SocialMediaHelper {
    private static final String TITLE = "Pretend Facebook";
    private static final Journal TIMELINE = new Journal("facebook");

    private SocialMediaHelper() {}

    public static void fbLogin() { serve(SocialMediaHelper::logIn, FBJava2CppJni::fbLoginFailed); }

    public static void fbLogout() { Account.logOut(); }

    public static void fbProfile() { serveAccount(SocialMediaHelper::reportProfile, FBJava2CppJni::sendGiftFailed); }

    public static void fbFriends() {
        serveAccount(account -> reportFriends(Friend.all()), () -> reportFriends(List.of()));
    }

    public static void fbGetAppRequests() {
        serveAccount(SocialMediaHelper::reportRequests, FBJava2CppJni::fbDidGetAppRequests);
    }

    public static void fbSendAppRequest(String title, String message, int playerId, int itemId, int type) {
        offerRequest(title, message, itemId, type, friend -> true);
    }

    public static void fbSendAppRequest(String title, String message, int playerId, int itemId, int type,
                                        String recipient) {
        offerRequest(title, message, itemId, type, friend -> friend.id().equals(recipient));
    }

    public static void fbSendAppRequest(String title, String message, int playerId, String recipients, int itemId,
                                        int type) {
        offerRequest(title, message, itemId, type, friend -> List.of(recipients.split(",")).contains(friend.id()));
    }

    public static void fbNewsFeed(String message, String picture, String caption, String description, String headline,
                                  String link) {
        String preview = headline + "\n\n" + description + "\n\nSay something about this:";
        App.dialogs().show(Dialog.of(TITLE, preview, "Cancel", "Post").withTextField(message), answer -> {
            if (answer.button() != 0)
                TIMELINE.add("post", answer.text(), headline, description, caption, picture, link);
        });
    }

    private static void logIn() {
        Account.loggedIn().ifPresentOrElse(SocialMediaHelper::reportLogin, SocialMediaHelper::askToLogIn);
    }

    private static void askToLogIn() {
        String message = "Nothing here reaches the real Facebook. Every name has an account of its own.\n\nLog in as:";
        Dialog dialog = Dialog.of(TITLE, message, "Cancel", "Log In").withTextField(Account.suggestedName());
        confirm(dialog, answer -> reportLogin(Account.logIn(answer.text())), FBJava2CppJni::fbLoginFailed);
    }

    private static void reportLogin(Account account) { FBJava2CppJni.fbLoginCompleted(account.token()); }

    private static void reportProfile(Account account) {
        FBJava2CppJni.fbProfileCompleted(account.id(), account.name());
    }

    private static void reportRequests(Account account) {
        new Inbox(account).fetch(request -> {
            Friend sender = request.sender();
            FBJava2CppJni.fbGiftNotificationForGetAppRequests(request.id(), sender.playerId(), request.itemId(),
                                                              request.type(), sender.id(), sender.name(), account.id());
        });
        FBJava2CppJni.fbDidGetAppRequests();
    }

    private static void reportFriends(List<Friend> friends) {
        FBJava2CppJni.fbFriendListCompleted(friends.stream().map(Friend::id).toArray(String[] ::new),
                                            friends.stream().map(Friend::name).toArray(String[] ::new));
    }

    private static void offerRequest(String title, String message, int itemId, int type, Predicate<Friend> offered) {
        serveAccount(account -> {
            List<Friend> friends = Friend.all().stream().filter(offered).toList();
            List<String> names = friends.stream().map(Friend::name).toList();
            Dialog dialog = Dialog.of(TITLE, title + "\n\n" + message, "Cancel", "Send").pickingAnyOf(names);
            confirm(dialog, answer -> {
                List<Friend> picked = answer.picked().stream().map(friends::get).toList();
                send(account, picked, itemId, type);
            }, FBJava2CppJni::sendGiftFailed);
        }, FBJava2CppJni::sendGiftFailed);
    }

    private static void send(Account account, List<Friend> recipients, int itemId, int type) {
        if (recipients.isEmpty()) {
            FBJava2CppJni.sendGiftFailed();
            return;
        }
        if (type == Inbox.ASK)
            new Inbox(account).askFor(itemId, recipients);
        TIMELINE.add(type == Inbox.ASK ? "ask" : "gift", itemId, recipients.stream().map(Friend::name).toList());
        FBJava2CppJni.sendGiftCompleted();
    }

    private static void confirm(Dialog dialog, Consumer<Dialog.Answer> confirmed, Runnable reportFailure) {
        App.dialogs().show(dialog, answer -> {
            if (answer.button() == 0)
                reportFailure.run();
            else
                attempt(() -> confirmed.accept(answer), reportFailure);
        });
    }

    private static void serveAccount(Consumer<Account> work, Runnable reportFailure) {
        serve(() -> Account.loggedIn().ifPresentOrElse(work, reportFailure), reportFailure);
    }

    private static void serve(Runnable work, Runnable reportFailure) {
        GlThread.post(() -> attempt(work, reportFailure));
    }

    private static void attempt(Runnable work, Runnable reportFailure) {
        try {
            work.run();
        } catch (RuntimeException error) {
            System.err.println("The pretend Facebook failed: " + error);
            reportFailure.run();
        }
    }
}
