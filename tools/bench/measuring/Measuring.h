#pragma once

// What all benchmarks measure with.

#include "engine/core/Math.h"

#include <functional>
#include <vector>

inline constexpr IVec2 kWindowSize{720, 1280};
inline constexpr double kFrameSeconds = 1.0 / 60;

double MillisecondsOf(const std::function<void()>& work);
// The mean time of a frame. Frames are numbered from 0, those that warm up included. Frames that leave the device
// drawing while the next is made give a way to wait for the last, which is timed with them.
double MillisecondsPerFrame(int warmUpFrames, int frames, const std::function<void(int frame)>& runFrame,
                            const std::function<void()>& waitForLast = {});
// Of all threads together, since the process began.
double ProcessorMilliseconds();
// How often this thread has used `new`.
long AllocationCount();

// The smallest value that this many in a hundred do not exceed.
double Percentile(std::vector<double> values, int percent);
double Median(std::vector<double> values);
