#include "framework/input/UiPassEvent.h"

#include "engine/input/HitTest.h"

namespace GameFramework {

void UiPassEvent::PassEvent(PointerEvent& event, PointerCall call) {
    // Two masks over each other would pass it back and forth for ever.
    if (std::exchange(mHasPassedEvent, true))
        return;
    const Ref<Node> receiver = DeliverToFirstHit(event, call);
    if (call == PointerCall::Down)
        mPressed = receiver;
    // A button that the finger has slid off would otherwise stay pressed.
    if (call == PointerCall::Up && mPressed != receiver)
        DeliverCancelledRelease(mPressed, event);
    mHasPassedEvent = false;
}

Ref<Node> UiPassEvent::DeliverToFirstHit(PointerEvent& event, PointerCall call) {
    for (const Ref<Node>& hit : HitTest::All(event.position))
        if (hit.Get() != &GetNode() && MayPassTo(*hit) && DeliverPointerCall(hit, call, event))
            return hit;
    return nullptr;
}

} // namespace GameFramework
