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
    // Opens it once the main loop has shown a frame, since the mixer and a sound server are slow to start and nothing
    // is heard before the first scene after the splash. Whatever asks about the device before then opens it at once.
    static void OpenSoon();
    // The main loop's part of that, after each frame; it does nothing unless an opening is due.
    static void OpenIfDue();
    static void Close();
    static bool IsOpen();

    // While the game is paused, as when its window is minimised, nothing is heard, and every sound goes on from
    // where it was once the game is resumed.
    static void SetPaused(bool isPaused);

    // From 0 to 1, on top of each source's own volume.
    static float MasterVolume();
    static void SetMasterVolume(float volume);
};

// Keeps the sound device open for as long as it lives, from the first frame that the main loop shows.
class AudioDevice {
public:
    AudioDevice() { Audio::OpenSoon(); }
    ~AudioDevice() { Audio::Close(); }
    AudioDevice(const AudioDevice&) = delete;
};
