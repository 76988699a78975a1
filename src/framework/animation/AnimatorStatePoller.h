#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/objects/Delegate.h"

namespace GameFramework {

// Watches the animator of its node and turns each layer's changes of state into events.
class AnimatorStatePoller : public Behaviour {
public:
    using StateEvent = Delegate<void(Ref<Animator>, const AnimatorStateInfo&, int layer)>;

    // A state is entered when the blend into it starts, and completely so when that has ended.
    StateEvent onStateEnter, onStateEnterCompleted, onStateUpdate, onStateExit;

    void Check(const Attributes& in) override;
    void OnFirstFrame() override;
    void LateTick() override;

protected:
    virtual void OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int layer);
    virtual void OnStateEnterCompleted(Ref<Animator> animator, const AnimatorStateInfo& state, int layer);
    virtual void OnStateUpdate(Ref<Animator> animator, const AnimatorStateInfo& state, int layer);
    virtual void OnStateExit(Ref<Animator> animator, const AnimatorStateInfo& state, int layer);

private:
    static constexpr int kNoState = -1;

    void PollBlending(int layer);
    void PollSettled(int layer);

    Ref<Animator> mAnimator;
    std::vector<int> mLayerLastStateNameHash;
    // What to report when the state is left.
    std::vector<AnimatorStateInfo> mLayerLastStateInfos;
    std::vector<bool> mLayerStateIsInTranslated;
    int mLayerCount = 1;
};

} // namespace GameFramework
