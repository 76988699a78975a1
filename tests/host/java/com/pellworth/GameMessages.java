package com.pellworth;

/** The host's way back into the game. */
public final class GameMessages {
    public static native void send(String node, String message, String argument);
}
