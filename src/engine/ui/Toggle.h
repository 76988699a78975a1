#pragma once

#include "engine/core/objects/Delegate.h"
#include "engine/ui/Pressable.h"

class ToggleGroup;

// A switch that a click turns on or off. It belongs to the nearest toggle group above it, if there is one.
class Toggle : public Pressable {
public:
    // On every change, by a click or by code.
    Delegate<void(bool isOn)> onValueChanged;

    bool IsOn() const { return mIsOn; }
    // The others of its group go off, and are heard of, first.
    void SetOn(bool isOn);
    Ref<ToggleGroup> Group() const;

    void Read(Attributes& in) override;
    void OnCreated() override;
    void OnPointerClick(PointerEvent& event) override;

private:
    void ShowMark();

    bool mIsOn = false;
    Ref<Node> mMark;
};

// Keeps at most one of the toggles below it on.
class ToggleGroup final : public Behaviour {
public:
    // Whether a click may turn the chosen toggle off again.
    bool AllowsNone() const { return mAllowsNone; }
    // Empty while all are off.
    Ref<Toggle> Chosen() const;
    std::vector<Ref<Toggle>> Toggles() const;

    void Read(Attributes& in) override;

private:
    bool mAllowsNone = false;
};
