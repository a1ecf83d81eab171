package com.merrowdale.facebook;

import com.merrowdale.host.App;
import com.merrowdale.host.StateFile;
import com.merrowdale.host.Tables;
import com.merrowdale.host.Tokens;
import java.time.LocalDate;
import java.time.ZoneOffset;
import java.util.List;
import java.util.Properties;
import java.util.function.Consumer;

/** The requests that friends have sent to one account, kept until the game has fetched them. */
final class Inbox {
    static final int GIFT = 1;
    static final int ASK = 2;

    record Request(String id, Friend sender, int itemId, int type) {}

    private static final List<String> DAILY_POST = List.of("gift", "gift", "ask", "ticket");
    private static final int ANSWERS_TO_AN_ASK = 3;
    private static final String REQUEST = "request.";
    private static final String LAST_POST = "lastPost";

    private final StateFile state;
    private final List<Friend> friends = Friend.all();

    Inbox(Account account) { state = App.state("facebook-" + account.id()); }

    /** A few of those asked send the item; each friend does so once a day. */
    void askFor(int itemId, List<Friend> asked) {
        state.update(values -> {
            int answers = 0;
            for (Friend friend : asked) {
                if (answers < ANSWERS_TO_AN_ASK && firstTimeToday(values, "answered." + friend.id())) {
                    add(values, friend, itemId, GIFT);
                    ++answers;
                }
            }
        });
    }

    /** A request is forgotten only after the receiver has had it. */
    void fetch(Consumer<Request> receiver) {
        if (!today().equals(state.get(LAST_POST, "")))
            state.update(this::addDailyPost);
        for (String key : state.keys()) {
            if (!key.startsWith(REQUEST))
                continue;
            String id = key.substring(REQUEST.length());
            String[] fields = state.get(key, "").split(",");
            for (Friend sender : friends) {
                if (sender.id().equals(fields[0]))
                    receiver.accept(new Request(id, sender, Integer.parseInt(fields[1]), Integer.parseInt(fields[2])));
            }
            state.remove(key);
        }
    }

    private void addDailyPost(Properties values) {
        values.setProperty(LAST_POST, today());
        List<String[]> table = Tables.read("friend_requests.tsv");
        for (String kind : DAILY_POST) {
            String[] row = inTurn(values, kind, table.stream().filter(each -> each[0].equals(kind)).toList());
            add(values, inTurn(values, "sender", friends), Integer.parseInt(row[1]), kind.equals("ask") ? ASK : GIFT);
        }
    }

    private static <T> T inTurn(Properties values, String name, List<T> choices) {
        int turn = Integer.parseInt(values.getProperty("turn." + name, "0")) % choices.size();
        values.setProperty("turn." + name, Integer.toString(turn + 1));
        return choices.get(turn);
    }

    private static void add(Properties values, Friend sender, int itemId, int type) {
        values.setProperty(REQUEST + Tokens.randomHex(8), sender.id() + "," + itemId + "," + type);
    }

    private static boolean firstTimeToday(Properties values, String key) {
        return !today().equals(values.setProperty(key, today()));
    }

    private static String today() { return LocalDate.now(ZoneOffset.UTC).toString(); }
}
