#pragma once

#include <chrono>
#include <string>
#include <vector>

// What the frames since the last report have cost.
class FrameStats {
public:
    void AddFrame(std::chrono::duration<float, std::milli> time) { mMilliseconds.push_back(time.count()); }
    void AddDrawing(int drawCalls);

    // The line that `stats` prints; its draw calls are those of the busiest frame. Counting then begins anew.
    std::string TakeReport(int nodeCount);

private:
    std::vector<float> mMilliseconds;
    int mMostDrawCalls = 0;
};
