#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

Limiter::Limiter(int sampleRate, int channels)
    : mChannels(channels), mRecovery(1 - std::exp(-1 / (kReleaseSeconds * static_cast<float>(sampleRate)))) {}

void Limiter::Apply(std::span<float> samples) {
    for (std::size_t start = 0; start + mChannels <= samples.size(); start += mChannels) {
        const std::span<float> frame = samples.subspan(start, mChannels);
        float peak = 0;
        for (const float sample : frame)
            peak = std::max(peak, std::abs(sample));
        // Both sides together, so that a sound does not wander towards the quieter one.
        const float needed = peak > kCeiling ? kCeiling / peak : 1;
        mGain = std::min(needed, mGain + (1 - mGain) * mRecovery);
        if (mGain < 1)
            for (float& sample : frame)
                sample *= mGain;
    }
}
