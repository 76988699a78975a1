/*
 * Filters pointer calls down to the primary button and passes them to the delegates, then to
 * AfterRaising. A press clears mIsMoved, the start of a drag sets it, and the release reads it to
 * decide whether a click follows.
 */
#include "framework/input/UiEvent.h"

namespace GameFramework {

namespace {

bool IsPrimary(const PointerEvent& event) {
    return event.button == PointerButton::Left;
}

} // namespace

void UiEvent::ClearEvent() {
    for (Event* event : {&onBeginDrag, &onDrag, &onEndDrag, &onClick, &onPointerDown, &onPointerUp})
        event->Clear();
    onPointerDownWithSender.Clear();
}

void UiEvent::OnPointerDown(PointerEvent& event) {
    if (!IsPrimary(event))
        return;
    mIsMoved = false;
    onPointerDown(event);
    // Two delegates share this one call, so it does not go through Raise, which would run
    // AfterRaising after each.
    onPointerDownWithSender(event, *this);
    AfterRaising(PointerCall::Down, event);
}

void UiEvent::OnPointerUp(PointerEvent& event) {
    Raise(onPointerUp, PointerCall::Up, event);
    // A cancelled release still raises onPointerUp but never a click.
    if (!mIsMoved && !event.isCancelled)
        Raise(onClick, PointerCall::Click, event);
}

void UiEvent::OnBeginDrag(PointerEvent& event) {
    // Other buttons leave the flag alone, so dragging with one of them does not cost the primary
    // button its click.
    mIsMoved |= IsPrimary(event);
    Raise(onBeginDrag, PointerCall::BeginDrag, event);
}

void UiEvent::OnDrag(PointerEvent& event) {
    Raise(onDrag, PointerCall::Drag, event);
}

void UiEvent::OnEndDrag(PointerEvent& event) {
    Raise(onEndDrag, PointerCall::EndDrag, event);
}

void UiEvent::Raise(const Event& handlers, PointerCall call, PointerEvent& event) {
    if (!IsPrimary(event))
        return;
    handlers(event);
    AfterRaising(call, event);
}

} // namespace GameFramework
