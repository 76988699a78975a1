#pragma once

// The sound device and the master volume. Until the device is opened, as in tests and scripted runs, the game is
// silent and otherwise the same: audio sources keep their own time.
class Audio {
public:
    // Clips are built in the one format that the device is opened with: interleaved stereo of 16 bits.
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    // Answers false, with one warning, when there is no device. Only what starts to play afterwards is heard.
    static bool Open();
    // Opens it on a thread of its own, as some sound servers are slow to answer. Whatever asks about the device next
    // waits until it has opened.
    static void BeginOpening();
    static void Close();
    static bool IsOpen();

    // From 0 to 1, on top of each source's own volume.
    static float MasterVolume();
    static void SetMasterVolume(float volume);
};

// Keeps the sound device open for as long as it lives. A start does not wait for it: nothing is heard before the
// first scene after the splash.
class AudioDevice {
public:
    AudioDevice() { Audio::BeginOpening(); }
    ~AudioDevice() { Audio::Close(); }
    AudioDevice(const AudioDevice&) = delete;
};
