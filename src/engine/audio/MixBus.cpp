#include "engine/audio/MixBus.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Voice.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <vector>

namespace {

constexpr int kNoChannel = -1;
constexpr int kAnyFreeChannel = -1;
constexpr int kForever = -1;
constexpr float kFullScale = 32768;

// The game's thread adds and takes off voices while the mixer's thread plays them.
std::mutex sMutex;
std::vector<Voice*> sVoices;
Limiter sLimiter(Audio::kSampleRate, Audio::kChannels);
std::atomic<bool> sIsPaused = false;
// Belongs to the game's thread, and to the mixer's once the device is closing.
int sChannel = kNoChannel;

// The channel plays silence without end, and an effect on it writes the mix over that.
void StartChannel() {
    alignas(std::int16_t) static std::array<Uint8, 4096> zeros{};
    static Mix_Chunk silence{0, zeros.data(), zeros.size(), MIX_MAX_VOLUME};

    const Mixer& mixer = *Mixer::Get();
    sChannel = mixer.playChannel(kAnyFreeChannel, &silence, kForever);
    if (sChannel == kNoChannel)
        return;
    const auto fill = [](int, void* samples, int bytes, void*) {
        MixBus::Mix({static_cast<std::int16_t*>(samples), bytes / sizeof(std::int16_t)});
    };
    // What was playing when the device closed is not heard again when it opens once more.
    const auto letGo = [](int, void*) {
        const std::scoped_lock lock(sMutex);
        sVoices.clear();
        sChannel = kNoChannel;
    };
    mixer.registerEffect(sChannel, fill, letGo, nullptr);
}

} // namespace

void MixBus::Add(Voice& voice) {
    // Outside the lock, since the device's mixer holds its own lock around our callbacks.
    if (sChannel == kNoChannel)
        StartChannel();
    const std::scoped_lock lock(sMutex);
    sVoices.push_back(&voice);
}

void MixBus::Remove(Voice& voice) {
    const std::scoped_lock lock(sMutex);
    std::erase(sVoices, &voice);
}

void MixBus::SetPaused(bool isPaused) {
    sIsPaused = isPaused;
}

void MixBus::Mix(std::span<std::int16_t> samples) {
    // Kept from one call to the next, and not in the thread's own storage: the leak checker's tracer stumbles over
    // objects with destructors there.
    static std::vector<float> sum;
    static std::vector<std::int16_t> voiceSamples;
    const std::scoped_lock lock(sMutex);
    sum.assign(samples.size(), 0);
    if (!sIsPaused) {
        voiceSamples.resize(samples.size());
        for (Voice* voice : sVoices)
            voice->AddTo(sum, voiceSamples);
    }
    sLimiter.Apply(sum);
    std::ranges::transform(sum, samples.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::clamp(std::lround(sample * kFullScale), -32768L, 32767L));
    });
}
