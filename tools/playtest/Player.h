#pragma once

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Window.h"
#include "engine/render/pictures/Bitmap.h"
#include "engine/storage/FolderLock.h"
#include "playtest/ErrorWatch.h"
#include "playtest/FrameStats.h"
#include "playtest/Options.h"
#include "playtest/monkey/Tally.h"

#include <functional>

// How the script has asked the run to end.
enum class Ending { None, Quit, Kill };

// The running game as a script has it in hand. It starts the game in an unseen window and lets its time pass.
class Player {
public:
    static constexpr int kFramesPerSecond = 60;
    static long FramesIn(double seconds);

    // Called right around each frame, for whoever measures it.
    std::function<void()> beforeFrame = [] {};
    std::function<void(double milliseconds)> afterFrame = [](double) {};

    Player(const Options& options, ErrorWatch& errors);

    // No frame runs once the game has asked to quit.
    void RunFrame();
    void RunSeconds(double seconds);
    // Answers whether the condition came to hold within that much game time.
    bool RunUntil(const std::function<bool()>& condition, double seconds);

    // Draws the game as it stands. No time passes, so taking a picture does not change the run.
    Bitmap Picture();
    void SetFocus(bool hasFocus) { mEngine.SetFocus(hasFocus); }
    // Opens the sound device, which the driver otherwise leaves shut. From then on frames keep to real time, since the
    // device plays at its own pace and the mix is only heard right when the game keeps pace with it.
    void Listen();
    // As while the window is minimised: the engine is paused and runs no frame for that long.
    void Minimise(double seconds);
    void SetDrawsEveryFrame(bool draws) { mDrawsEveryFrame = draws; }
    // For going on as a player's game does: in real time, and heeding signals and the window.
    MainLoop DesktopLoop() { return {mWindow, mEngine}; }

    void End(Ending ending) { mEnding = ending; }
    Ending GetEnding() const { return mEnding; }

    ErrorWatch& Errors() { return mErrors; }
    FrameStats& Stats() { return mStats; }
    Tally& MonkeyTally() { return mMonkeyTally; }
    // For the driver's own choices, which must not use up the game's random numbers.
    RandomStream& Chance() { return mChance; }

private:
    FolderLock mLock;
    Window mWindow;
    Engine mEngine;
    ErrorWatch& mErrors;
    FrameStats mStats;
    Tally mMonkeyTally;
    RandomStream mChance;
    bool mDrawsEveryFrame;
    bool mIsListening = false;
    Ending mEnding = Ending::None;
};
