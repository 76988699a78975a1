#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/OggDecoder.h"

#include <atomic>
#include <memory>
#include <span>

// One playing of a clip on the open device, heard for as long as this object lives. The clip is decoded on the
// mixer's thread as it is needed, so a long tune costs no frame any time.
class Voice {
public:
    Voice(std::shared_ptr<const AudioClip> clip, float delay, float volume, bool isLooping);
    ~Voice();
    Voice(const Voice&) = delete;

    void SetVolume(float volume) { mVolume = volume; }
    void SetLooping(bool isLooping) { mIsLooping = isLooping; }

    // On the mixer's thread: adds the voice's next samples, at its volume, to the sum, with 1 as full scale. The
    // scratch space is as long as the sum.
    void AddTo(std::span<float> sum, std::span<std::int16_t> scratch);

private:
    std::size_t Fill(std::span<std::int16_t> samples);

    std::shared_ptr<const AudioClip> mClip;
    std::atomic<bool> mIsLooping;
    std::atomic<float> mVolume;

    // These belong to the mixer's thread.
    OggDecoder mDecoder;
    std::size_t mDelaySamples;
};
