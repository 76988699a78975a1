#pragma once

#include "engine/resources/Resources.h"

// A tune or an effect. It stays compressed in memory and is decoded while it plays.
class AudioClip {
public:
    static constexpr std::string_view kExtension = ".ogg";
    static std::shared_ptr<AudioClip> Load(const ResourceFile& file);

    // Fails when the bytes are not a clip.
    explicit AudioClip(std::string oggBytes);

    // In seconds.
    double Length() const { return mLength; }
    std::string_view Bytes() const { return mBytes; }

private:
    std::string mBytes;
    double mLength;
};
