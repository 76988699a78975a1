#pragma once

// The benchmarks, and what they measure with. Each prints one line that starts with its name.

#include <functional>
#include <vector>

// Many small turning images, drawn by the engine and by bare OpenGL.
void BenchSprites();

// The mean time of a frame. Frames are numbered from 0, those that warm up included.
double MillisecondsPerFrame(int warmUpFrames, int frames, const std::function<void(int frame)>& runFrame);
double Median(std::vector<double> values);
