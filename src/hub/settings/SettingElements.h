#pragma once

#include "engine/scene/Binding.h"
#include "engine/ui/Toggle.h"

// The switches for sound effects, music and vibration. Each change is applied and stored at once.
class SettingElements : public Behaviour {
private:
    void OnCreated() override;
    void OnVoiceToggle(bool isOn);
    void OnMusicToggle(bool isOn);
    void OnTapticToggle(bool isOn);
    // After the change, so that the player hears and feels what she has just chosen.
    static void PlaySoundAndTapticImpact();

    Binding<Toggle> ccVoiceToggle_Toggle{this, "VoiceToggle"};
    Binding<Toggle> ccMusicToggle_Toggle{this, "MusicToggle"};
    Binding<Toggle> ccTapticToggle_Toggle{this, "TapticToggle"};
};
