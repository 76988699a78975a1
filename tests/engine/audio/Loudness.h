/*
 * Decodes a clip into one flat row of 16-bit samples and reduces such rows to a peak or a level
 * that tests can compare.
 */
#pragma once

// Measuring sound, for tests that cannot listen.

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/OggDecoder.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

using Samples = std::vector<std::int16_t>;

// Counts the samples of all channels, not frames.
constexpr std::size_t kSamplesPerSecond = Audio::kSampleRate * Audio::kChannels;

inline Samples Decode(const AudioClip& clip) {
    OggDecoder decoder(clip.Bytes());
    Samples samples(static_cast<std::size_t>(decoder.FrameCount()) * Audio::kChannels);
    decoder.Read(samples);
    return samples;
}

inline int Peak(std::span<const std::int16_t> samples) {
    int peak = 0;
    // Widened to int, so that the absolute value of -32768 fits.
    for (const int sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

// The root mean square, in decibels below full scale.
inline double Level(std::span<const std::int16_t> samples) {
    double energy = 0;
    for (const int sample : samples)
        energy += sample * sample;
    // Silence gives minus infinity, and an empty span gives NaN.
    return 20 * std::log10(std::sqrt(energy / static_cast<double>(samples.size())) / INT16_MAX);
}
