#include "framework/lists/ScrollItemBase.h"

#include "engine/input/Raycaster.h"
#include "engine/render/canvas/CanvasGroup.h"
#include "engine/resources/Attributes.h"
#include "engine/tween/Tween.h"

#include <array>

namespace GameFramework {

namespace {

using enum ScrollItemBase::DragDirectionTpye;

constexpr std::array<std::string_view, 4> kDirectionNames{"Left", "Right", "Up", "Down"};

void SetElementAlpha(const Node& node, float alpha) {
    if (const Ref<CanvasGroup> group = node.Get<CanvasGroup>())
        group->SetAlpha(alpha);
    else if (const Ref<Image> image = node.Get<Image>())
        image->SetAlpha(alpha);
}

} // namespace

bool ParseValue(std::string_view text, ScrollItemBase::DragDirectionTpye& direction) {
    const auto found = std::ranges::find(kDirectionNames, text);
    direction = static_cast<ScrollItemBase::DragDirectionTpye>(found - kDirectionNames.begin());
    return found != kDirectionNames.end();
}

void ScrollItemBase::Read(Attributes& in) {
    in.Read("icon", icon);
    in.Read("moveMinDistance", moveMinDistance);
    in.Read("allowedDragDirection", allowedDragDirection);
}

void ScrollItemBase::Init(const ScrollItemData& itemData) {
    if (!allowedDragDirection)
        allowedDragDirection = {Left, Right, Up, Down};
    data = itemData;
}

bool ScrollItemBase::OnIconTouchEnd(PointerEvent*, UIDragObject& sender) {
    if (!OnTouchEnd(*this, GetCollisionPos()) && IsAlive())
        GobackStart(sender);
    return true;
}

void ScrollItemBase::OnIconClick(PointerEvent* eventData, UIDragObject&) {
    if (!eventData->isDragging)
        OnClick(*this);
}

bool ScrollItemBase::IsAllowedDrag(Vec2 direction) const {
    const Vec2 length = glm::abs(direction);
    if (!allowedDragDirection || length.x == length.y || std::max(length.x, length.y) <= moveMinDistance)
        return false;
    const DragDirectionTpye way =
        length.x > length.y ? (direction.x < 0 ? Left : Right) : (direction.y > 0 ? Up : Down);
    return std::ranges::count(*allowedDragDirection, way) != 0;
}

void ScrollItemBase::GobackStart(UIDragObject& sender) {
    GlideBack(sender, sender.StartWorldPos);
}

void ScrollItemBase::GlideBack(const UIDragObject& sender, std::optional<Vec2> home) {
    Node& node = icon->GetNode();
    Tween::KillAll(node, sender.IsSmoothMove ? Ending::Complete : Ending::StayPut);
    SetIconTouchable(false);
    Tween::Rotate(node, sender.StartRotation, sender.EffectDuration).SetEase(sender.TouchEffectEaseType);
    if (home)
        Tween::Move(node, *home, sender.EffectDuration).SetEase(sender.TouchEffectEaseType);
    // Last, so that the owner finds the icon at home and no step of the way is still to come.
    Tween::Scale(node, sender.StartScale, sender.EffectDuration)
        .SetEase(sender.TouchEffectEaseType)
        .OnComplete({this, &ScrollItemBase::GobackFinish});
}

void ScrollItemBase::GobackFinish() {
    SetIconTouchable(true);
    OnGoBackFinish(*this);
}

// The icon's own image is not all that takes the finger for it: a tile may widen its touch with a clear child, and an
// owner that shows the tile's state may switch the image back on. Only a raycaster switches off all of it.
void ScrollItemBase::SetIconTouchable(bool isTouchable) {
    icon->SetRaycastTarget(isTouchable);
    icon->GetNode().GetOrAdd<Raycaster>()->SetEnabled(isTouchable);
}

void ScrollItemBase::HideElement(Ref<Node> elementObj) {
    SetElementAlpha(*elementObj, 0);
}

void ScrollItemBase::ShowElement(Ref<Node> elementObj) {
    SetElementAlpha(*elementObj, 1);
}

} // namespace GameFramework
