/*
 * A click that is accepted ends in SetOn, which stores the new state, shows it, switches the
 * group's others off and then calls the handlers. Those may call SetOn again, so the state is
 * stored before anyone hears of it.
 */
#include "engine/ui/Toggle.h"

#include "engine/resources/Attributes.h"

void Toggle::SetOn(bool isOn) {
    if (std::exchange(mIsOn, isOn) == isOn)
        return;
    ShowMark();
    // Toggles answers a separate list, and each entry is checked anew because handlers run between
    // the steps.
    if (const Ref<ToggleGroup> group = Group(); group && isOn)
        for (const Ref<Toggle>& other : group->Toggles())
            if (other && other.Get() != this && mIsOn)
                other->SetOn(false);
    // Another toggle's handler may have overruled this change.
    if (mIsOn == isOn)
        onValueChanged(isOn);
}

Ref<ToggleGroup> Toggle::Group() const {
    return GetNode().GetAbove<ToggleGroup>();
}

void Toggle::Read(Attributes& in) {
    Pressable::Read(in);
    in.Read("on", mIsOn);
    in.Read("mark", mMark);
}

void Toggle::OnCreated() {
    ShowMark();
}

void Toggle::OnPointerClick(PointerEvent& event) {
    const Ref<ToggleGroup> group = Group();
    // Only clicks are held back by this; code can still turn the last one off.
    const bool mustStayOn = mIsOn && group && !group->AllowsNone();
    if (Accepts(event) && !mustStayOn)
        SetOn(!mIsOn);
}

void Toggle::ShowMark() {
    if (mMark)
        mMark->SetActive(mIsOn);
}

Ref<Toggle> ToggleGroup::Chosen() const {
    for (const Ref<Toggle>& toggle : Toggles())
        if (toggle->IsOn())
            return toggle;
    return nullptr;
}

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
    std::vector<Ref<Toggle>> toggles = GetNode().GetAllBelow<Toggle>(Among::All);
    // Toggles that have a nearer group of their own are left to that one.
    std::erase_if(toggles, [this](const Ref<Toggle>& toggle) { return toggle->Group().Get() != this; });
    return toggles;
}

void ToggleGroup::Read(Attributes& in) {
    in.Read("allowNone", mAllowsNone);
}
