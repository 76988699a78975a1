#pragma once

#include "framework/input/UiEvent.h"

namespace GameFramework {

// Raises its events and then hands each one on to the first node under the pointer that answers it, so that a clear
// mask can watch the pointer without taking it from the controls behind.
class UiPassEvent : public UiEvent {
public:
    // Only the hit nodes themselves are asked, not their ancestors.
    void PassEvent(PointerEvent& event, PointerCall call);

protected:
    // Narrows down which nodes are passed anything.
    virtual bool MayPassTo(const Node&) const { return true; }

private:
    void AfterRaising(PointerCall call, PointerEvent& event) override { PassEvent(event, call); }
    Ref<Node> DeliverToFirstHit(PointerEvent& event, PointerCall call);

    bool mHasPassedEvent = false;
    Ref<Node> mPressed;
};

} // namespace GameFramework
