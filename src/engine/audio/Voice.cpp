#include "engine/audio/Voice.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MixerVolume.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kAnyFreeChannel = -1;
constexpr int kForever = -1;
constexpr int kJustAsk = -1;

// A voice's channel plays silence without end, and an effect on the channel writes the clip over it.
int StartSilentChannel() {
    alignas(std::int16_t) static std::array<Uint8, 4096> zeros{};
    static Mix_Chunk silence{0, zeros.data(), zeros.size(), MIX_MAX_VOLUME};

    const Mixer& mixer = *Mixer::Get();
    const int channelCount = mixer.allocateChannels(kJustAsk);
    if (mixer.playing(kJustAsk) == channelCount)
        mixer.allocateChannels(2 * channelCount);
    return mixer.playChannel(kAnyFreeChannel, &silence, kForever);
}

} // namespace

Voice::Voice(std::shared_ptr<const AudioClip> clip, float delay, float volume, bool isLooping)
    : mClip(std::move(clip)), mIsLooping(isLooping), mDecoder(mClip->Bytes()),
      mDelaySamples(static_cast<std::size_t>(delay * Audio::kSampleRate) * Audio::kChannels) {
    mChannel = StartSilentChannel();
    if (mChannel == kNoChannel)
        return;
    SetVolume(volume);

    const auto fill = [](int, void* samples, int bytes, void* voice) {
        static_cast<Voice*>(voice)->Fill({static_cast<std::int16_t*>(samples), bytes / sizeof(std::int16_t)});
    };
    // The device may be closed while the voice is still there.
    const auto letGo = [](int, void* voice) { static_cast<Voice*>(voice)->mChannel = kNoChannel; };
    Mixer::Get()->registerEffect(mChannel, fill, letGo, this);
}

Voice::~Voice() {
    if (mChannel != kNoChannel)
        Mixer::Get()->haltChannel(mChannel);
}

void Voice::SetVolume(float volume) {
    if (mChannel != kNoChannel)
        Mixer::Get()->volume(mChannel, MixerVolume(volume));
}

void Voice::Fill(std::span<std::int16_t> samples) {
    const std::size_t waited = std::min(mDelaySamples, samples.size());
    mDelaySamples -= waited;
    samples = samples.subspan(waited);

    samples = samples.subspan(mDecoder.Read(samples));
    while (mIsLooping && !samples.empty()) {
        mDecoder.Rewind();
        const std::size_t count = mDecoder.Read(samples);
        if (count == 0)
            return;
        samples = samples.subspan(count);
    }
}
