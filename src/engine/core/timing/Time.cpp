/*
 * Moves the clocks on by one frame's real time, or sets them back to the start.
 */
#include "engine/core/timing/Time.h"

#include <algorithm>

namespace {

// At scale 1, a stall of two seconds moves game time on by a third of a second.
constexpr double kLongestGameStep = 1.0 / 3;

} // namespace

void Time::Advance(double realSeconds, bool followsPause) {
    const double step = std::min(realSeconds, kLongestGameStep) * sScale;
    sNow += step;
    sReal += realSeconds;
    if (!followsPause)
        sAwake += realSeconds;
    sDelta = static_cast<float>(step);
    sRealDelta = static_cast<float>(realSeconds);
    ++sFrame;
}

void Time::Reset() {
    sNow = sReal = sAwake = 0;
    sDelta = sRealDelta = 0;
    sScale = 1;
    sFrame = 0;
}
