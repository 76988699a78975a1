/*
 * Times work by the steady clock and picks percentiles from the times.
 */
#include "bench/measuring/Measuring.h"

#include <algorithm>
#include <chrono>
#include <ctime>

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double MillisecondsPerFrame(int warmUpFrames, int frames, const std::function<void(int frame)>& runFrame,
                            const std::function<void()>& waitForLast) {
    const auto run = [&](int first, int count) {
        for (int frame = first; frame < first + count; ++frame)
            runFrame(frame);
        if (waitForLast)
            waitForLast();
    };
    // The warm-up also ends with the wait, or its unfinished drawing would be counted in the timed
    // frames.
    run(0, warmUpFrames);
    return MillisecondsOf([&] { run(warmUpFrames, frames); }) / frames;
}

double ProcessorMilliseconds() {
    return 1000.0 * std::clock() / CLOCKS_PER_SEC;
}

double Percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    // The rank is rounded up: of 10 values, 50 percent gives index (500 + 99) / 100 - 1 = 4, the
    // lower of the two middle ones. An empty list makes `at` throw.
    return values.at((values.size() * percent + 99) / 100 - 1);
}

double Median(std::vector<double> values) {
    return Percentile(std::move(values), 50);
}
