#pragma once

#include <string>

// The way back from the Java host: any of its threads may send a message to a node, and the main thread delivers it.
class JavaMessages {
public:
    // Fills in that class's `static native void send(String node, String message, String argument)`.
    static void ListenTo(const std::string& className);
    // Hands over what has come since the last call, in the order sent. What nobody answers is a warning.
    static void Deliver();
};
