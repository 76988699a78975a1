#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/NodeChannel.h"
#include "engine/scene/Behaviour.h"

// What one layer of an animator is doing. A layer without states answers the defaults.
struct AnimatorStateInfo {
    // Either "Enter" or "Base Layer.Enter".
    bool IsName(std::string_view wanted) const { return !name.empty() && (wanted == name || wanted == fullPath); }

    std::string name;
    std::string fullPath;
    // Never negative.
    int fullPathHash = 0;
    float length = 0;
    bool loops = false;
};

// Moves its node and those below it by key frames (docs/animation.md). Each layer is in one state at a time, and later
// layers win over earlier ones. An animator that is switched off and on again starts afresh, unless it has been given
// a state meanwhile.
//
// A state is named "Enter" or, with its layer, "Base Layer.Enter". Asking for an unknown state or trigger is a logged
// error and changes nothing.
class Animator final : public Behaviour {
public:
    // Shows the state's first frame at once.
    void Play(std::string_view state) { CrossFade(state, 0); }
    void CrossFade(std::string_view state, float seconds);
    bool HasState(std::string_view state) const { return Locate(state).has_value(); }

    // The states that wait for the trigger are entered when the animator next moves. A running loop is not restarted.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger) { std::erase(mTriggers, trigger); }
    bool HasTrigger(std::string_view trigger) const;

    const std::string& ControllerName() const { return mController->name; }
    // Of a clip such as "Dialog_Enter", in seconds; 0 when there is none of that name.
    float ClipLength(std::string_view clipName) const;

    int LayerCount() const { return static_cast<int>(mController->layers.size()); }
    bool IsInTransition(int layer = 0) const;
    // During a cross-fade the current state is the one being left, and the next state the one being entered.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    AnimatorStateInfo NextState(int layer = 0) const;

    void Read(Attributes& in) override;
    void Check(const Attributes& in) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Animate() override;

private:
    using State = AnimatorController::State;

    struct Layer {
        ClipPlayer player;
        const State* state = nullptr;
        const State* stateLeft = nullptr;
    };

    struct Place {
        std::size_t layer;
        const State* state;
    };

    std::optional<Place> Locate(std::string_view path) const;
    const Layer* LayerAt(int index) const;
    AnimatorStateInfo Describe(int layer, const State* state) const;

    void Begin();
    void Enter(Layer& layer, const State& state, float fadeSeconds);
    void FollowTriggers();
    void Advance(Layer& layer, float seconds);
    void ShowPose();

    std::shared_ptr<const AnimatorController> mController = std::make_shared<AnimatorController>();
    std::string mEntry;
    Pace mPace;
    bool mHasBegun = false;
    std::vector<Layer> mLayers;
    std::vector<NodeChannel> mChannels;
    std::vector<std::string> mTriggers;
    Pose mPose;
};
