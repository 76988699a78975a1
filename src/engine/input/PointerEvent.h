#pragma once

#include "engine/core/Math.h"
#include "engine/core/objects/Ref.h"

class Camera;
class Node;

// Every touch counts as the left button.
enum class PointerButton { Left, Right, Middle };

// The state of one gesture, from press to release. All its handlers see the same record.
struct PointerEvent {
    // Screen points.
    Vec2 position{0};
    Vec2 pressPosition{0};
    // The pixels moved since the last step.
    Vec2 delta{0};
    // For the mouse wheel: notches to the right and away from the player.
    Vec2 wheel{0};
    PointerButton button = PointerButton::Left;
    // The camera that shows the pressed node; empty for the default one.
    Ref<Camera> camera;

    // From the beginning of a drag until after its end, so also during its release and click.
    bool isDragging = false;
    // This release is not the player's doing: the window lost focus, or a list took the gesture over. It is no click.
    bool isCancelled = false;

    // The front-most node under the pointer now.
    Ref<Node> hovered;
    // Who gets the release and the click, and who gets the drag. Clearing one cancels what was still to come.
    Ref<Node> pressTarget;
    Ref<Node> dragTarget;
};
