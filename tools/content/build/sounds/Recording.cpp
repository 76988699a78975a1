#include "content/build/sounds/Recording.h"

#include <algorithm>
#include <cmath>

namespace Content {

namespace {

// Levels are decibels below full scale. Music is measured as a whole and an effect by its loudest moment; together
// they leave room for several effects on top of the music.
constexpr float kMusicLevel = -18;
constexpr float kEffectLevel = -14;
// Just below where the game's limiter sets in, so that one sound alone is never turned down.
constexpr float kHighestPeak = -1.5;
constexpr float kSilence = -70;
constexpr float kHardlyHeard = -52;
constexpr double kMomentSeconds = 0.1;
constexpr double kFadeOutSeconds = 0.05;

float Amplitude(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * Recording::kSampleRate)) * Recording::kChannels;
}

// The root mean square of the loudest stretch of this many samples.
float LoudestStretch(std::span<const float> samples, std::size_t length) {
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= length)
            energy -= samples[i - length] * samples[i - length];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(length)));
}

} // namespace

bool Recording::IsSilent() const {
    return Peak() < Amplitude(kSilence);
}

void Recording::Mix(const Recording& other, double startSeconds) {
    const std::size_t start = SampleCount(startSeconds);
    mSamples.resize(std::max(mSamples.size(), start + other.mSamples.size()));
    for (std::size_t i = 0; i < other.mSamples.size(); ++i)
        mSamples[start + i] += other.mSamples[i];
}

void Recording::FinishAsLoop(double seconds) {
    const std::size_t length = SampleCount(seconds);
    for (std::size_t i = length; i < mSamples.size(); ++i)
        mSamples[i % length] += mSamples[i];
    mSamples.resize(length);
    Amplify(Amplitude(kMusicLevel + mLevel) / LoudestStretch(mSamples, length));
}

void Recording::FinishAsEffect() {
    Amplify(Amplitude(kEffectLevel + mLevel) / LoudestStretch(mSamples, SampleCount(kMomentSeconds)));
    TrimTail();
}

float Recording::Peak() const {
    float peak = 0;
    for (const float sample : mSamples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

void Recording::Amplify(float factor) {
    factor = std::min(factor, Amplitude(kHighestPeak) / Peak());
    for (float& sample : mSamples)
        sample *= factor;
}

void Recording::TrimTail() {
    const auto isHeard = [least = Amplitude(kHardlyHeard)](float sample) { return std::abs(sample) > least; };
    const std::size_t heard = mSamples.rend() - std::find_if(mSamples.rbegin(), mSamples.rend(), isHeard);
    const std::size_t fade = SampleCount(kFadeOutSeconds);
    mSamples.resize(heard - heard % kChannels + fade);
    for (std::size_t i = 0; i < fade; ++i)
        mSamples[mSamples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

} // namespace Content
