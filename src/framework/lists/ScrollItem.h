#pragma once

#include "framework/lists/ScrollItemBase.h"

class ScrollRect;

namespace GameFramework {

// The tile of a scrolling list. For each gesture on its icon it decides whether the finger clicks the tile, scrolls the
// list, or pulls the icon out. A subclass calls the version here first.
class ScrollItem : public ScrollItemBase {
public:
    Ref<UIDragObject> uiDrag;

    void Init(const ScrollItemData& itemData) override;

    void OnIconTouchBegin(PointerEvent* eventData, UIDragObject& sender) override;
    void OnIconDragBegin(PointerEvent* eventData, UIDragObject& sender) override;
    void OnIconDragEnd(PointerEvent* eventData, UIDragObject& sender) override;
    bool OnIconDragLimit(PointerEvent* eventData, UIDragObject& sender) override;
    void GobackStart(UIDragObject& sender) override;
    void GobackFinish() override;

    void OnDestroyed() override;

private:
    void SetUpIcon();
    void MakePlaceholder();
    void Scroll(PointerEvent& eventData, Vec2 distance);
    void PullOut();

    // Stands in the icon's slot while that is pulled out.
    Ref<Image> mCloneIcon;
    // How the running gesture has been judged; it is not judged again.
    bool mIsDragOut = false;
    bool mIsScrolling = false;
    // The icon's home.
    Ref<Node> mOriginTransform;
    int mOriginSiblingIndex = 0;
    Ref<ScrollRect> mScrollRect;
};

} // namespace GameFramework
