#pragma once

#include "engine/core/objects/Delegate.h"
#include "engine/input/PointerHandlers.h"

class CanvasGroup;

namespace GameFramework {

// The button of every panel. A press dims it and arms the click; sliding off disarms it and sliding back arms it again.
// It keeps a drag to itself, so a list behind it stays still.
class CustomButton : public Behaviour, public PressHandler, public DragHandler {
public:
    Delegate<void()> onClick;
    bool NeedClickUpSound = true;

    void Read(Attributes& in) override;
    void OnEnabled() override { Untouch(); }
    void OnFirstFrame() override;

    void OnPointerDown(PointerEvent&) override { Touch(); }
    void OnPointerUp(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

private:
    static bool IsInButton(const PointerEvent& event);

    void Click();
    void Touch();
    void Untouch();
    void FadeTo(float alpha);

    Ref<CanvasGroup> mCanvasGroup;
    bool mTouched = false;
};

} // namespace GameFramework
