/*
 * Turns a sound's key into a clip through the game's resolvers and hands the clip to Sound2D. The
 * id that comes back is kept in sSoundKeys, and stopping or asking about an effect goes from key
 * to id to Sound2D. PlayEffectByInterval keeps its own table of times in front of that path. A
 * resolver has to be set before its keys can play.
 */
#include "framework/sound/SampleSound2D.h"

#include "engine/core/errors/Log.h"
#include "engine/core/timing/Time.h"
#include "framework/sound/Sound2D.h"

#include <optional>

namespace GameFramework {
namespace {

// Sound2D counts its ids up from 1, so 0 finds no effect there: a stop does nothing, and a query
// answers false, 0 or null.
constexpr int kNoEffect = 0;

// What a resolver says about a key.
struct AudioInfo {
    std::string clipResName;
    // These defaults hold for whatever the resolver leaves alone: played once, at once, at full
    // volume.
    bool isLoop = false;
    float delay = 0;
    float volume = 1;
};

// Answers whether there is a clip to play.
template <class Resolver, class... Details>
bool Resolve(const Resolver& resolver, const std::string& key, std::string& clipResName, Details&... details) {
    if (!resolver) {
        Log::Error("必须做一个Key转audio信息的代理！");
        return false;
    }
    // Details is empty for OnKey2AudioNoParam and holds loop, delay and volume for OnKey2Audio, so
    // both share the checks around this call.
    resolver(key, clipResName, details...);
    if (clipResName.empty())
        Log::Error("No sound has the key \"{}\"", key);
    return !clipResName.empty();
}

std::optional<AudioInfo> InfoOf(const std::string& key) {
    AudioInfo info;
    if (!Resolve(SampleSound2D::OnKey2Audio, key, info.clipResName, info.isLoop, info.delay, info.volume))
        return std::nullopt;
    return info;
}

} // namespace

void SampleSound2D::PlayBackground(const std::string& key, float fadeInDuration, float lastFadeoutDuration) {
    if (const std::optional<AudioInfo> info = InfoOf(key))
        Sound2D::PlayBackground(info->clipResName, info->volume, fadeInDuration, lastFadeoutDuration);
}

void SampleSound2D::StopBackground() {
    Sound2D::StopBackground();
}

void SampleSound2D::PlayEffect(const std::string& key) {
    if (const std::optional<AudioInfo> info = InfoOf(key))
        sSoundKeys[key] = Sound2D::PlayEffect(info->clipResName, info->isLoop, info->delay, info->volume);
}

void SampleSound2D::PlayEffect(const std::string& key, bool isLoop, float delay, float volume) {
    if (std::string clipResName; Resolve(OnKey2AudioNoParam, key, clipResName))
        sSoundKeys[key] = Sound2D::PlayEffect(clipResName, isLoop, delay, volume);
}

bool SampleSound2D::PlayEffectByInterval(const std::string& key, float minInterval) {
    const auto last = sLastSoundEffectPlayTime.find(key);
    // With minInterval 0.5 and a play let through at 10.0, a call at 10.3 is refused and one at
    // 10.6 passes. A refused call leaves the stored time alone, so frequent calls can't hold the
    // sound off for good.
    if (last != sLastSoundEffectPlayTime.end() && !Time::HasReached(Time::Now(), last->second + minInterval))
        return false;
    sLastSoundEffectPlayTime[key] = Time::Now();
    PlayEffect(key);
    return true;
}

void SampleSound2D::StopEffect(const std::string& key) {
    // The id has to be looked up before its key is erased.
    Sound2D::StopEffect(EffectIdOf(key));
    sSoundKeys.erase(key);
}

void SampleSound2D::StopAllEffect() {
    Sound2D::StopAllEffect();
    sSoundKeys.clear();
}

bool SampleSound2D::IsEffectPlaying(const std::string& key) {
    return Sound2D::IsEffectPlaying(EffectIdOf(key));
}

float SampleSound2D::GetEffectTime(const std::string& key) {
    return Sound2D::GetEffectTime(EffectIdOf(key));
}

Ref<AudioSource> SampleSound2D::QueryEffect(const std::string& key) {
    return Sound2D::QueryEffect(EffectIdOf(key));
}

int SampleSound2D::EffectIdOf(const std::string& key) {
    // A key stays here after its effect has ended by itself. Its old id then finds nothing in
    // Sound2D, which doesn't give a number out twice until OnDestroyed clears both tables.
    const auto found = sSoundKeys.find(key);
    return found != sSoundKeys.end() ? found->second : kNoEffect;
}

bool SampleSound2D::IsSoundEffectMute() {
    return Sound2D::IsSoundEffectMute();
}

void SampleSound2D::SetSoundEffectMute(bool isMute) {
    Sound2D::SetSoundEffectMute(isMute);
}

bool SampleSound2D::IsBackgroundMute() {
    return Sound2D::IsBackgroundMute();
}

void SampleSound2D::SetBackgroundMute(bool isMute) {
    Sound2D::SetBackgroundMute(isMute);
}

} // namespace GameFramework
