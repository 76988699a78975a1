/*
 * Averages the time of a run of frames by the steady clock, and finds the middle one of a set of
 * values.
 */
#include "Benchmarks.h"

#include <algorithm>
#include <chrono>

double MillisecondsPerFrame(int warmUpFrames, int frames, const std::function<void(int frame)>& runFrame) {
    for (int frame = 0; frame < warmUpFrames; ++frame)
        runFrame(frame);
    const auto start = std::chrono::steady_clock::now();
    // The numbers go on from the warm-up: after 2 such frames, 5 timed ones are numbered 2 to 6.
    for (int frame = 0; frame < frames; ++frame)
        runFrame(warmUpFrames + frame);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    // An even count gives the upper of the two middle values, so index 2 of four. An empty list
    // throws.
    return values.at(values.size() / 2);
}
