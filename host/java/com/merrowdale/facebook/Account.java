package com.merrowdale.facebook;

import com.merrowdale.host.App;
import com.merrowdale.host.StateFile;
import com.merrowdale.host.Tokens;
import java.math.BigInteger;
import java.util.HexFormat;
import java.util.Optional;

/** A pretend Facebook account. Each name has its own, made at its first login and kept in the player's folder. */
record Account(String name) {
    private static final String DEFAULT_NAME = "Robin Merrow";
    private static final String SESSION = "session";
    private static final String LAST_NAME = "lastName";
    private static final long FIRST_ID = 100_000_000_000_000L;
    private static final int ID_BYTES = 5;
    private static final int TOKEN_BYTES = 16;

    static Optional<Account> loggedIn() {
        return Optional.ofNullable(state().get(SESSION, null)).map(Account::new);
    }

    static String suggestedName() {
        return state().get(LAST_NAME, DEFAULT_NAME);
    }

    static Account logIn(String typedName) {
        String name = typedName.isBlank() ? suggestedName() : typedName.strip();
        state().update(values -> {
            values.setProperty(SESSION, name);
            values.setProperty(LAST_NAME, name);
        });
        return new Account(name);
    }

    static void logOut() {
        state().remove(SESSION);
    }

    String token() {
        String seed = state().getOrMake("account." + name, () -> Tokens.randomHex(TOKEN_BYTES));
        return "pretend-" + HexFormat.of().formatHex(Tokens.sha256(seed), 0, TOKEN_BYTES);
    }

    /** Follows from the token, which is how the local server checks a login. */
    String id() {
        return Long.toString(FIRST_ID + new BigInteger(1, Tokens.sha256(token()), 0, ID_BYTES).longValue());
    }

    private static StateFile state() {
        return App.state("facebook");
    }
}
