#include "framework/lists/ScrollViewHelper.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Layout.h"
#include "framework/utils/UiHelper.h"

namespace GameFramework {

Vec2 ScrollViewHelper::CalculateCenterOnItem(ScrollRect& scrollRect, const Node& target) {
    Layout::Settle();
    const auto middleOf = [&](const Node& node) {
        return UiHelper::GetWorldPointInWidget(scrollRect.GetNode(), UiHelper::GetWidgetWorldPoint(node));
    };
    const Vec2 distance = middleOf(*scrollRect.Viewport()) - middleOf(target);
    const Vec2 room = scrollRect.Content()->Size() - scrollRect.Viewport()->Size();
    Vec2 position = scrollRect.NormalizedPosition();
    for (const int axis : {0, 1})
        if (room[axis] > 0)
            position[axis] -= distance[axis] / room[axis];
    return glm::clamp(position, 0.f, 1.f);
}

void ScrollViewHelper::ScrollRectCenterOnItem(ScrollRect& scrollRect, const Node& target) {
    scrollRect.SetNormalizedPosition(CalculateCenterOnItem(scrollRect, target));
}

void ScrollViewHelper::ScrollRectMoveItemToCenter(ScrollRect& scrollRect, const Node& target, float duration,
                                                  float delay) {
    ScrollRectMove(scrollRect, CalculateCenterOnItem(scrollRect, target), duration, delay);
}

void ScrollViewHelper::ScrollRectMoveItemToCenter(ScrollRect& scrollRect, const Node& from, const Node& to,
                                                  float duration, float delay) {
    ScrollRectMove(scrollRect, CalculateCenterOnItem(scrollRect, from), CalculateCenterOnItem(scrollRect, to), duration,
                   delay);
}

void ScrollViewHelper::ScrollRectMoveItemToCenter(ScrollRect& scrollRect, int targetIndex, float duration,
                                                  float delay) {
    ScrollRectMoveItemToCenter(scrollRect, *scrollRect.Content()->Child(targetIndex), duration, delay);
}

void ScrollViewHelper::ScrollRectMoveItemToCenter(ScrollRect& scrollRect, int fromIndex, int toIndex, float duration,
                                                  float delay) {
    const Node& content = *scrollRect.Content();
    ScrollRectMoveItemToCenter(scrollRect, *content.Child(fromIndex), *content.Child(toIndex), duration, delay);
}

void ScrollViewHelper::ScrollRectMove(ScrollRect& scrollRect, Vec2 toNPosition, float duration, float delay) {
    Tween::KillAll(scrollRect.GetNode());
    Tween::Property(scrollRect, &ScrollRect::NormalizedPosition, &ScrollRect::SetNormalizedPosition, toNPosition,
                    duration)
        .SetDelay(delay)
        .SetId(scrollRect.GetNode());
}

void ScrollViewHelper::ScrollRectMove(ScrollRect& scrollRect, Vec2 fromNPosition, Vec2 toNPosition, float duration,
                                      float delay) {
    scrollRect.SetNormalizedPosition(fromNPosition);
    ScrollRectMove(scrollRect, toNPosition, duration, delay);
}

} // namespace GameFramework
