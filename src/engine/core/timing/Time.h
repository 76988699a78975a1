#pragma once

#include <cstdint>

// The frame's two clocks, in seconds since the start. Both stand still within a frame.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;

    // Game time follows the time scale, and makes up only a part of a long stall.
    static double Now() { return sNow; }
    static float Delta() { return sDelta; }

    // Real time counts on whatever happens.
    static double Real() { return sReal; }
    static float RealDelta() { return sRealDelta; }

    // Real time less the stretches in which the game was paused, as when its window was minimised. Sounds stand still
    // while it is paused, so this is how far a sound has played.
    static double Awake() { return sAwake; }

    static float Scale() { return sScale; }
    static void SetScale(float scale) { sScale = scale; }

    static std::uint64_t Frame() { return sFrame; }

    // Forgives rounding, so that half a second is over after exactly thirty frames of a sixtieth.
    static bool HasReached(double clock, double due) { return clock >= due - kTolerance; }

    // A frame that follows a pause brings the pause as its time, which the awake clock leaves out.
    static void Advance(double realSeconds, bool followsPause = false);
    static void Reset();

private:
    static constexpr double kTolerance = 1e-5;

    static inline double sNow = 0;
    static inline double sReal = 0;
    static inline double sAwake = 0;
    static inline float sDelta = 0;
    static inline float sRealDelta = 0;
    static inline float sScale = 1;
    static inline std::uint64_t sFrame = 0;
};
