/*
 * Plays music and effects on audio sources added to the player's own node. Each new track gets a
 * source of its own, while the old one fades out and destroys itself. An effect borrows an idle
 * source from sAudioEffectSourceBuffer and is known by its id in sAudioEffectSources until Tick
 * finds it ended. The state is static and would outlive the node, so OnDestroyed resets it.
 * OnCreated must have run before anything is played, because new sources are added through
 * _instance.
 */
#include "framework/sound/Sound2D.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/timing/Time.h"
#include "engine/scene/Node.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "framework/sound/SampleSound2D.h"

#include <utility>

namespace GameFramework {
namespace {

constexpr const char* kSoundEffectMuteKey = "IsSoundEffectMute";
constexpr const char* kBackgroundMuteKey = "IsBackgroundMute";
constexpr int kMuted = 1;
constexpr int kAudible = 0;

void Fade(AudioSource& source, float volume, float duration) {
    // A track may be sent away while it is still fading in; without this, two tweens would pull at
    // one volume.
    Tween::KillAll(source);
    Tween::Property(source, &AudioSource::Volume, &AudioSource::SetVolume, volume, duration).SetUnscaled();
}

} // namespace

void Sound2D::OnCreated() {
    _instance = this;
    GetNode().Add<AudioListener>();
}

void Sound2D::Tick() {
    // Only the id is forgotten. The source stays in sAudioEffectSourceBuffer for a later effect.
    std::erase_if(sAudioEffectSources, [](const auto& effect) { return !effect.second->IsPlaying(); });
}

// The sources go with the node, so a later player starts afresh.
void Sound2D::OnDestroyed() {
    // The next player reads both mute switches from the settings again.
    sFirstReadSoundEffectMute = true;
    sFirstReadBackgroundMute = true;
    sLastClipResName.clear();
    sAudioEffectSources.clear();
    sAudioEffectSourceBuffer.clear();
    sAutomaticId = 0;
    sStartedThisFrame.clear();
    // Ids start again from 1, so a key kept from before would point at some new effect with the
    // same number.
    SampleSound2D::sSoundKeys.clear();
    SampleSound2D::sLastSoundEffectPlayTime.clear();
}

void Sound2D::PlayBackground(const std::string& clipResName, float volume, float fadeInDuration,
                             float lastFadeoutDuration) {
    if (sAudioBackgroundSource) {
        if (sAudioBackgroundSource->IsPlaying() && sLastClipResName == clipResName)
            return;
        // A stopped source goes this way too, so it doesn't stay behind on the node.
        FadeOutBackground(lastFadeoutDuration);
    }
    sLastClipResName = clipResName;
    sAudioBackgroundSource = _instance->GetNode().Add<AudioSource>();

    AudioSource& source = *sAudioBackgroundSource;
    source.SetClip(Resources::Load<AudioClip>(clipResName));
    source.SetLooping(true);
    // SetBackgroundMute reaches only the source that is current when it is called, so a new one
    // has to be given the state here.
    source.SetMuted(IsBackgroundMute());
    source.SetVolume(0);
    Fade(source, volume, fadeInDuration);
    source.Play();
}

void Sound2D::FadeOutBackground(float duration) {
    // The caller puts a new source into sAudioBackgroundSource right after this, so the delayed
    // call is bound to the old source itself.
    AudioSource& source = *sAudioBackgroundSource;
    Fade(source, 0, duration);
    source.CallAfter(duration, {&source, &AudioSource::Destroy});
}

void Sound2D::StopBackground() {
    if (!sAudioBackgroundSource || !sAudioBackgroundSource->IsPlaying())
        return;
    sAudioBackgroundSource->Stop();
    // The stopped source is kept until the next PlayBackground replaces it.
    sLastClipResName.clear();
}

int Sound2D::PlayEffect(const std::string& clipResName, bool isLoop, float delay, float volume) {
    const Ref<AudioSource> source = IdleEffectSource();
    // Counting before use makes the first id 1 and leaves 0 free to mean no effect.
    const int id = ++sAutomaticId;
    sAudioEffectSources[id] = source;

    // A reused source still carries the last effect's settings, so clip, loop, mute and volume are
    // all set anew before it plays.
    source->SetClip(Resources::Load<AudioClip>(clipResName));
    source->SetLooping(isLoop);
    source->SetMuted(IsSoundEffectMute());
    // IsStartedAlready also notes the start, so it must be asked exactly once for each play.
    source->SetVolume(IsStartedAlready(clipResName, delay) ? 0 : volume);
    source->Play(delay);
    return id;
}

int Sound2D::PlayEffect(const std::string& clipResName, float delay) {
    return PlayEffect(clipResName, false, delay, 1);
}

// Plays of one clip that start at the same moment add up to the same sound, only louder, and loud enough to be turned
// down by the limiter. So the first of them is heard and the others play on unheard, as sources of their own.
bool Sound2D::IsStartedAlready(const std::string& clipResName, float delay) {
    if (sStartFrame != Time::Frame()) {
        sStartFrame = Time::Frame();
        sStartedThisFrame.clear();
    }
    // Two plays of one clip with delay 0 in frame 100: the first is inserted and heard, the second
    // finds the pair there and gets volume 0. A third with delay 0.1 is another pair and is heard.
    // In frame 101 the set starts empty.
    return !sStartedThisFrame.emplace(clipResName, delay).second;
}

Ref<AudioSource> Sound2D::IdleEffectSource() {
    // The buffer grows only when every source in it is busy, so its size is the largest number of
    // effects that had to sound at once.
    for (const Ref<AudioSource>& source : sAudioEffectSourceBuffer)
        if (!source->IsPlaying())
            return source;
    return sAudioEffectSourceBuffer.emplace_back(_instance->GetNode().Add<AudioSource>());
}

void Sound2D::StopEffect(int id) {
    // Taking the entry out stops and forgets the effect in one step; an unknown or ended id gives
    // an empty handle and nothing happens.
    if (const auto effect = sAudioEffectSources.extract(id))
        effect.mapped()->Stop();
}

void Sound2D::StopAllEffect() {
    for (const auto& [id, source] : sAudioEffectSources)
        source->Stop();
    sAudioEffectSources.clear();
}

Ref<AudioSource> Sound2D::QueryEffect(int id) {
    const auto found = sAudioEffectSources.find(id);
    return found != sAudioEffectSources.end() ? found->second : nullptr;
}

bool Sound2D::IsEffectPlaying(int id) {
    const Ref<AudioSource> source = QueryEffect(id);
    return source && source->IsPlaying();
}

float Sound2D::GetEffectTime(int id) {
    const Ref<AudioSource> source = QueryEffect(id);
    // 0 can mean an effect at its very start as well as an id that is no longer known.
    return source ? source->Position() : 0;
}

bool Sound2D::IsSoundEffectMute() {
    // The setting is read on the first question only; after that the static flag answers.
    if (std::exchange(sFirstReadSoundEffectMute, false))
        sIsSoundEffectMute = Settings::GetInt(kSoundEffectMuteKey) == kMuted;
    return sIsSoundEffectMute;
}

void Sound2D::SetSoundEffectMute(bool isMute) {
    Settings::SetInt(kSoundEffectMuteKey, isMute ? kMuted : kAudible);
    // If nobody has asked for the state yet, the first question will read back the value stored
    // above, so setting before asking works too.
    sIsSoundEffectMute = isMute;
    // Idle sources are switched as well, not just those that are playing.
    for (const Ref<AudioSource>& source : sAudioEffectSourceBuffer)
        source->SetMuted(isMute);
}

bool Sound2D::IsBackgroundMute() {
    if (std::exchange(sFirstReadBackgroundMute, false))
        sIsBackgroundMute = Settings::GetInt(kBackgroundMuteKey) == kMuted;
    return sIsBackgroundMute;
}

void Sound2D::SetBackgroundMute(bool isMute) {
    Settings::SetInt(kBackgroundMuteKey, isMute ? kMuted : kAudible);
    sIsBackgroundMute = isMute;
    if (sAudioBackgroundSource)
        sAudioBackgroundSource->SetMuted(isMute);
}

} // namespace GameFramework
