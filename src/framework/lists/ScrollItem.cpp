/*
 * Sorts each gesture on a tile's icon into a click, a scroll of the enclosing list or a pulled-out
 * icon. The list, if one is found, gets the drag's start and end, while the steps between pass
 * through OnIconDragLimit, which judges them until one of two flags settles the gesture. PullOut
 * takes the icon out of the tile and halts the list; GobackFinish undoes both once the icon has
 * glided back. Init comes first, since it records the home to which the icon returns.
 */
#include "framework/lists/ScrollItem.h"

#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "framework/utils/ObjectHelper.h"
#include "framework/utils/UiHelper.h"

namespace GameFramework {

void ScrollItem::Init(const ScrollItemData& itemData) {
    ScrollItemBase::Init(itemData);
    if (!icon)
        icon = ObjectHelper::FindComponentInChildren<Image>(GetNode(), "Icon");
    if (icon)
        SetUpIcon();
    mScrollRect = ObjectHelper::FindComponentInParent<ScrollRect>(GetNode());
    // Comes after SetUpIcon, which records the parent and sibling index that the placeholder
    // takes.
    if (data.canDrag)
        MakePlaceholder();
}

void ScrollItem::SetUpIcon() {
    Node& node = icon->GetNode();
    uiDrag = node.Get<UIDragObject>();
    uiDrag->CanDragMove = data.canDrag;
    uiDrag->OnClick += {this, &ScrollItem::OnIconClick};
    uiDrag->OnTouchBegin += {this, &ScrollItem::OnIconTouchBegin};
    uiDrag->OnTouchEnd += {this, &ScrollItem::OnIconTouchEnd};
    uiDrag->OnDragBegin += {this, &ScrollItem::OnIconDragBegin};
    uiDrag->OnDraging += {this, &ScrollItem::OnIconDraging};
    uiDrag->OnDragEnd += {this, &ScrollItem::OnIconDragEnd};
    uiDrag->OnDragLimit += {this, &ScrollItem::OnIconDragLimit};
    if (data.touchOffset != Vec2(0))
        uiDrag->TouchEffectAnchoredPositionBy = data.touchOffset;
    if (data.iconSprite) {
        icon->SetSprite(data.iconSprite);
        icon->SetNativeSize();
    }
    // Read while the icon is still at home; GobackFinish puts it back by these two.
    mOriginTransform = node.Parent();
    mOriginSiblingIndex = node.SiblingIndex();
}

void ScrollItem::MakePlaceholder() {
    const Ref<Node> node = Node::Create("CloneIcon", mOriginTransform);
    node->SetSiblingIndex(mOriginSiblingIndex);
    node->SetLocalPosition(icon->GetNode().LocalPosition());
    mCloneIcon = node->Add<Image>();
    mCloneIcon->SetSprite(data.iconSprite);
    mCloneIcon->SetNativeSize();
    mCloneIcon->SetRaycastTarget(false);
    mCloneIcon->SetEnabled(false);
}

void ScrollItem::OnIconTouchBegin(PointerEvent* eventData, UIDragObject& sender) {
    mIsDragOut = mIsScrolling = false;
    if (mScrollRect)
        mScrollRect->StopInertia();
    if (sender.TouchEffect) {
        Node& node = icon->GetNode();
        // An older tween left running would pull against the two started here.
        Tween::KillAll(node, Ending::Complete);
        Tween::Rotate(node, sender.StartRotation + sender.TouchEffectRotationBy, sender.EffectDuration)
            .SetEase(sender.TouchEffectEaseType);
        Tween::Scale(node, sender.StartScale + sender.TouchEffectScaleBy, sender.EffectDuration)
            .SetEase(sender.TouchEffectEaseType);
    }
    ScrollItemBase::OnIconTouchBegin(eventData, sender);
}

// The list hears of the drag before it is known whether the gesture scrolls, so that Scroll can
// hand on steps from the first one.
void ScrollItem::OnIconDragBegin(PointerEvent* eventData, UIDragObject&) {
    if (mScrollRect)
        mScrollRect->OnBeginDrag(*eventData);
}

void ScrollItem::OnIconDragEnd(PointerEvent* eventData, UIDragObject&) {
    if (mScrollRect)
        mScrollRect->OnEndDrag(*eventData);
}

// Answers true, which holds the icon still, until mIsDragOut is set. With moveMinDistance 1 and
// only Up allowed in a vertical list, a distance of (0.2, 0.5) settles nothing, (0.2, 1.5) pulls
// the icon out, and (0.2, -1.5) scrolls, after which turning upwards goes on scrolling.
bool ScrollItem::OnIconDragLimit(PointerEvent* eventData, UIDragObject& sender) {
    if (mIsDragOut)
        return false;
    const Vec2 distance = sender.RealWorldPos - sender.StartWorldPos;
    if (mIsScrolling || !IsAllowedDrag(distance)) {
        Scroll(*eventData, distance);
    } else if (!DragJudgmentClick()) {
        PullOut();
    } else if (OnClick) {
        // Settles the gesture, so that a further step cannot raise OnClick again.
        mIsDragOut = true;
        // The end of this drag will not come, and the list must not wait for it.
        OnIconDragEnd(eventData, sender);
        UiHelper::RemoveUiEventFocus(eventData);
        OnClick(*this);
    }
    return true;
}

void ScrollItem::Scroll(PointerEvent& eventData, Vec2 distance) {
    if (!mScrollRect)
        return;
    // Only travel along an axis in which the list scrolls settles the gesture. Shorter travel is
    // handed on as well, but leaves the icon free to be pulled out.
    mIsScrolling = mIsScrolling || (mScrollRect->IsHorizontal() && std::abs(distance.x) > moveMinDistance) ||
                   (mScrollRect->IsVertical() && std::abs(distance.y) > moveMinDistance);
    mScrollRect->OnDrag(eventData);
}

void ScrollItem::PullOut() {
    mIsDragOut = true;
    if (mScrollRect) {
        // Out of the list's mask.
        icon->GetNode().SetParent(mScrollRect->GetNode().Parent(), Keep::World);
        // Keeps the list from scrolling under the pulled-out icon until GobackFinish or
        // OnDestroyed switches it on again.
        mScrollRect->SetEnabled(false);
    }
    if (data.iconDragSprite)
        icon->SetSprite(data.iconDragSprite);
    if (mCloneIcon)
        mCloneIcon->SetEnabled(true);
    OnDragOut(*this);
}

// Aims at the placeholder's present position, which holds even if the list has moved since the
// touch. An icon that was not pulled out only turns and scales back; it is set into the slot after
// GlideBack, which has by then ended any older tween.
void ScrollItem::GobackStart(UIDragObject& sender) {
    const std::optional<Vec2> slot = mCloneIcon ? std::optional(mCloneIcon->GetNode().WorldPosition()) : std::nullopt;
    GlideBack(sender, mIsDragOut ? slot : std::nullopt);
    if (slot && !mIsDragOut)
        icon->GetNode().SetWorldPosition(*slot);
}

void ScrollItem::GobackFinish() {
    mIsDragOut = mIsScrolling = false;
    Node& node = icon->GetNode();
    if (node.Parent() != mOriginTransform)
        node.SetParent(mOriginTransform, Keep::World);
    // Has to follow SetParent, as the index counts among the children of the home node.
    node.SetSiblingIndex(mOriginSiblingIndex);
    // The list may have been moved or laid out anew while the icon was on its way.
    if (mCloneIcon)
        node.SetLocalPosition(mCloneIcon->GetNode().LocalPosition());
    if (data.iconSprite)
        icon->SetSprite(data.iconSprite);
    if (mCloneIcon)
        mCloneIcon->SetEnabled(false);
    if (mScrollRect)
        mScrollRect->SetEnabled(true);
    // Comes last because it tells the owner, who then finds the icon, the flags and the list
    // restored.
    ScrollItemBase::GobackFinish();
}

// A tile that is removed while its icon is out must leave neither the icon behind nor the list stuck.
void ScrollItem::OnDestroyed() {
    // An icon still inside the tile means that this tile has not switched the list off.
    if (!icon || icon->GetNode().IsWithin(GetNode()))
        return;
    icon->GetNode().Destroy();
    if (mScrollRect)
        mScrollRect->SetEnabled(true);
}

} // namespace GameFramework
