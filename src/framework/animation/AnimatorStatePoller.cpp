/*
 * Compares each animator layer with what was seen on the previous poll and reports the differences
 * as enter, completed, update and exit events. OnFirstFrame sizes one record per layer, and
 * LateTick sends each layer to PollBlending or PollSettled, which share those records. For a blend
 * from A to B the order is enter B, updates of B, then exit A, completed B and another update of B
 * once the blend is over.
 */
#include "framework/animation/AnimatorStatePoller.h"

#include "engine/resources/Attributes.h"
#include "engine/scene/Node.h"

namespace GameFramework {

void AnimatorStatePoller::Check(const Attributes& in) {
    if (!GetNode().Get<Animator>())
        in.Report("there is no animator on this node to watch");
}

void AnimatorStatePoller::OnFirstFrame() {
    mAnimator = GetNode().Get<Animator>();
    mLayerCount = mAnimator->LayerCount();
    mLayerLastStateNameHash.assign(mLayerCount, kNoState);
    mLayerLastStateInfos.assign(mLayerCount, {});
    mLayerStateIsInTranslated.assign(mLayerCount, false);
}

void AnimatorStatePoller::LateTick() {
    // The animator is tested again before each layer, because handlers run in between.
    for (int layer = 0; mAnimator && layer < mLayerCount; ++layer) {
        if (mAnimator->IsInTransition(layer))
            PollBlending(layer);
        else
            PollSettled(layer);
    }
}

void AnimatorStatePoller::PollBlending(int layer) {
    const AnimatorStateInfo state = mAnimator->NextState(layer);
    // Only the first poll of a blend stores the state being left, so a blend that is redirected
    // midway still reports the state it started from. The exit itself waits for PollSettled.
    if (!mLayerStateIsInTranslated[layer]) {
        mLayerStateIsInTranslated[layer] = true;
        mLayerLastStateInfos[layer] = mAnimator->CurrentState(layer);
    }
    if (std::exchange(mLayerLastStateNameHash[layer], state.fullPathHash) == state.fullPathHash)
        OnStateUpdate(mAnimator, state, layer);
    else
        OnStateEnter(mAnimator, state, layer);
}

void AnimatorStatePoller::PollSettled(int layer) {
    const AnimatorStateInfo state = mAnimator->CurrentState(layer);
    if (mLayerStateIsInTranslated[layer]) {
        mLayerStateIsInTranslated[layer] = false;
        OnStateExit(mAnimator, std::exchange(mLayerLastStateInfos[layer], state), layer);
        // A jump may have cut the blend short and landed in a third state, which has not been entered yet.
        if (std::exchange(mLayerLastStateNameHash[layer], state.fullPathHash) != state.fullPathHash)
            OnStateEnter(mAnimator, state, layer);
        OnStateEnterCompleted(mAnimator, state, layer);
        OnStateUpdate(mAnimator, state, layer);
    } else if (state.fullPathHash == mLayerLastStateNameHash[layer]) {
        OnStateUpdate(mAnimator, state, layer);
    } else {
        // The state changed with no blend seen, as in a direct jump. On the very first poll the
        // old hash is kNoState, so there is an enter but no exit.
        const AnimatorStateInfo left = std::exchange(mLayerLastStateInfos[layer], state);
        if (std::exchange(mLayerLastStateNameHash[layer], state.fullPathHash) != kNoState)
            OnStateExit(mAnimator, left, layer);
        OnStateEnter(mAnimator, state, layer);
        OnStateEnterCompleted(mAnimator, state, layer);
    }
}

// The events are raised from these virtual methods, so an override that does not call the base
// method silences the event.
void AnimatorStatePoller::OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) {
    onStateEnter(animator, state, layer);
}

void AnimatorStatePoller::OnStateEnterCompleted(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) {
    onStateEnterCompleted(animator, state, layer);
}

void AnimatorStatePoller::OnStateUpdate(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) {
    onStateUpdate(animator, state, layer);
}

void AnimatorStatePoller::OnStateExit(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) {
    onStateExit(animator, state, layer);
}

} // namespace GameFramework
