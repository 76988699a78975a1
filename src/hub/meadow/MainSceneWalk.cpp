// The heroine follows the scrolling landscape along her path, a little behind it.

#include "hub/meadow/MainScene.h"

#include <algorithm>

namespace {

constexpr std::string_view kIdle = "idle";
constexpr std::string_view kMove = "move";

// The rate, a second, at which she closes the gap to the scroll position.
constexpr float kFollowRate = 0.8f;
// With a smaller gap she has arrived, and so long after that she comes to rest.
constexpr float kArrivalGap = 0.03f;
constexpr float kSecondsBeforeIdle = 3;

} // namespace

void MainScene::BeginWalk() {
    mLastScrollNormalizedPosX = ccBgScrollView_ScrollRect->NormalizedPosition().x;
    mCheckCharacterTimeTotal = 0;
    mCharacterMoveAnimatorTrigger = kIdle;
}

void MainScene::Walk(float seconds) {
    const float scroll = ccBgScrollView_ScrollRect->NormalizedPosition().x;
    mLastScrollNormalizedPosX += (scroll - mLastScrollNormalizedPosX) * std::min(1.0f, seconds * kFollowRate);
    ccRoleContainer->SetWorldPosition(ccWayPoints_Spline->PointAt(std::clamp(mLastScrollNormalizedPosX, 0.0f, 1.0f)));

    if (std::abs(scroll - mLastScrollNormalizedPosX) >= kArrivalGap) {
        RequestCharacterAnimation(kMove);
        return;
    }
    mCheckCharacterTimeTotal += seconds;
    if (mCheckCharacterTimeTotal > kSecondsBeforeIdle)
        RequestCharacterAnimation(kIdle);
}

void MainScene::RequestCharacterAnimation(std::string_view trigger) {
    mCheckCharacterTimeTotal = 0;
    if (trigger == mCharacterMoveAnimatorTrigger)
        return;
    mCharacterMoveAnimatorTrigger = trigger;
    ccCharacterAnimation_Animator->SetTrigger(trigger);
}
