#pragma once

#include "engine/input/PointerHandlers.h"

// What buttons and toggles share: they answer the left button, and swell a little while they are held. They leave
// drags to a list around them, and are not clicked when that scrolls.
class Pressable : public Behaviour, public PressHandler, public ClickHandler {
public:
    // One that is not interactable still catches touches, but does nothing.
    void SetInteractable(bool isInteractable) { mIsInteractable = isInteractable; }

    void Read(Attributes& in) override;
    void OnDisabled() override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

protected:
    bool Accepts(const PointerEvent& event) const { return mIsInteractable && event.button == PointerButton::Left; }

private:
    // Growing rather than shrinking shows around a finger, and never slips out from under it.
    static constexpr float kDefaultPressedScale = 1.06f;

    void SwellTo(float swell);
    float Swell() const { return mSwell; }
    void SetSwell(float swell);

    bool mIsInteractable = true;
    float mPressedScale = kDefaultPressedScale;
    float mSwell = 1;
    Vec2 mRestScale{1};
};
