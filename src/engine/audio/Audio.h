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
    static void Close();
    static bool IsOpen();

    // From 0 to 1, on top of each source's own volume.
    static float MasterVolume();
    static void SetMasterVolume(float volume);
};

// Keeps the sound device open for as long as it lives.
class AudioDevice {
public:
    AudioDevice() { Audio::Open(); }
    ~AudioDevice() { Audio::Close(); }
    AudioDevice(const AudioDevice&) = delete;
};
