#pragma once

#include "engine/scene/Behaviour.h"

#include <memory>
#include <optional>

class AudioClip;
class Voice;

// Plays one clip at a time. Whether it is playing, and where, follows the engine's awake time and not the device, so
// the game behaves the same with and without sound.
class AudioSource : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return mClip; }
    // Stops what is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);

    void SetLooping(bool isLooping);
    // From 0 to 1.
    float Volume() const { return mVolume; }
    void SetVolume(float volume);
    // A muted source plays on unheard.
    bool IsMuted() const { return mIsMuted; }
    void SetMuted(bool isMuted);

    // From the start, after a delay of awake time. Does nothing without a clip, or while the source is switched off.
    void Play(float delay = 0);
    void Stop();

    // Also true during the delay.
    bool IsPlaying() const;
    // Seconds into the clip; 0 during the delay and when nothing plays.
    float Position() const;

    void OnDisabled() override { Stop(); }

private:
    float HeardVolume() const { return mIsMuted ? 0 : mVolume; }
    void ApplyVolume();

    std::shared_ptr<AudioClip> mClip;
    float mVolume = 1;
    bool mIsLooping = false;
    bool mIsMuted = false;

    // The awake time at which the clip's start is heard.
    std::optional<double> mStartTime;
    std::unique_ptr<Voice> mVoice;
};
