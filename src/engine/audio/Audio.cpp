#include "engine/audio/Audio.h"

#include "engine/audio/MixBus.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MixerVolume.h"
#include "engine/core/errors/Log.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>

namespace {

// 23 ms: a click still feels immediate, and a busy machine does not crackle.
constexpr int kBufferFrames = 1024;
constexpr int kNoFormatChanges = 0;

bool sIsOpen = false;
bool sIsDue = false;
float sMasterVolume = 1;

void IgnoreComplaint(const char*, int, const char*, int, const char*, ...) {}

// Where SDL stands on ALSA, a missing sound card would fill the terminal with lines that say less than our one.
void HushAlsa() {
    using SetHandler = int (*)(decltype(&IgnoreComplaint));
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<SetHandler>(setHandler)(IgnoreComplaint);
}

bool WarnOfSilence() {
    Log::Warning("No sound device, so the game is silent: {}", SDL_GetError());
    return false;
}

} // namespace

bool Audio::Open() {
    sIsDue = false;
    if (sIsOpen)
        return true;
    // The mixer brings the sound libraries, which must be there to be hushed.
    const Mixer* const mixer = Mixer::Get();
    HushAlsa();
    if (!mixer || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return WarnOfSilence();
    if (mixer->openAudioDevice(kSampleRate, AUDIO_S16LSB, kChannels, kBufferFrames, nullptr, kNoFormatChanges) != 0) {
        WarnOfSilence();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    sIsOpen = true;
    SetMasterVolume(sMasterVolume);
    return true;
}

void Audio::OpenSoon() {
    sIsDue = !sIsOpen;
}

void Audio::OpenIfDue() {
    if (sIsDue)
        Open();
}

void Audio::Close() {
    sIsDue = false;
    if (!sIsOpen)
        return;
    Mixer::Get()->closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sIsOpen = false;
}

bool Audio::IsOpen() {
    OpenIfDue();
    return sIsOpen;
}

void Audio::SetPaused(bool isPaused) {
    MixBus::SetPaused(isPaused);
}

float Audio::MasterVolume() {
    return sMasterVolume;
}

void Audio::SetMasterVolume(float volume) {
    sMasterVolume = std::clamp(volume, 0.0f, 1.0f);
    if (IsOpen())
        Mixer::Get()->masterVolume(MixerVolume(sMasterVolume));
}
