#pragma once

#include "engine/platform/WindowEvents.h"

#include <chrono>
#include <functional>

class Engine;
class Window;

// Runs the engine in a player's window, in real time, until the game or the system asks it to quit.
class MainLoop {
public:
    // From here on the engine knows the window's size, and SIGINT, SIGTERM and SIGHUP only ask to quit (SIGHUP only
    // when the game was not started with it ignored).
    MainLoop(Window& window, Engine& engine);

    // Makes SIGINT, SIGTERM and SIGHUP only ask to quit even before there is a main loop, so that one that comes while
    // the game starts ends it in good order once the loop would begin. A SIGHUP that was ignored when the game started
    // stays ignored. Call it before anything slow.
    static void CatchQuitSignals();

    void Run();
    // Does that once the first frame has been shown, for what the player need not wait for, as the window's icon.
    void AfterFirstFrame(std::function<void()> work) { mAfterFirstFrame = std::move(work); }

private:
    using Clock = std::chrono::steady_clock;

    void RunFrame();
    void KeepToFrameRate();
    static Clock::duration FramePeriod();

    Window& mWindow;
    Engine& mEngine;
    WindowEvents mEvents;
    Clock::time_point mLastFrame;
    Clock::time_point mNextFrame;
    bool mHasShownFrame = false;
    std::function<void()> mAfterFirstFrame;
};
