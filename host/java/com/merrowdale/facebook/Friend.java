package com.merrowdale.facebook;

import com.merrowdale.host.Tables;
import java.util.List;

/** One of the house players who are everybody's friends. */
record Friend(int playerId, String id, String name) {
    static List<Friend> all() {
        return Tables.read("people.tsv")
            .stream()
            .filter(row -> !row[1].equals("-"))
            .map(row -> new Friend(Integer.parseInt(row[0]), row[1], row[2]))
            .toList();
    }
}
