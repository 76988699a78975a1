#pragma once

#include "bench/measuring/Recording.h"
#include "bench/measuring/ThreeLayers.h"

#include <optional>

class Player;

// Plays one script in this process, drawing every frame, and notes what each frame costs.
class Recorder {
public:
    enum class Floor { Drawn, None };

    Recorder(Floor floor, IVec2 windowSize) : mDrawsFloor(floor == Floor::Drawn), mWindowSize(windowSize) {}

    // A line that does not hold, or an error in the game's log, is a Failure.
    Recording Play(const std::filesystem::path& script);

private:
    void Begin(Player& player);
    void BeginFrame();
    void EndFrame(double milliseconds);
    void NotePanel(const std::string& name);
    void TimeFloor();

    bool mDrawsFloor;
    IVec2 mWindowSize;
    std::optional<ThreeLayers> mFloor;
    std::vector<double> mFloorTimes;
    std::vector<double> mFloorProcessorTimes;

    Recording mRecording;
    std::string mLoadingScene;
    std::string mOpenedPanel;
    double mProcessorAtStart = 0;
    long mAllocationsAtStart = 0;
};
