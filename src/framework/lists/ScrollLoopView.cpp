/*
 * Shows a long list through a small pool of nodes that are renumbered as it scrolls. A change of
 * the scroll position reaches FollowScroll, which works out the first index in view; ShowFrom then
 * picks the nodes, and Assign places each newcomer and has the owner fill it. Positions are
 * handled as a distance from the list's start, whatever the direction or anchoring. Init measures
 * the item and the view once, and the methods that change the count call it themselves.
 */
#include "framework/lists/ScrollLoopView.h"

#include "engine/core/errors/Failure.h"
#include "engine/resources/Attributes.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Layout.h"

#include <cmath>

namespace GameFramework {

void ScrollLoopView::Read(Attributes& in) {
    in.Require("item", mItemBlueprint);
    in.Require("container", mContainer);
    mScrollRect = GetNode().Get<ScrollRect>();
    if (!mScrollRect || in.Has("scroll"))
        in.Require("scroll", mScrollRect);
    in.Read("layout", mLayout, {"top", "centre", "bottom"});
}

void ScrollLoopView::Init() {
    if (!mPool.empty())
        return;
    // The sizes read below are only right once pending layout is done.
    Layout::Settle();
    const Ref<Node> firstItem = CreateItem();
    mItemSize = firstItem->Size();
    // The length is a divisor later on, and with a length of 0 the loop that fills the pool would
    // never end.
    if (mItemSize[Axis()] < 1)
        throw Failure("The item {} must be at least one unit long", firstItem->Path());
    mItemLength = mItemSize[Axis()];
    mViewLength = std::max(0.0f, mScrollRect->GetNode().Size()[Axis()]);

    mScrollRect->onValueChanged += {this, [this](Vec2) { FollowScroll(); }};
    mScrollRect->SetEnabled(true);
    const Vec2 anchor = PointAt(AnchorFraction());
    mContainer->SetAnchors(anchor, anchor);
    mContainer->SetPivot(anchor);

    mPool = {firstItem};
    // With items of 100 in a view of 250 this stops at four nodes: at distance 60 the view spans
    // 60 to 310 and touches items 0 to 3.
    while (mItemLength * (std::ssize(mPool) - 1) < mViewLength)
        mPool.push_back(CreateItem());
    for (const Ref<Node>& node : mPool)
        OnItemCreate(node);
}

void ScrollLoopView::SetMaxItemCount(int _count) {
    Init();
    if (_count == mCount)
        return UpdateAll();
    Resize(_count);
    // With nothing listed, ShowFrom takes every index as new and has it filled again. The nodes
    // are hidden because a short list may leave some unused.
    mItems.clear();
    for (const Ref<Node>& node : mPool)
        node->SetActive(false);
    ShowFrom(0);
    mScrollRect->SetNormalizedPosition({0, 1});
}

void ScrollLoopView::AddNew(int _count) {
    Init();
    // Content that is not anchored at its start would otherwise grow away from under the view.
    const float distance = ScrolledDistance();
    // Ten centred items of 100 in a view of 300 rest at distance 350, twelve at 450; ScrollTo
    // makes up for such a shift.
    Resize(mCount + _count);
    ScrollTo(distance);
}

void ScrollLoopView::UpdateAll() {
    // Walks a copy, since a handler called by Assign may change the count and so replace mItems.
    for (ScrollLoopItem item : std::deque(mItems))
        Assign(item, item.Index);
}

void ScrollLoopView::MoveToIndex(int _index) {
    Init();
    const float index = static_cast<float>(_index);
    if (IsVertical() || mLayout == eScrollLoopViewLayout::Top)
        ScrollTo(std::max(0.0f, mItemLength * (index + 1) - mViewLength));
    else if (mLayout == eScrollLoopViewLayout::Centter)
        ScrollTo(mItemLength * index);
    FollowScroll();
}

void ScrollLoopView::MoveOne(int _dir) {
    // Rounding must not leave a list that stands on an item just short of it.
    constexpr float kSlack = 0.01f;
    // From distance 250 with items of 100, onwards leads to 300 and back to 100. Nothing stops it
    // at the ends; IsEnd tells when they are reached.
    ScrollTo(mItemLength * (std::trunc(ScrolledDistance() / mItemLength + kSlack) + _dir));
}

bool ScrollLoopView::IsEnd(int _dir) const {
    if (mItems.empty())
        return true;
    // Onwards, the end counts as reached once the last item starts to show: for ten items of 100
    // in a view of 300, beyond 600. Back, it is while the first item still shows.
    return _dir == 1 ? ScrolledDistance() > mItemLength * (mCount - 1) - mViewLength : ScrolledDistance() < mItemLength;
}

Ref<Node> ScrollLoopView::GetItemObject(int _index) const {
    const auto found = std::ranges::find(mItems, _index, &ScrollLoopItem::Index);
    return found == mItems.end() ? nullptr : found->Go;
}

void ScrollLoopView::SetRefreshFlag(float _pos, Callback _callShow, Callback _callHide) {
    mRefreshThreshold = _pos;
    mRefreshShow = std::move(_callShow);
    mRefreshHide = std::move(_callHide);
}

float ScrollLoopView::AnchorFraction() const {
    // Gives 0, 0.5 or 1, and so depends on the order of the enum.
    return static_cast<float>(mLayout) / static_cast<float>(eScrollLoopViewLayout::Bottom);
}

float ScrollLoopView::ScrolledDistance() const {
    // The content's anchor and pivot share one fraction, so at position zero this share of the
    // surplus length lies before the view. Moving the content onwards lowers the distance.
    const float atRest = AnchorFraction() * (mItemLength * mCount - mViewLength);
    return atRest - glm::dot(mContainer->AnchoredPosition(), Along(1));
}

void ScrollLoopView::ScrollTo(float distance) {
    mContainer->SetAnchoredPosition(mContainer->AnchoredPosition() + Along(ScrolledDistance() - distance));
}

Ref<Node> ScrollLoopView::CreateItem() {
    const Ref<Node> node = mItemBlueprint->Instantiate(mContainer);
    // Anchored at the list's start, an item needs only its index times the length as its position.
    node->SetAnchors(PointAt(0), PointAt(0));
    node->SetPivot(PointAt(0));
    node->SetActive(false);
    return node;
}

void ScrollLoopView::Resize(int count) {
    mCount = std::max(0, count);
    Vec2 size = mItemSize;
    size[Axis()] = mItemLength * mCount;
    mContainer->SetSize(size);
}

void ScrollLoopView::Assign(ScrollLoopItem& item, int index) {
    item.Index = index;
    item.Go->SetName(std::to_string(index));
    item.Go->SetAnchoredPosition(Along(mItemLength * index));
    item.Go->SetActive(true);
    // Called last, so that the owner fills a node that is already placed and active.
    OnItemVisible(item.Go, index);
}

void ScrollLoopView::FollowScroll() {
    if (mCount > 0)
        FollowRefreshThreshold();
    // Past either end the nodes stay with the items at that end.
    const int lastFirst = std::max(0, mCount - static_cast<int>(mPool.size()));
    ShowFrom(std::clamp(static_cast<int>(ScrolledDistance() / mItemLength), 0, lastFirst));
}

void ScrollLoopView::FollowRefreshThreshold() {
    if (mRefreshThreshold == 0)
        return;
    // A pull past the start makes the distance negative: with a threshold of -80, a distance of
    // -90 shows and -70 hides. The exchange lets a call through only when the state changes.
    const bool isPulled = ScrolledDistance() <= mRefreshThreshold;
    if (std::exchange(mIsRefreshShown, isPulled) != isPulled)
        isPulled ? mRefreshShow() : mRefreshHide();
}

void ScrollLoopView::ShowFrom(int first) {
    // The nodes are a ring: an index always gets the same one, so a step of one item renumbers a single node.
    const int poolSize = static_cast<int>(mPool.size());
    std::deque<ScrollLoopItem> items;
    // With four nodes, first 2 puts items 2 to 5 on nodes 2, 3, 0 and 1. At first 3 only item 6 is
    // new, and it takes node 2, which item 2 has left.
    for (int index = first; index < std::min(first + poolSize, mCount); ++index)
        items.emplace_back().SetItem(index, mPool[index % poolSize]);

    // Replaced before any handler runs, so that GetItemObject already answers for the new range.
    const std::deque<ScrollLoopItem> before = std::exchange(mItems, items);
    for (ScrollLoopItem& item : items)
        if (std::ranges::find(before, item.Index, &ScrollLoopItem::Index) == before.end())
            Assign(item, item.Index);
}

} // namespace GameFramework
