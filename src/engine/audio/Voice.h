#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/OggDecoder.h"

#include <atomic>
#include <memory>
#include <span>

// One playing of a clip on the open device, heard for as long as this object lives. The clip is decoded on the
// mixer's thread as it is needed, so a long tune costs no frame any time. The mixer's own music player does that too,
// but for one track only, and a cross-fade needs two.
class Voice {
public:
    Voice(std::shared_ptr<const AudioClip> clip, float delay, float volume, bool isLooping);
    ~Voice();

    void SetVolume(float volume);
    void SetLooping(bool isLooping) { mIsLooping = isLooping; }

private:
    static constexpr int kNoChannel = -1;

    void Fill(std::span<std::int16_t> samples);

    std::shared_ptr<const AudioClip> mClip;
    std::atomic<bool> mIsLooping;
    int mChannel = kNoChannel;

    // These belong to the mixer's thread.
    OggDecoder mDecoder;
    std::size_t mDelaySamples;
};
