#pragma once

#include <SDL_mixer.h>

// The calls of SDL's mixer that the engine uses. The library brings a score of decoders that the game never needs,
// and loading them would cost every start its time, so it is not linked but loaded when the sound device opens.
class Mixer {
public:
    // Null, with the loader's complaint in SDL's error, when the library cannot be loaded.
    static const Mixer* Get();

    decltype(&Mix_OpenAudioDevice) openAudioDevice;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_MasterVolume) masterVolume;
    decltype(&Mix_PlayChannel) playChannel;
    decltype(&Mix_RegisterEffect) registerEffect;

private:
    friend class SharedLibrary;

    bool Load();
};
