/*
 * Loads SDL's mixer at run time and binds the functions that the engine calls. A single missing
 * symbol fails the whole load, and the reason goes into SDL's error, which Audio puts in its
 * warning.
 */
#include "engine/audio/Mixer.h"

#include "engine/platform/SharedLibrary.h"

const Mixer* Mixer::Get() {
    return SharedLibrary::Loaded<Mixer>();
}

bool Mixer::Load() {
    const SharedLibrary library("libSDL2_mixer-2.0.so.0");
    const bool isWhole = library.Bind(openAudioDevice, "Mix_OpenAudioDevice") &&
                         library.Bind(closeAudio, "Mix_CloseAudio") && library.Bind(masterVolume, "Mix_MasterVolume") &&
                         library.Bind(playChannel, "Mix_PlayChannel") &&
                         library.Bind(registerEffect, "Mix_RegisterEffect");
    if (!isWhole)
        SDL_SetError("%s", SharedLibrary::Problem().c_str());
    return isWhole;
}
