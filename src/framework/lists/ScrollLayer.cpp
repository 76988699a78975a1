/*
 * Opens a list for input before making its tiles, and on request slides it from its far end to its
 * start.
 */
#include "framework/lists/ScrollLayer.h"

#include "framework/lists/ScrollViewHelper.h"

using GameFramework::ScrollViewHelper;

void ScrollLayer::Init(const DataList& scrollItemDataList) {
    SetEventEnable(true);
    InitItems(scrollItemDataList);
}

void ScrollLayer::MoveComplete() {
    constexpr float kSeconds = 0.4f;
    constexpr float kDelay = 0.3f;
    const Ref<ScrollRect> scrollRect = GetNode().GetBelow<ScrollRect>();
    if (!scrollRect)
        return;
    // A column starts at normalized position 1, a row at 0, so the two run opposite ways.
    if (scrollRect->IsVertical())
        ScrollViewHelper::ScrollRectMove(*scrollRect, {0, 0}, {0, 1}, kSeconds, kDelay);
    else
        ScrollViewHelper::ScrollRectMove(*scrollRect, {1, 0}, {0, 0}, kSeconds, kDelay);
}
