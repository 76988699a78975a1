#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Node.h"

namespace GameFramework {

// Small tools for rectangles and gestures.
class UiHelper {
public:
    // The middle of the rectangle, wherever its pivot is.
    static Vec2 GetWidgetWorldPoint(const Node& rect) { return rect.ToWorld(rect.LocalRect().Centre()); }
    static Vec2 GetWorldPointInWidget(const Node& rect, Vec2 worldPoint) { return rect.ToLocal(worldPoint); }

    // The rest of the running gesture reaches nobody.
    static void RemoveUiEventFocus(PointerEvent* event) {
        if (event)
            event->dragTarget = event->pressTarget = nullptr;
    }
};

} // namespace GameFramework
