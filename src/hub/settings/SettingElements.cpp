/*
 * Carries three settings between the switches and the application. On creation the current state
 * is copied into the switches, and only then are the handlers attached. From there on a change
 * runs the other way: the handler applies it, saves the settings and gives a click with a tap of
 * vibration.
 */
#include "hub/settings/SettingElements.h"

#include "app/GameApplication.h"
#include "engine/storage/Settings.h"
#include "framework/sound/SampleSound2D.h"

using namespace GameFramework;

namespace {

constexpr const char* kClickSound = "2001";

} // namespace

void SettingElements::OnCreated() {
    // The switch says "on" where the sound system says "mute", so the value is turned round here
    // and again in the handler.
    ccVoiceToggle_Toggle->SetOn(!SampleSound2D::IsSoundEffectMute());
    ccMusicToggle_Toggle->SetOn(!SampleSound2D::IsBackgroundMute());
    ccTapticToggle_Toggle->SetOn(GameApplication::Instance().IsTapticImpactOpened());

    // Only now, or opening the panel would click and store.
    ccVoiceToggle_Toggle->onValueChanged += {this, &SettingElements::OnVoiceToggle};
    ccMusicToggle_Toggle->onValueChanged += {this, &SettingElements::OnMusicToggle};
    ccTapticToggle_Toggle->onValueChanged += {this, &SettingElements::OnTapticToggle};
}

void SettingElements::OnVoiceToggle(bool isOn) {
    // A switch turned on gives isOn = true and so mute = false.
    SampleSound2D::SetSoundEffectMute(!isOn);
    // Saved after the setter, or the state from before the change would be stored.
    Settings::Save();
    PlaySoundAndTapticImpact();
}

void SettingElements::OnMusicToggle(bool isOn) {
    SampleSound2D::SetBackgroundMute(!isOn);
    Settings::Save();
    PlaySoundAndTapticImpact();
}

void SettingElements::OnTapticToggle(bool isOn) {
    // Passed on as it is, since this setting has the same sense as its switch.
    GameApplication::Instance().SetTapticImpactOpened(isOn);
    Settings::Save();
    PlaySoundAndTapticImpact();
}

// Shared by the three handlers, and no switch is checked here: the sound and the vibration are
// both requested whichever setting changed.
void SettingElements::PlaySoundAndTapticImpact() {
    SampleSound2D::PlayEffect(kClickSound);
    GameApplication::Instance().TapticImpact(ZelkApplication::TapticImpactType::Medium);
}
