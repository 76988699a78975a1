/*
 * Scales a node in and out through ActionHelper's animations.
 */
#include "framework/widgets/GeneralScaleAction.h"

#include "framework/utils/ActionHelper.h"

namespace GameFramework {

void GeneralScaleAction::OnCreated() {
    GetNode().SetScale(0);
    mState = State::Initial;
}

void GeneralScaleAction::Show(float delay) {
    // The exchange stores the new state while testing the old one, so a repeated Show neither
    // restarts the animation nor queues a second breath.
    if (std::exchange(mState, State::Shown) == State::Shown)
        return;
    ActionHelper::PlayGeneralScaleShow(GetNode()).PrependWait(delay).AppendCall(
        {this, [this] { ActionHelper::PlayIntenseBreathAction(GetNode()); }});
}

void GeneralScaleAction::Hide() {
    if (std::exchange(mState, State::Hidden) != State::Hidden)
        ActionHelper::PlayGeneralScaleHide(GetNode());
}

} // namespace GameFramework
