/*
 * Keeps a playing as a start time on the awake clock, from which IsPlaying and Position are worked
 * out. A voice is made only when the device is open, and follows the same clip, delay, volume and
 * looping.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Voice.h"
#include "engine/core/timing/Time.h"

#include <algorithm>
#include <cmath>

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    Stop();
    mClip = std::move(clip);
}

// The start moves up to that of the present round: 7 seconds into a 3 second clip the position is
// 1, so 2 seconds are left once looping ends.
void AudioSource::SetLooping(bool isLooping) {
    // What has ended must not come back, and a loop that is let go plays its present round to the end.
    if (!IsPlaying())
        Stop();
    else if (Time::Awake() > *mStartTime)
        mStartTime = Time::Awake() - Position();

    // Set only now, because IsPlaying and Position above must still judge by the old setting.
    mIsLooping = isLooping;
    if (mVoice)
        mVoice->SetLooping(isLooping);
}

void AudioSource::SetVolume(float volume) {
    mVolume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMuted(bool isMuted) {
    mIsMuted = isMuted;
    ApplyVolume();
}

void AudioSource::Play(float delay) {
    // Comes before the checks, so even a call that starts nothing ends the present playing.
    Stop();
    if (!mClip || !IsRunning())
        return;
    delay = std::max(0.0f, delay);
    mStartTime = Time::Awake() + delay;
    if (Audio::IsOpen())
        mVoice = std::make_unique<Voice>(mClip, delay, HeardVolume(), mIsLooping);
}

void AudioSource::Stop() {
    mStartTime.reset();
    mVoice.reset();
}

bool AudioSource::IsPlaying() const {
    // A start time implies a clip: Play sets it only with one, and SetClip clears it before the
    // exchange.
    return mStartTime && (mIsLooping || !Time::HasReached(Time::Awake(), *mStartTime + mClip->Length()));
}

float AudioSource::Position() const {
    if (!IsPlaying() || Time::Awake() <= *mStartTime)
        return 0;
    return static_cast<float>(std::fmod(Time::Awake() - *mStartTime, mClip->Length()));
}

void AudioSource::ApplyVolume() {
    if (mVoice)
        mVoice->SetVolume(HeardVolume());
}
