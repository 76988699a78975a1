// What becomes of a fairy that is let go, and the finger that shows how to merge.

#include "eggnest/EggNestScene.h"

using namespace GameFramework;

namespace {

constexpr float kMergeSeconds = 0.3f;
constexpr float kSettleSeconds = 0.15f;
constexpr float kMakeWaySeconds = 0.3f;

// The fade ends at 0.7 + 0.3 = 1 s, just as the move starts, so the finger is fully visible while
// it travels. One round lasts 1 + 0.6 = 1.6 s.
constexpr float kFingerFadeDelay = 0.7f;
constexpr float kFingerFadeSeconds = 0.3f;
constexpr float kFingerMoveDelay = 1;
constexpr float kFingerMoveSeconds = 0.6f;

} // namespace

// Returns true when the fairy was merged or exchanged. A nest that holds an egg counts as no
// place, and this call then leaves the board as it was.
bool EggNestScene::OnFairyTouchEnd(const PointerEvent& eventData, EggNest& moveEggNest) {
    // A second finger may have merged her away while she was held.
    const bool isDropped = !eventData.isCancelled && moveEggNest.HasFairy();
    const Ref<EggNest> target = isDropped ? FindNestUnder(moveEggNest) : nullptr;
    const bool isPlaced = target && !target->HasEgg();
    if (isPlaced)
        FairyMerge(moveEggNest, *target);
    RestartFingerTip();
    return isPlaced;
}

Ref<EggNest> EggNestScene::FindNestUnder(const EggNest& moveEggNest) const {
    // The first overlapping nest by tag wins, not the nearest: a fairy over nests 2 and 5 goes to
    // 2. Her own nest is left out because she overlaps herself.
    for (const Ref<EggNest>& nest : mEggNests)
        if (nest.Get() != &moveEggNest && nest->FairyBounds().Overlaps(moveEggNest.FairyBounds()))
            return nest;
    return nullptr;
}

void EggNestScene::FairyMerge(EggNest& moveEggNest, EggNest& targetEggNest) {
    const EggNest::Contents& moved = moveEggNest.contents();
    const EggNest::Contents& target = targetEggNest.contents();
    // The level must match as well as the row, because levels past the grandest share one row: 11
    // and 12 have the same key but must not merge. A nest without a row takes the fairy by
    // Exchange.
    if (target.eggNestConfig && target.eggNestConfig->key == moved.eggNestConfig->key && target.level == moved.level)
        Merge(moveEggNest, targetEggNest);
    else
        Exchange(moveEggNest, targetEggNest);
    // Dragging comes back later, from Merge's timer or Exchange's tween, so switching it off after
    // them does not undo their work.
    SetAllFairysDragEnable(false);
    WriteEggNestJson();
}

void EggNestScene::Merge(EggNest& moveEggNest, EggNest& targetEggNest) {
    targetEggNest.MergeFrom(moveEggNest);
    // A timer left from an earlier merge would switch dragging on before this one's 0.3 s are
    // over.
    Timer::Instance().Del(mDelayTimerId);
    mDelayTimerId = Timer::Instance().Add(kMergeSeconds, {this, [this] { SetAllFairysDragEnable(true); }});
    RefreshSpawnEggBtn();
    mIsNeedFingerTip = false;
}

void EggNestScene::Exchange(EggNest& moveEggNest, EggNest& targetEggNest) {
    moveEggNest.ExchangeFairy(targetEggNest);
    const auto onSettled = [this, left = Ref(moveEggNest), taken = Ref(targetEggNest)] {
        SetAllFairysDragEnable(true);
        left->ResetFairySortingOrder();
        taken->ResetFairySortingOrder();
    };
    moveEggNest.SlideFairyHome(kMakeWaySeconds, EggNest::kHeldOrder);
    targetEggNest.SlideFairyHome(kSettleSeconds, EggNest::kDroppedOrder).OnComplete({this, onSettled});
}

void EggNestScene::SetAllFairysDragEnable(bool enable) {
    for (const Ref<EggNest>& nest : mEggNests)
        nest->SetFairyDragEnable(enable);
}

std::pair<Ref<EggNest>, Ref<EggNest>> EggNestScene::FindCanLevelUpFairys() const {
    for (auto first = mEggNests.begin(); first != mEggNests.end(); ++first)
        for (auto second = first + 1; second != mEggNests.end(); ++second)
            if ((*first)->HasFairy() && (*second)->HasFairy() && (*first)->level() == (*second)->level())
                return {*first, *second};
    return {};
}

// Loops through ShowFingerTip's completion and looks for a pair anew in each round. The loop ends,
// with the finger hidden, when no pair is left or a merge has been made.
void EggNestScene::RestartFingerTip() {
    HideFingerTip();
    if (const auto [from, to] = FindCanLevelUpFairys(); mIsNeedFingerTip && from)
        ShowFingerTip(from, to);
}

void EggNestScene::ShowFingerTip(Ref<EggNest> from, Ref<EggNest> to) {
    Node& finger = ccFingerTip_CanvasGroup->GetNode();
    finger.SetActive(true);
    finger.SetWorldPosition(from->GetNode().WorldPosition());
    Tween::Fade(*ccFingerTip_CanvasGroup, 1, kFingerFadeSeconds).SetDelay(kFingerFadeDelay);
    Tween::Move(finger, to->GetNode().WorldPosition(), kFingerMoveSeconds)
        .SetDelay(kFingerMoveDelay)
        .OnComplete({this, &EggNestScene::RestartFingerTip});
}

void EggNestScene::HideFingerTip() {
    CanvasGroup& finger = *ccFingerTip_CanvasGroup;
    // The fade runs on the CanvasGroup and the move on its node, so both are killed, and before
    // the alpha is reset, or a running fade could raise it again.
    Tween::KillAll(finger);
    Tween::KillAll(finger.GetNode());
    finger.SetAlpha(0);
    finger.GetNode().SetActive(false);
}
