#pragma once

// Where a node appears: in which place on the screen, in screen points, and how far in front.

#include "engine/scene/Node.h"

#include <utility>

// Nodes are drawn by rising rank, and those of one rank in the order of the tree.
std::pair<int, int> DrawingRank(const Node& node);

Rect ScreenRectOf(const Node& node, const Rect& localRect);
