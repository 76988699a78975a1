#pragma once

#include <span>

// Keeps a sum of sounds below full scale. It turns the whole mix down at once when a sample would go over, and back up
// slowly, so that many sounds at once are heard a little quieter instead of breaking up. What stays below its ceiling
// passes untouched.
class Limiter {
public:
    // A little below full scale, since a speaker's own filters can still overshoot it.
    static constexpr float kCeiling = 0.89f;
    // Slow enough that the turning back up is not heard as a pumping of the music.
    static constexpr float kReleaseSeconds = 0.25f;

    explicit Limiter(int sampleRate, int channels);

    // Interleaved frames, with 1 as full scale.
    void Apply(std::span<float> samples);

private:
    int mChannels;
    float mDecay;
    // How far the mix is turned down, and not its gain: just below 1 a float is too coarse to take the small steps of
    // the turning back up, and the gain would stay a hair below 1 for good.
    float mReduction = 0;
};
