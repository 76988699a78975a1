#pragma once

#include "engine/core/objects/Delegate.h"
#include "engine/core/objects/Ref.h"

#include <map>
#include <string>

class AudioSource;

namespace GameFramework {

// Sounds by key, such as "1001" for the tune and "2001" for a click. The game's resolvers turn a key into a clip, and
// Sound2D plays it. Of several effects with one key, only the last one started can be stopped or asked about.
class SampleSound2D {
public:
    // A resolver that does not know the key leaves the clip's path empty, and nothing is heard.
    using EventKey2AudioInfo =
        Delegate<void(const std::string& key, std::string& clipResName, bool& isLoop, float& delay, float& volume)>;
    using EventKey2AudioInfoNoParam = Delegate<void(const std::string& key, std::string& clipResName)>;

    static inline EventKey2AudioInfo OnKey2Audio;
    static inline EventKey2AudioInfoNoParam OnKey2AudioNoParam;

    // Music always loops and starts at once. Asking for the track that is playing changes nothing.
    static void PlayBackground(const std::string& key, float fadeInDuration, float lastFadeoutDuration);
    static void StopBackground();

    static void PlayEffect(const std::string& key);
    static void PlayEffect(const std::string& key, bool isLoop, float delay, float volume);
    // Plays, and answers true, unless it let this key through less than minInterval seconds of game time ago.
    static bool PlayEffectByInterval(const std::string& key, float minInterval);
    static void StopEffect(const std::string& key);
    static void StopAllEffect();

    static bool IsEffectPlaying(const std::string& key);
    static float GetEffectTime(const std::string& key);
    static Ref<AudioSource> QueryEffect(const std::string& key);

    static bool IsSoundEffectMute();
    static void SetSoundEffectMute(bool isMute);
    static bool IsBackgroundMute();
    static void SetBackgroundMute(bool isMute);

private:
    friend class Sound2D;

    static int EffectIdOf(const std::string& key);

    static inline std::map<std::string, double> sLastSoundEffectPlayTime;
    static inline std::map<std::string, int> sSoundKeys;
};

} // namespace GameFramework
