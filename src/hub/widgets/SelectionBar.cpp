/*
 * Slides a row of items by moving their common content node. Items are spawned first, then Init
 * measures them and sets the resting position, and from then on Move does the stepping. A plain
 * bar lets the content travel and tells onMoveTo where it stopped. A looping bar reorders its
 * items after the slide and puts the content back, so it never travels further than one step and
 * does not call onMoveTo.
 */
#include "hub/widgets/SelectionBar.h"

#include "engine/core/errors/Failure.h"
#include "engine/resources/Attributes.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"

namespace {

constexpr float kSlideSeconds = 0.2f;

} // namespace

void SelectionBar::Read(Attributes& in) {
    in.Require("template", mTemplate);
    in.Require("contentRoot", mLayout);
    in.Read("isLoop", mIsLoop);
    if (in.Read("showCount", mShowCount) && mShowCount < 1)
        in.Report("a bar shows at least one item");
}

Ref<Node> SelectionBar::Spawn(std::string name) {
    const Ref<Node> item = mTemplate->Instantiate(Content());
    item->SetName(std::move(name));
    // Position, scale and rotation are set outright, so nothing of the template's own placement is
    // carried over.
    item->SetLocalPosition(Vec2(0));
    item->SetScale(1);
    item->SetWorldRotation(0);
    item->SetActive(true);
    return mItemObjList.emplace_back(item);
}

void SelectionBar::Init() {
    if (mItemObjList.empty())
        throw Failure("The bar {} has no items", GetNode().Path());
    // The first item stands for all: steps are right only while the items are equally wide.
    mItemlength = mItemObjList.front()->Size().x;
    mContentOriginPos = {mIsLoop ? -Stride() : 0, Content()->AnchoredPosition().y};
    // With four items a loop starts at index 3, so the order is 3, 0, 1, 2. Item 3 waits one step
    // left of the view and item 0 is the first one seen.
    mCurIndex = mIsLoop ? ItemCount() - 1 : 0;
    if (mIsLoop)
        Refresh();
    Content()->SetAnchoredPosition(mContentOriginPos);
}

void SelectionBar::Refresh() {
    for (int place = 0; place < ItemCount(); ++place)
        mItemObjList[(mCurIndex + place) % ItemCount()]->SetSiblingIndex(place);
}

void SelectionBar::Move(int step) {
    const int index = mCurIndex + step;
    // Five items with three shown allow the indices 0 to 2; at 3 the bar would show a gap.
    const bool isPastAnEnd = !mIsLoop && (index < 0 || index > ItemCount() - mShowCount);
    // The empty check also guards the remainder below against a division by zero.
    if (mItemObjList.empty() || isPastAnEnd || Tween::IsTweening(*Content()))
        return;
    // Adding the count keeps a step back from 0 positive: (-1 + 4) % 4 = 3.
    mCurIndex = (index + ItemCount()) % ItemCount();
    // With a stride of 110 a loop rests at -110 and slides to -220 or 0. A plain bar starts from 0
    // and is placed by its index, so index 2 lies at -220.
    const float target = mContentOriginPos.x - Stride() * (mIsLoop ? step : mCurIndex);
    Tween::MoveAnchoredX(Content(), target, kSlideSeconds).OnComplete({this, &SelectionBar::OnSlid});
}

void SelectionBar::OnSlid() {
    if (!mIsLoop)
        return onMoveTo(mCurIndex, mItemObjList[mCurIndex]);
    // The new order and the jump back cancel each other out.
    Refresh();
    Content()->SetAnchoredPosition(mContentOriginPos);
}
