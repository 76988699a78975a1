#pragma once

#include "engine/audio/AudioSource.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace GameFramework {

// The game's one sound player: a track of music that cross-fades when it changes, any number of effects, and a stored
// mute switch for each of the two. It lives on a node that outlasts the scenes. Game code goes through SampleSound2D.
class Sound2D : public Behaviour {
public:
    // Fades run on real time. Asking for the track that is playing changes nothing, not even its volume.
    static void PlayBackground(const std::string& clipResName, float volume, float fadeInDuration,
                               float lastFadeoutDuration);
    static void StopBackground();

    // Answers the effect's id, which is forgotten in the frame after the effect has ended. Ids count up from 1. Of
    // several plays of one clip with one delay in one frame, only the first is heard.
    static int PlayEffect(const std::string& clipResName, bool isLoop, float delay, float volume);
    static int PlayEffect(const std::string& clipResName, float delay = 0);
    static void StopEffect(int id);
    static void StopAllEffect();

    static Ref<AudioSource> QueryEffect(int id);
    static bool IsEffectPlaying(int id);
    static float GetEffectTime(int id);

    static bool IsSoundEffectMute();
    static void SetSoundEffectMute(bool isMute);
    static bool IsBackgroundMute();
    static void SetBackgroundMute(bool isMute);

    void OnCreated() override;
    void Tick() override;
    void OnDestroyed() override;

private:
    static void FadeOutBackground(float duration);
    static Ref<AudioSource> IdleEffectSource();
    static bool IsStartedAlready(const std::string& clipResName, float delay);

    static inline Ref<Sound2D> _instance;

    static inline bool sFirstReadSoundEffectMute = true;
    static inline bool sIsSoundEffectMute = false;
    static inline bool sFirstReadBackgroundMute = true;
    static inline bool sIsBackgroundMute = false;

    static inline Ref<AudioSource> sAudioBackgroundSource;
    static inline std::string sLastClipResName;

    static inline std::map<int, Ref<AudioSource>> sAudioEffectSources;
    static inline std::vector<Ref<AudioSource>> sAudioEffectSourceBuffer;
    static inline int sAutomaticId = 0;
    // The effects that started in that frame, by clip and delay.
    static inline std::uint64_t sStartFrame = 0;
    static inline std::set<std::pair<std::string, float>> sStartedThisFrame;
};

} // namespace GameFramework
