/*
 * Holds a clip's compressed bytes and opens them once with a decoder, which both checks the format
 * and gives the length.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Audio.h"
#include "engine/audio/OggDecoder.h"
#include "engine/core/errors/Failure.h"

std::shared_ptr<AudioClip> AudioClip::Load(const ResourceFile& file) {
    std::string bytes = file.ReadAll();
    try {
        return std::make_shared<AudioClip>(std::move(bytes));
    } catch (const Failure& failure) {
        throw Failure("{}: {}", file.location, failure.what());
    }
}

// The bytes must be moved in before the length is worked out, since the decoder reads the member.
AudioClip::AudioClip(std::string oggBytes)
    : mBytes(std::move(oggBytes)), mLength(static_cast<double>(OggDecoder(mBytes).FrameCount()) / Audio::kSampleRate) {}
