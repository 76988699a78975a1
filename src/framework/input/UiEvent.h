#pragma once

#include "engine/core/objects/Delegate.h"
#include "engine/input/PointerHandlers.h"

namespace GameFramework {

// Turns what a finger or the left mouse button does on a node into events that code can listen to.
class UiEvent : public Behaviour, public PressHandler, public DragHandler {
public:
    using Event = Delegate<void(PointerEvent&)>;

    Event onBeginDrag, onDrag, onEndDrag;
    // After a release without a drag, wherever the pointer is by then.
    Event onClick;
    Event onPointerDown, onPointerUp;
    Delegate<void(PointerEvent&, UiEvent& sender)> onPointerDownWithSender;

    // Removes every handler.
    void ClearEvent();

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

protected:
    // Follows the handlers of each event.
    virtual void AfterRaising(PointerCall, PointerEvent&) {}

private:
    void Raise(const Event& handlers, PointerCall call, PointerEvent& event);

    bool mIsMoved = false;
};

} // namespace GameFramework
