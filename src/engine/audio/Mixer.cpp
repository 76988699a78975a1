#include "engine/audio/Mixer.h"

#include <dlfcn.h>

const Mixer* Mixer::Get() {
    static Mixer mixer;
    static const bool isLoaded = mixer.Load();
    return isLoaded ? &mixer : nullptr;
}

bool Mixer::Load() {
    // It stays loaded until the game ends.
    void* const library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_LAZY | RTLD_LOCAL);
    const auto find = [library]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(library, name));
        return function != nullptr;
    };
    const bool isWhole = library && find(openAudioDevice, "Mix_OpenAudioDevice") &&
                         find(closeAudio, "Mix_CloseAudio") && find(masterVolume, "Mix_MasterVolume") &&
                         find(allocateChannels, "Mix_AllocateChannels") && find(playing, "Mix_Playing") &&
                         find(playChannel, "Mix_PlayChannel") && find(registerEffect, "Mix_RegisterEffect") &&
                         find(haltChannel, "Mix_HaltChannel") && find(volume, "Mix_Volume");
    if (!isWhole)
        SDL_SetError("%s", dlerror());
    return isWhole;
}
