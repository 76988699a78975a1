/*
 * Dims a button while it is armed and clicks it when the pointer is released in that state.
 * mTouched is the one record of being armed: presses and drags set or clear it through Touch and
 * Untouch, and the release reads it before clearing it. Fades and light ticks follow from a change
 * of that flag, not from the events themselves.
 */
#include "framework/input/CustomButton.h"

#include "engine/core/errors/Failure.h"
#include "engine/render/canvas/CanvasGroup.h"
#include "engine/resources/Attributes.h"
#include "engine/tween/Tween.h"
#include "framework/Hooks.h"
#include "framework/sound/SampleSound2D.h"

namespace GameFramework {

namespace {

constexpr float kPressedAlpha = 0.3f;
constexpr float kFadeSeconds = 0.1f;
constexpr const char* kClickSound = "2001";

} // namespace

void CustomButton::Read(Attributes& in) {
    in.Read("sound", NeedClickUpSound);
}

void CustomButton::OnFirstFrame() {
    mCanvasGroup = GetNode().GetOrAdd<CanvasGroup>();
}

void CustomButton::OnPointerUp(PointerEvent& event) {
    // A handler that fails must not leave the button dimmed.
    if (mTouched && !event.isCancelled)
        Guarded([this] { Click(); });
    Untouch();
}

void CustomButton::OnDrag(PointerEvent& event) {
    IsInButton(event) ? Touch() : Untouch();
}

bool CustomButton::IsInButton(const PointerEvent& event) {
    // The pointer may be over a child of the pressed node and still count as on the button.
    return event.hovered && event.pressTarget && event.hovered->IsWithin(*event.pressTarget);
}

void CustomButton::Click() {
    // The handlers run first, so one that throws also skips the sound and the tick.
    onClick();
    if (NeedClickUpSound)
        SampleSound2D::PlayEffect(kClickSound);
    Hooks::onHapticTick(HapticStrength::Medium);
}

void CustomButton::Touch() {
    // A drag calls this again and again, and without the check each call would restart the fade
    // and tick.
    if (std::exchange(mTouched, true))
        return;
    FadeTo(kPressedAlpha);
    Hooks::onHapticTick(HapticStrength::Light);
}

void CustomButton::Untouch() {
    if (std::exchange(mTouched, false))
        FadeTo(1);
}

void CustomButton::FadeTo(float alpha) {
    // The group is fetched in the first frame, and a press before that has nothing to dim.
    if (!mCanvasGroup)
        return;
    // A fade still running would fight the new one over the same alpha.
    Tween::KillAll(*mCanvasGroup);
    Tween::Fade(*mCanvasGroup, alpha, kFadeSeconds).SetEase(Ease::Linear).SetUnscaled();
}

} // namespace GameFramework
