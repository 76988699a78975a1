// A nest's fairy while she is picked up, and on her way home.

#include "eggnest/EggNest.h"

#include "eggnest/EggNestScene.h"
#include "engine/render/canvas/Canvas.h"

namespace {

constexpr int kNestsInARow = 3;

} // namespace

void EggNest::HoldFairy(Ref<UIDragObject> fairy) {
    mFairyDragObject = fairy;
    FairyNode().SetParent(ccFairyOffset, Keep::World);
    fairy->OnTouchBegin = {this, &EggNest::OnFairyTouchBegin};
    fairy->OnTouchEnd = {this, &EggNest::OnFairyTouchEnd};
    fairy->OnGoBackFinish = {this, &EggNest::OnFairyGoBackFinish};
}

void EggNest::OnFairyTouchBegin(PointerEvent*, UIDragObject& sender) {
    FairyNode().Get<Canvas>()->SetSortingOrder(kHeldOrder);
    // She may have been caught on her way home, and must not return to that spot.
    sender.StartWorldPos = ccFairyOffset->WorldPosition();
    sender.StartScale = Vec2(1);
    sender.StartRotation = 0;
}

bool EggNest::OnFairyTouchEnd(PointerEvent* eventData, UIDragObject&) {
    return onFairyTouchEnd(*eventData, *this);
}

Rect EggNest::FairyBounds() const {
    // By the nest's scale, not her own: the press effect must not widen her reach.
    const Vec2 size = FairyNode().Size() * ccFairyOffset->WorldScale();
    return Rect::At(FairyNode().WorldPosition() - size / 2.f, size);
}

void EggNest::SetFairyDragEnable(bool enable) {
    FairyNode().Get<Image>()->SetRaycastTarget(enable);
    FairyNode().FindChild("Grip")->Get<Image>()->SetRaycastTarget(enable);
}

Tween& EggNest::SlideFairyHome(float seconds, int sortingOrder) {
    Node& fairy = FairyNode();
    fairy.Get<Canvas>()->SetSortingOrder(sortingOrder);
    Tween::KillAll(fairy);
    Tween::Scale(fairy, 1, seconds);
    Tween::Rotate(fairy, 0, seconds);
    return Tween::MoveLocal(fairy, Vec2(0), seconds);
}

void EggNest::PutFairyHome() {
    Node& fairy = FairyNode();
    Tween::KillAll(fairy);
    fairy.SetScale(1);
    fairy.SetRotation(0);
    fairy.SetLocalPosition(Vec2(0));
    ResetFairySortingOrder();
}

void EggNest::ResetFairySortingOrder() {
    FairyNode().Get<Canvas>()->SetSortingOrder(GetFairyOriginSortingOrder());
}

int EggNest::GetFairyOriginSortingOrder() const {
    const int rowsAbove = (EggNestScene::kNestCount - 1 - mEggNestTag) / kNestsInARow;
    return rowsAbove * 2 + 1;
}
