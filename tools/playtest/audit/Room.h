#pragma once

// How much room a node has on the screen. Rectangles are in screen points.

#include "engine/scene/Node.h"

Vec2 UnitsOf(const Rect& rect);
// But for rounding.
bool Encloses(const Rect& outer, const Rect& inner);
// It lies in a drawer as wide as the narrowest screen that has been slid out of sight.
bool IsPutAway(const Node& node);
// Where the node may lie and still be seen: the screen, and without end along the axes of the lists around it.
Rect RoomFor(const Node& node);
