#pragma once

#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "engine/core/objects/Delegate.h"

class Node;

namespace GameFramework {

class LiteFSM;

// One state of a LiteFSM, with how long and for how many ticks it has been active.
class LiteFSMState {
public:
    using Call = Handler<void(LiteFSMState&)>;

    virtual ~LiteFSMState() = default;

    virtual void OnNotifyUpdate();
    virtual void OnNotifyEnter();
    virtual void OnNotifyExit() { OnExit(*this); }

    std::string Name = "None";
    // None when it was entered with no state active.
    std::optional<std::string> LastState = "None";
    float TickTime = 0;
    float DeltaTime = 0;
    int LoopTimes = 0;
    LiteFSM* Performer = nullptr;
    Delegate<void(LiteFSMState&)> OnUpdate, OnEnter, OnExit;
};

// A machine of named states. A switch is asked for at any time and carried out on the owner's next tick.
class LiteFSM {
public:
    LiteFSM() = default;
    LiteFSM(const LiteFSM&) = delete;

    // A name that is taken is a Failure.
    LiteFSMState& Add(std::string name, LiteFSMState::Call onEnter, LiteFSMState::Call onUpdate = nullptr,
                      LiteFSMState::Call onExit = nullptr);
    LiteFSMState& Add(std::string name, std::unique_ptr<LiteFSMState> state);
    // Forgets all states, without leaving the active one.
    void Clear();

    LiteFSMState* activeState() const { return mActiveState.get(); }
    const std::optional<std::string>& nextState() const { return mNextState; }
    // Asking for the active state cancels a pending switch. Asking for none leaves the active state at once.
    void SetNextState(std::optional<std::string> name);

    void Tick(float deltaTime);

    // Named values for the owner's own use.
    int SetIntParam(std::string name, int value) { return mIntParams[std::move(name)] = value; }
    float SetFloatParam(std::string name, float value) { return mFloatParams[std::move(name)] = value; }
    std::int64_t SetLongParam(std::string name, std::int64_t value) { return mLongParams[std::move(name)] = value; }
    bool SetBoolParam(std::string name, bool value) { return mBoolParams[std::move(name)] = value; }
    std::string SetStringParam(std::string name, std::string value) { return mStringParams[std::move(name)] = value; }
    Vec3 SetVec3Param(std::string name, Vec3 value) { return mVec3Params[std::move(name)] = value; }
    Ref<Node> SetNodeParam(std::string name, Ref<Node> value) { return mNodeParams[std::move(name)] = value; }

    int GetIntParam(std::string_view name, int absent) const { return Param(mIntParams, name, absent); }
    float GetFloatParam(std::string_view name, float absent) const { return Param(mFloatParams, name, absent); }
    std::int64_t GetLongParam(std::string_view name, std::int64_t absent) const {
        return Param(mLongParams, name, absent);
    }
    bool GetBoolParam(std::string_view name, bool absent) const { return Param(mBoolParams, name, absent); }
    std::string GetStringParam(std::string_view name, std::string absent) const {
        return Param(mStringParams, name, absent);
    }
    Vec3 GetVec3Param(std::string_view name, Vec3 absent = Vec3(0)) const { return Param(mVec3Params, name, absent); }
    Ref<Node> GetNodeParam(std::string_view name, Ref<Node> absent = {}) const {
        return Param(mNodeParams, name, absent);
    }

    // While it is set, requests are ignored.
    bool StateLocked = false;

private:
    template <class T>
    static T Param(const StringMap<T>& params, std::string_view name, const T& absent) {
        const auto found = params.find(name);
        return found == params.end() ? absent : found->second;
    }

    void Switch();

    // Shared, so that a state outlives a call in which it clears the machine.
    StringMap<std::shared_ptr<LiteFSMState>> mStates;
    std::shared_ptr<LiteFSMState> mActiveState;
    std::optional<std::string> mNextState;

    StringMap<int> mIntParams;
    StringMap<float> mFloatParams;
    StringMap<std::int64_t> mLongParams;
    StringMap<bool> mBoolParams;
    StringMap<std::string> mStringParams;
    StringMap<Vec3> mVec3Params;
    StringMap<Ref<Node>> mNodeParams;
};

} // namespace GameFramework
