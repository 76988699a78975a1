package com.pellworth;

import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.Queue;
import java.util.StringJoiner;

/** Keeps what the game asks of the host, and lets a test decide what the host does. */
public final class TestHost {
    private static final String NODE = "__zelkapplication__";

    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> answers = new HashMap<>();
    private static String failingMethod = "";

    /** A journey's adverts end by themselves: the reward comes before the hiding, after it, and never. */
    private static final Queue<String> advertEndings = new ArrayDeque<>(List.of(
            "callback_didShowAdWithTag callback_didCompleteAdWithTag callback_didHideAdWithTag",
            "callback_didShowAdWithTag callback_didHideAdWithTag callback_didCompleteAdWithTag",
            "callback_didShowAdWithTag callback_didHideAdWithTag"));

    /** From now on nothing happens unless the test says so. */
    public static void reset() {
        calls.clear();
        answers.clear();
        advertEndings.clear();
        failingMethod = "";
    }

    public static void answer(String method, String answer) { answers.put(method, answer); }

    public static void failIn(String method) { failingMethod = method; }

    /** The calls since the last time, such as {@code ShowBanner(true, 'Banner') HideBanner()}. */
    public static String takeCalls() {
        String taken = String.join(" ", calls);
        calls.clear();
        return taken;
    }

    /** Sends from a thread of its own, and returns once that has ended. */
    public static void send(String message, String argument) throws InterruptedException {
        Thread sender = new Thread(() -> GameMessages.send(NODE, message, argument));
        sender.start();
        sender.join();
    }

    /** Several threads at once, each of which sends its letter with a rising number. */
    public static void sendFromMany(String message, int threadCount, int count) {
        for (int index = 0; index < threadCount; ++index) {
            String letter = String.valueOf((char) ('a' + index));
            new Thread(() -> {
                for (int number = 0; number < count; ++number)
                    GameMessages.send(NODE, message, letter + number);
            }).start();
        }
    }

    /** The text as Java sees it, so that a fault on the way in cannot be undone by the same on the way out. */
    public static String codePoints(String text) { return Arrays.toString(text.codePoints().toArray()); }

    public static String butterfly() { return "a\u0000é花🦋\uD83E"; }

    public static void note(String method, Object... arguments) {
        if (method.equals(failingMethod))
            throw new IllegalStateException("out of order");
        StringJoiner call = new StringJoiner(", ", method + "(", ")");
        for (Object argument : arguments)
            call.add(argument instanceof String ? "'" + argument + "'" : String.valueOf(argument));
        calls.add(call.toString());
    }

    static String askText(String usualAnswer, String method, Object... arguments) {
        note(method, arguments);
        return answers.getOrDefault(method, usualAnswer);
    }

    static boolean askBoolean(String method, Object... arguments) {
        return Boolean.parseBoolean(askText("true", method, arguments));
    }

    static void playAdvert() throws InterruptedException {
        if (!advertEndings.isEmpty())
            for (String message : advertEndings.remove().split(" "))
                send(message, "");
    }
}
