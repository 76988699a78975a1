#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace {

// Less than half a step of the device's 16 bits for a sample below the ceiling, so that it changes nothing heard.
constexpr float kUnheardReduction = 1.0f / 65536;

} // namespace

Limiter::Limiter(int sampleRate, int channels)
    : mChannels(channels), mDecay(std::exp(-1 / (kReleaseSeconds * static_cast<float>(sampleRate)))) {}

void Limiter::Apply(std::span<float> samples) {
    for (std::size_t start = 0; start + mChannels <= samples.size(); start += mChannels) {
        const std::span<float> frame = samples.subspan(start, mChannels);
        float peak = 0;
        for (const float sample : frame)
            peak = std::max(peak, std::abs(sample));
        // Both sides together, so that a sound does not wander towards the quieter one.
        const float needed = peak > kCeiling ? 1 - kCeiling / peak : 0;
        mReduction = std::max(needed, mReduction * mDecay);
        if (mReduction < kUnheardReduction)
            mReduction = 0;
        else
            for (float& sample : frame)
                sample *= 1 - mReduction;
    }
}
