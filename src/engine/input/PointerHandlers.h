#pragma once

// What a behaviour derives from in order to hear of the pointer. A press goes to the nearest node that answers presses
// or clicks, from the touched one upwards, and a drag to the nearest one that answers drags. On letting go the order is
// release, click, end of drag.

#include "engine/input/PointerEvent.h"
#include "engine/scene/Node.h"

class PressHandler {
public:
    virtual void OnPointerDown(PointerEvent&) = 0;
    // Wherever the pointer is by then.
    virtual void OnPointerUp(PointerEvent&) = 0;

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    // The pointer was let go over the pressed node.
    virtual void OnPointerClick(PointerEvent&) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    // At the press, even when that goes to a node further down.
    virtual void OnGrab(PointerEvent&) {}
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent&) = 0;
    virtual void OnEndDrag(PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(PointerEvent&) = 0;

protected:
    ~WheelHandler() = default;
};

// One of the calls above.
enum class PointerCall { Down, Up, Click, Grab, BeginDrag, Drag, EndDrag, Wheel };

// Makes that call on the running behaviours of this node alone, and tells whether any answers it. A handler that fails
// is logged and ends only its own call.
bool DeliverPointerCall(Ref<Node> node, PointerCall call, PointerEvent& event);
// Ends the node's press without a click.
void DeliverCancelledRelease(Ref<Node> node, PointerEvent& event);

// The node itself or the nearest one above it with a running behaviour of one of these kinds.
template <class... Handlers>
Ref<Node> NearestAnswering(Ref<Node> node) {
    for (; node; node = node->Parent())
        for (const auto& behaviour : node->Behaviours())
            if (behaviour->IsRunning() && (dynamic_cast<Handlers*>(behaviour.get()) || ...))
                return node;
    return nullptr;
}
