/*
 * Carries a pointer call to the behaviours of one node. DeliverPointerCall picks the handler
 * method for the call, and Deliver makes it on the running behaviours that have it, one after
 * another with the same event, so the next handler sees what the last one changed.
 */
#include "engine/input/PointerHandlers.h"

#include "engine/core/errors/Failure.h"

namespace {

template <class Listener>
bool Deliver(const Node& node, void (Listener::*method)(PointerEvent&), PointerEvent& event) {
    // A handler may add or destroy behaviours.
    std::vector<Ref<Behaviour>> behaviours;
    for (const auto& behaviour : node.Behaviours())
        behaviours.emplace_back(behaviour.get());

    bool isAnswered = false;
    for (const Ref<Behaviour>& behaviour : behaviours) {
        auto* listener = dynamic_cast<Listener*>(behaviour.Get());
        // Asked at each turn, since an earlier handler may have stopped this behaviour. An empty
        // reference casts to null and is skipped.
        if (!listener || !behaviour->IsRunning())
            continue;
        // Set before the call, so a handler that fails still counts as an answer.
        isAnswered = true;
        Guarded([&] { (listener->*method)(event); });
    }
    return isAnswered;
}

} // namespace

bool DeliverPointerCall(Ref<Node> node, PointerCall call, PointerEvent& event) {
    if (!node)
        return false;
    switch (call) {
    case PointerCall::Down: return Deliver(*node, &PressHandler::OnPointerDown, event);
    case PointerCall::Up: return Deliver(*node, &PressHandler::OnPointerUp, event);
    case PointerCall::Click: return Deliver(*node, &ClickHandler::OnPointerClick, event);
    case PointerCall::Grab: return Deliver(*node, &DragHandler::OnGrab, event);
    case PointerCall::BeginDrag: return Deliver(*node, &DragHandler::OnBeginDrag, event);
    case PointerCall::Drag: return Deliver(*node, &DragHandler::OnDrag, event);
    case PointerCall::EndDrag: return Deliver(*node, &DragHandler::OnEndDrag, event);
    case PointerCall::Wheel: return Deliver(*node, &WheelHandler::OnWheel, event);
    }
    return false;
}

void DeliverCancelledRelease(Ref<Node> node, PointerEvent& event) {
    const bool wasCancelled = std::exchange(event.isCancelled, true);
    DeliverPointerCall(node, PointerCall::Up, event);
    // Put back because the record lives on: a drag that took the press over goes on uncancelled.
    event.isCancelled = wasCancelled;
}
