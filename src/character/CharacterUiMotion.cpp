// How she moves, and how one background gives way to the next.

#include "character/CharacterUi.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Sequence.h"

namespace {

constexpr std::string_view kIdle = "idle";
constexpr float kHoverHigh = -150;
constexpr float kHoverLow = -170;
constexpr float kHoverSeconds = 0.8f;

constexpr float kAbovePanelY = 173;
constexpr float kCloseUpScale = 1.2f;
constexpr float kMoveSeconds = 0.3f;

constexpr std::string_view kBackgroundTrigger = "BgAnimation";

} // namespace

void CharacterUi::PlayAction(std::string_view action) {
    if (action != kIdle)
        return;
    // Ends a hovering that is already under way, so that repeated calls do not leave two endless
    // sequences pulling at one node.
    StopAction(action);
    // One round takes 1.6 seconds, 0.8 up to -150 and 0.8 down to -170. The first rise starts from
    // wherever she stands.
    Sequence::For(*ccCharacterRoot)
        .Append(Tween::MoveAnchoredY(ccCharacterRoot, kHoverHigh, kHoverSeconds))
        .Append(Tween::MoveAnchoredY(ccCharacterRoot, kHoverLow, kHoverSeconds))
        .SetLoops(Tween::kForever);
}

void CharacterUi::StopAction(std::string_view action) {
    if (action != kIdle)
        return;
    // This ends every tween on the root, not just the hovering. Only the scale is put back; the
    // height is not set here.
    Tween::KillAll(*ccCharacterRoot);
    ccCharacterRoot->SetScale(1);
}

void CharacterUi::MoveIn() {
    MoveTo(kAbovePanelY, 1);
}

void CharacterUi::MoveOut() {
    MoveTo(0, kCloseUpScale);
}

void CharacterUi::MoveTo(float y, float scale) {
    // Moves another node than the hovering does, so that StopAction does not cut this short.
    Tween::MoveAnchoredY(ccImportantNode, y, kMoveSeconds).SetEase(Ease::InOutSine);
    Tween::Scale(ccImportantNode, scale, kMoveSeconds).SetEase(Ease::InOutSine);
}

void CharacterUi::KeepBackgroundBehind() {
    // Copies the picture only. Whether it is drawn is decided in PlayAnimation and
    // OnAnimationFinish.
    ccBgBehind_Image->SetSprite(ccBgFront_Image->GetSprite());
}

void CharacterUi::PlayAnimation(const DressUpTemplate& piece) {
    const Ref<Animator> animator = GetNode().Get<Animator>();
    if (!animator || piece.Animator.empty())
        return;
    // The old background is drawn only while the new one fades in: a covered picture of that size is not free.
    if (piece.Animator == kBackgroundTrigger)
        ccBgBehind_Image->SetEnabled(ccBgBehind_Image->GetSprite() != nullptr);
    animator->SetTrigger(piece.Animator);
}

void CharacterUi::OnAnimationFinish(std::string_view triggerName) {
    if (triggerName == kBackgroundTrigger) {
        // The new background now covers the old one, so it becomes the picture that the next
        // change starts from.
        KeepBackgroundBehind();
        ccBgBehind_Image->SetEnabled(false);
    }
    GetNode().Get<Animator>()->ResetTrigger(triggerName);
}
