#pragma once

#include "engine/scene/Node.h"

// The shortest move, in world units, that brings a part of a node inside the rectangle of another.
inline Vec2 ShiftInto(const Node& frame, const Node& node, const Rect& part) {
    const Rect room = frame.LocalToWorld().Bounds(frame.LocalRect());
    const Rect bounds = node.LocalToWorld().Bounds(part);
    return glm::max(room.min - bounds.min, Vec2(0)) + glm::min(room.max - bounds.max, Vec2(0));
}
