#include "engine/ui/Pressable.h"

#include "engine/resources/Attributes.h"
#include "engine/tween/Tween.h"

namespace {

constexpr float kSwellSeconds = 0.1f;

} // namespace

void Pressable::Read(Attributes& in) {
    in.Read("interactable", mIsInteractable);
    in.Read("pressedScale", mPressedScale);
}

void Pressable::OnDisabled() {
    Tween::KillAll(*this);
    SetSwell(1);
}

void Pressable::OnPointerDown(PointerEvent& event) {
    if (Accepts(event))
        SwellTo(mPressedScale);
}

void Pressable::OnPointerUp(PointerEvent&) {
    SwellTo(1);
}

void Pressable::SwellTo(float swell) {
    Tween::KillAll(*this);
    if (swell != mSwell)
        Tween::Property(*this, &Pressable::Swell, &Pressable::SetSwell, swell, kSwellSeconds).SetUnscaled();
}

void Pressable::SetSwell(float swell) {
    // An animation or the game may have scaled the node since the last step; then that is its size at rest.
    if (GetNode().Scale() != mRestScale * mSwell)
        mRestScale = GetNode().Scale();
    mSwell = swell;
    GetNode().SetScale(mRestScale * mSwell);
}
