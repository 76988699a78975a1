#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/MixerVolume.h"
#include "engine/core/errors/Log.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <future>

namespace {

// 23 ms: a click still feels immediate, and a busy machine does not crackle.
constexpr int kBufferFrames = 1024;
constexpr int kNoFormatChanges = 0;

bool sIsOpen = false;
float sMasterVolume = 1;
// What the opening thread could not do, for the thread that waits for it to tell.
std::future<std::string> sOpening;

void IgnoreComplaint(const char*, int, const char*, int, const char*, ...) {}

// Where SDL stands on ALSA, a missing sound card would fill the terminal with lines that say less than our one.
void HushAlsa() {
    using SetHandler = int (*)(decltype(&IgnoreComplaint));
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<SetHandler>(setHandler)(IgnoreComplaint);
}

// Answers why there is no sound, or nothing. It logs nothing itself, as it may run on a thread of its own.
std::string OpenDevice() {
    // The mixer brings the sound libraries, which must be there to be hushed.
    const Mixer* const mixer = Mixer::Get();
    HushAlsa();
    if (!mixer || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return SDL_GetError();
    if (mixer->openAudioDevice(Audio::kSampleRate, AUDIO_S16LSB, Audio::kChannels, kBufferFrames, nullptr,
                               kNoFormatChanges) != 0) {
        std::string problem = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return problem;
    }
    mixer->masterVolume(MixerVolume(sMasterVolume));
    sIsOpen = true;
    return {};
}

bool Opened(const std::string& problem) {
    if (!problem.empty())
        Log::Warning("No sound device, so the game is silent: {}", problem);
    return problem.empty();
}

void FinishOpening() {
    if (sOpening.valid())
        Opened(sOpening.get());
}

} // namespace

bool Audio::Open() {
    FinishOpening();
    return sIsOpen || Opened(OpenDevice());
}

void Audio::BeginOpening() {
    FinishOpening();
    if (!sIsOpen)
        sOpening = std::async(std::launch::async, OpenDevice);
}

void Audio::Close() {
    FinishOpening();
    if (!sIsOpen)
        return;
    Mixer::Get()->closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sIsOpen = false;
}

bool Audio::IsOpen() {
    FinishOpening();
    return sIsOpen;
}

float Audio::MasterVolume() {
    return sMasterVolume;
}

void Audio::SetMasterVolume(float volume) {
    sMasterVolume = std::clamp(volume, 0.0f, 1.0f);
    if (IsOpen())
        Mixer::Get()->masterVolume(MixerVolume(sMasterVolume));
}
