#pragma once

// The benchmarks; see docs/speed.md. Each prints lines that start with its name and end in a ratio.

#include "bench/measuring/Measuring.h"

#include <string>

// For those that play the game.
struct PlayOptions {
    // Only the script of this name, when given.
    std::string only;
    int rounds = 3;
    IVec2 windowSize = kWindowSize;
    // Each frame of a scene is printed too, to find the slow ones.
    bool printsFrames = false;
};

// Many small turning images, drawn by the engine and by bare OpenGL, in that many turns of each side.
void BenchSprites(int rounds);
// How a frame's cost grows with the number of nodes, shown and hidden.
void BenchScaling();
// The real game from the start of its process to its first frame, against a bare window.
void BenchStart();
// The processor time that a minimised game uses.
void BenchMinimised();

// The frames of each scene in a busy moment, against three blended layers.
void BenchScenes(const PlayOptions& options);
// Each scene change and each opening of a panel on a tour of the game, against the same.
void BenchLoads(const PlayOptions& options);
// The peak memory of that tour, and of the hub left alone.
void BenchMemory();
// The allocations of screens that nobody touches.
void BenchStill();
