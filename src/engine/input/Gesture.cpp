/*
 * Turns one pointer's points into calls on nodes. The press picks a press target and a drag
 * target, which may be different nodes, and later points go to these two rather than to whatever
 * lies under the pointer by then. All steps from press to release update one event record that the
 * handlers share; the wheel stands apart and gets a record of its own.
 */
#include "engine/input/Gesture.h"

#include "engine/core/Screen.h"
#include "engine/input/HitTest.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/canvas/Camera.h"

void Gesture::Press(Vec2 point, PointerButton button) {
    mEvent.position = mEvent.pressPosition = point;
    mEvent.button = button;
    mEvent.hovered = HitTest::Front(point);
    if (!mEvent.hovered)
        return;
    mEvent.camera = Camera::Of(*mEvent.hovered);
    mEvent.pressTarget = NearestAnswering<PressHandler, ClickHandler>(mEvent.hovered);
    mEvent.dragTarget = NearestAnswering<DragHandler>(mEvent.hovered);
    DeliverPointerCall(mEvent.pressTarget, PointerCall::Down, mEvent);
    DeliverPointerCall(mEvent.dragTarget, PointerCall::Grab, mEvent);
}

void Gesture::Move(Vec2 point) {
    if (point == mEvent.position)
        return;
    mEvent.delta = point - mEvent.position;
    mEvent.position = point;
    if (!mEvent.dragTarget)
        return;
    mEvent.hovered = HitTest::Front(point);
    // The step that crosses the threshold delivers both BeginDrag and the first Drag. Its delta
    // covers this step alone, not the way from the press.
    if (!mEvent.isDragging && IsPastThreshold())
        BeginDrag();
    if (mEvent.isDragging)
        DeliverPointerCall(mEvent.dragTarget, PointerCall::Drag, mEvent);
}

void Gesture::Release() {
    // Settled first, because a release handler often moves the node or makes it untouchable.
    mEvent.hovered = HitTest::Front(mEvent.position);
    // Both sides can be empty, as when a drag has taken over the press above empty ground. The
    // click then has no node to go to and is dropped.
    const bool isOverPressed = NearestAnswering<PressHandler, ClickHandler>(mEvent.hovered) == mEvent.pressTarget;
    DeliverPointerCall(mEvent.pressTarget, PointerCall::Up, mEvent);
    if (isOverPressed)
        DeliverPointerCall(mEvent.pressTarget, PointerCall::Click, mEvent);
    EndDrag();
}

void Gesture::Cancel() {
    CancelPress();
    EndDrag();
}

void Gesture::TurnWheel(Vec2 point, Vec2 notches) {
    PointerEvent event;
    event.position = point;
    event.wheel = notches;
    event.hovered = HitTest::Front(point);
    DeliverPointerCall(NearestAnswering<WheelHandler>(event.hovered), PointerCall::Wheel, event);
}

bool Gesture::IsPastThreshold() const {
    // Measured straight from the press point, not along the path. At two pixels to the unit, 16
    // units make 32 pixels.
    return glm::distance(mEvent.position, mEvent.pressPosition) >= Input::kDragThreshold * Screen::PixelsPerUnit();
}

void Gesture::BeginDrag() {
    mEvent.isDragging = true;
    // A finger that scrolls a list no longer means the button that it happened to land on.
    if (mEvent.pressTarget != mEvent.dragTarget)
        CancelPress();
    DeliverPointerCall(mEvent.dragTarget, PointerCall::BeginDrag, mEvent);
}

void Gesture::CancelPress() {
    DeliverCancelledRelease(mEvent.pressTarget, mEvent);
    // Emptied so that the later release delivers neither Up nor Click.
    mEvent.pressTarget = nullptr;
}

void Gesture::EndDrag() {
    if (mEvent.isDragging)
        DeliverPointerCall(mEvent.dragTarget, PointerCall::EndDrag, mEvent);
}
