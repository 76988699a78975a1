#pragma once

// What a listener would say of a stretch of sound, put in numbers, for a mix that nobody here can hear: how loud it
// seems, how near it comes to full scale, and how much of it a phone's small speaker can give back.

#include <cstdint>
#include <span>

namespace Loudness {

inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;

struct Measures {
    // Integrated loudness, K-weighted and gated, in LUFS. A sound shorter than one gating block counts as if silence
    // followed it up to the block's length; a silent one reads as -70, the gate.
    double loudness = 0;
    // The loudest 400 ms, in LUFS.
    double loudestMoment = 0;
    // The highest sample, in dB below full scale.
    double peak = 0;
    // How long, in seconds, some channel sits at full scale.
    double clippedSeconds = 0;
    // The share of the energy that lies above 1 kHz, from 0 to 1.
    double shareAbove1kHz = 0;
};

// Interleaved stereo of 16 bits at the game's rate.
Measures Measure(std::span<const std::int16_t> samples);

} // namespace Loudness
