#pragma once

#include "engine/ui/ScrollRect.h"

namespace GameFramework {

// Moves a scroll rectangle by tweening its normalized position. A new move replaces a running one, and a form with a
// start jumps there at once. Items are given as nodes, or by their index in the content.
class ScrollViewHelper {
public:
    // As near as the ends allow. An axis along which everything fits keeps its position.
    static Vec2 CalculateCenterOnItem(ScrollRect& scrollRect, const Node& target);
    static void ScrollRectCenterOnItem(ScrollRect& scrollRect, const Node& target);

    static void ScrollRectMoveItemToCenter(ScrollRect& scrollRect, const Node& target, float duration, float delay = 0);
    static void ScrollRectMoveItemToCenter(ScrollRect& scrollRect, const Node& from, const Node& to, float duration,
                                           float delay = 0);
    static void ScrollRectMoveItemToCenter(ScrollRect& scrollRect, int targetIndex, float duration, float delay = 0);
    static void ScrollRectMoveItemToCenter(ScrollRect& scrollRect, int fromIndex, int toIndex, float duration,
                                           float delay = 0);

    static void ScrollRectMove(ScrollRect& scrollRect, Vec2 toNPosition, float duration, float delay = 0);
    static void ScrollRectMove(ScrollRect& scrollRect, Vec2 fromNPosition, Vec2 toNPosition, float duration,
                               float delay = 0);
};

} // namespace GameFramework
