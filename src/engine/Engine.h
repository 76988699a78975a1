#pragma once

// The engine's life and the order of its frame. There is one at a time; when it ends, everything that it ran ends too.
class Engine {
public:
    Engine();
    // Runs the quit calls and then destroys every node, since the game saves in both.
    ~Engine();
    Engine(const Engine&) = delete;

    // One frame that stands for so many seconds. Drawing needs a graphics context; everything else runs without one.
    void RunFrame(double seconds, bool shouldDraw = false);

    void SetFocus(bool hasFocus);
    void SetPaused(bool isPaused);

private:
    void RunFrameWork(double seconds, bool shouldDraw);
    void RunFixedSteps();

    double mFixedTime = 0;
    bool mHasFocus = true;
    bool mIsPaused = false;
    // Since the last frame began: the time of the next one then holds the pause.
    bool mWasPausedSinceFrame = false;
};

// Makes the engine's own behaviours known to blueprints.
void RegisterEngineBehaviours();
