/*
 * Feeds one clip into the bus. From construction to destruction the voice is registered there, and
 * each AddTo first uses up the delay, then decodes and adds the scaled samples.
 */
#include "engine/audio/Voice.h"

#include "engine/audio/Audio.h"
#include "engine/audio/MixBus.h"

#include <algorithm>

namespace {

constexpr float kFullScale = 32768;

} // namespace

// The delay is cut to whole frames before it is multiplied by the channels, so left and right
// cannot swap: 0.5 seconds is 22050 frames, or 44100 samples.
Voice::Voice(std::shared_ptr<const AudioClip> clip, float delay, float volume, bool isLooping)
    : mClip(std::move(clip)), mIsLooping(isLooping), mVolume(volume), mDecoder(mClip->Bytes()),
      mDelaySamples(static_cast<std::size_t>(delay * Audio::kSampleRate) * Audio::kChannels) {
    // Comes last, since the mixer's thread may call AddTo as soon as the voice is added.
    MixBus::Add(*this);
}

Voice::~Voice() {
    MixBus::Remove(*this);
}

void Voice::AddTo(std::span<float> sum, std::span<std::int16_t> scratch) {
    const std::size_t waited = std::min(mDelaySamples, sum.size());
    mDelaySamples -= waited;
    sum = sum.subspan(waited);
    scratch = scratch.first(sum.size());

    const std::size_t count = Fill(scratch);
    const float gain = mVolume / kFullScale;
    for (std::size_t i = 0; i < count; ++i)
        sum[i] += static_cast<float>(scratch[i]) * gain;
}

// Answers how many samples it wrote.
std::size_t Voice::Fill(std::span<std::int16_t> samples) {
    std::size_t written = mDecoder.Read(samples);
    while (mIsLooping && written < samples.size()) {
        mDecoder.Rewind();
        const std::size_t count = mDecoder.Read(samples.subspan(written));
        // Nothing read straight after a rewind would repeat without end, with the bus's lock held.
        if (count == 0)
            break;
        written += count;
    }
    return written;
}
