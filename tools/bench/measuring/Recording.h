#pragma once

#include "engine/core/Math.h"

#include <filesystem>
#include <string>
#include <vector>

// What the real game cost, frame by frame, while it played one of the benchmark's playtest scripts. Recording begins at
// the script's `stats` line. A folder NAME.saves beside NAME.playtest holds the saves that the game starts with.
struct Recording {
    struct Frame {
        double milliseconds = 0;
        double processorMilliseconds = 0;
        int drawCalls = 0;
        long allocations = 0;
        // The scene that was being changed to behind the loading panel, and the panel that began to show.
        std::string loadingScene;
        std::string openedPanel;
    };

    std::vector<Frame> frames;
    // Of the three layers, drawn between the game's frames.
    double floorMilliseconds = 0;
    double floorProcessorMilliseconds = 0;
    long peakMegabytes = 0;

    // Below the benchmark's folder of scripts.
    static std::filesystem::path ScriptPath(const std::string& name);
    // Plays the script several times, each in a new process. A script always gives the same frames, so each counts with
    // its median time, which leaves out what other programs cost it. The floor is drawn at the window's size.
    static Recording Of(const std::filesystem::path& script, int rounds, IVec2 windowSize);
    // Plays it once with no floor, whose textures would count towards the memory.
    static Recording WithoutFloor(const std::filesystem::path& script);
};
