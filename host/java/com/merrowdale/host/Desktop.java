package com.merrowdale.host;

/** The desktop's handlers for web, mail and other addresses. */
public interface Desktop {
    /** Returns at once; false when the address could not be handed over. */
    boolean open(String address);
}
