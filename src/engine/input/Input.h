#pragma once

#include "engine/input/PointerEvent.h"

// Names a finger on the screen, or one of the mouse's buttons.
struct PointerId {
    static constexpr std::int64_t kMouse = -1;

    static PointerId Mouse(PointerButton button = PointerButton::Left) { return {kMouse, button}; }
    static PointerId Touch(std::int64_t finger) { return {finger, PointerButton::Left}; }

    std::int64_t device = kMouse;
    PointerButton button = PointerButton::Left;

    bool operator==(const PointerId&) const = default;
};

// What the player does. The window and the playtest driver report it at any time; at the start of the next frame it
// reaches the nodes in the order in which it happened, so a tap that is shorter than a frame still counts.
class Input {
public:
    // How far a pointer must travel from its press, in canvas units, before it drags.
    static constexpr float kDragThreshold = 16;

    // -- Reporting, in screen points

    static void Press(Vec2 point, PointerId pointer = {});
    // The mouse's buttons all move with it.
    static void Move(Vec2 point, PointerId pointer = {});
    static void Release(Vec2 point, PointerId pointer = {});
    static void TurnWheel(Vec2 point, Vec2 notches);
    static void ReleaseBackKey();
    // Lets go of every held pointer without a click.
    static void CancelPointers();

    // -- Asking. The primary pointer is the left button or the first finger.

    static Vec2 Position();
    // The primary pointer was pressed in this frame.
    static bool WentDown();
    static bool IsAnyPointerHeld();
    static bool WasBackKeyReleased();

    // While it is off, further fingers and buttons are ignored as long as one is held. It starts on.
    static void SetMultiTouch(bool isOn);

    // The engine's own calls.
    static void Dispatch();
    static void Reset();
};
