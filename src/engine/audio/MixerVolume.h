#pragma once

#include <SDL_mixer.h>

#include <cmath>

// Turns a volume from 0 to 1 into the mixer's steps. Private to this folder.
inline int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}
