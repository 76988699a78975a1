#pragma once

#include "engine/scene/Blueprint.h"
#include "engine/ui/ScrollRect.h"

#include <deque>

namespace GameFramework {

// Where the content is anchored along the list. Top is also the left end of a row, Bottom its right end.
enum class eScrollLoopViewLayout { Top, Centter, Bottom };

// A node of the pool and the index that it shows.
struct ScrollLoopItem {
    int Index = 0;
    Ref<Node> Go;

    void SetItem(int _index, Ref<Node> _go) { *this = {_index, _go}; }
};

// A list of any number of equally long items that needs only as many nodes as fit the view, and one more. Nodes that
// scroll out at one end come back in at the other, and the owner fills them anew.
class ScrollLoopView : public Behaviour {
public:
    Delegate<void(Ref<Node>)> OnItemCreate;
    Delegate<void(Ref<Node>, int index)> OnItemVisible;

    // Makes the pool, once. The layout and the direction must be settled by then.
    void Init();
    void SetLayout(eScrollLoopViewLayout layout) { mLayout = layout; }
    bool IsHorizontal() const { return mScrollRect->IsHorizontal(); }
    bool IsVertical() const { return mScrollRect->IsVertical(); }
    void SetIsHorizontal(bool scrolls) { mScrollRect->SetHorizontal(scrolls); }
    void SetIsVertical(bool scrolls) { mScrollRect->SetVertical(scrolls); }

    // A new count starts the list over from its first item; the same count only refreshes it.
    void SetMaxItemCount(int _count);
    // Lengthens the list. The new items show as it scrolls.
    void AddNew(int _count);
    void UpdateAll();

    void MoveToIndex(int _index);
    // The direction is 1 for onwards and -1 for back.
    void MoveOne(int _dir);
    bool IsEnd(int _dir) const;

    // Empty while the index has no node.
    Ref<Node> GetItemObject(int _index) const;
    std::vector<Ref<Node>> GetAllItemObject() const { return mPool; }

    // For pulling to refresh: the calls come as the scrolled distance falls to the threshold and rises above it again.
    // A threshold of 0 is none.
    void SetRefreshFlag(float _pos, Callback _callShow, Callback _callHide);

    void Read(Attributes& in) override;
    void OnFirstFrame() override { Init(); }

private:
    int Axis() const { return IsVertical() ? kAxisY : kAxisX; }
    // From the start of the list to a place along it.
    Vec2 Along(float distance) const { return IsVertical() ? Vec2(0, -distance) : Vec2(distance, 0); }
    // The point of a rectangle that lies at a fraction of its length, from the list's start.
    Vec2 PointAt(float fraction) const { return IsVertical() ? Vec2(0.5f, 1 - fraction) : Vec2(fraction, 0.5f); }
    float AnchorFraction() const;
    // How far the view's start lies past the list's.
    float ScrolledDistance() const;
    void ScrollTo(float distance);

    Ref<Node> CreateItem();
    void Resize(int count);
    void Assign(ScrollLoopItem& item, int index);
    void FollowScroll();
    void FollowRefreshThreshold();
    void ShowFrom(int first);

    std::shared_ptr<Blueprint> mItemBlueprint;
    Ref<ScrollRect> mScrollRect;
    Ref<Node> mContainer;
    eScrollLoopViewLayout mLayout = eScrollLoopViewLayout::Top;

    Vec2 mItemSize{0};
    float mItemLength = 1;
    float mViewLength = 0;
    int mCount = 0;
    std::vector<Ref<Node>> mPool;
    // The nodes in use, lowest index first.
    std::deque<ScrollLoopItem> mItems;

    float mRefreshThreshold = 0;
    Callback mRefreshShow, mRefreshHide;
    bool mIsRefreshShown = false;
};

} // namespace GameFramework
