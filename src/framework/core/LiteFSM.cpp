/*
 * Runs named states, of which one at most is active. SetNextState only notes a name; the next Tick
 * has Switch leave the old state and enter the new one, and later ticks update it. Asking for no
 * state is the exception and takes effect at once.
 */
#include "framework/core/LiteFSM.h"

#include "engine/core/errors/Failure.h"
#include "engine/core/errors/Log.h"

namespace GameFramework {

void LiteFSMState::OnNotifyUpdate() {
    // Counted before the call, so the first update sees 1.
    ++LoopTimes;
    OnUpdate(*this);
}

void LiteFSMState::OnNotifyEnter() {
    LoopTimes = 0;
    OnEnter(*this);
}

LiteFSMState& LiteFSM::Add(std::string name, LiteFSMState::Call onEnter, LiteFSMState::Call onUpdate,
                           LiteFSMState::Call onExit) {
    auto state = std::make_unique<LiteFSMState>();
    state->OnEnter = std::move(onEnter);
    state->OnUpdate = std::move(onUpdate);
    state->OnExit = std::move(onExit);
    return Add(std::move(name), std::move(state));
}

LiteFSMState& LiteFSM::Add(std::string name, std::unique_ptr<LiteFSMState> state) {
    if (mStates.contains(name))
        throw Failure("The state \"{}\" has been added already", name);
    state->Name = name;
    state->Performer = this;
    return *(mStates[std::move(name)] = std::move(state));
}

void LiteFSM::Clear() {
    mActiveState.reset();
    mStates.clear();
}

void LiteFSM::SetNextState(std::optional<std::string> name) {
    if (StateLocked)
        return;
    if (mActiveState && mActiveState->Name == name) {
        mNextState.reset();
        return;
    }
    mNextState = std::move(name);
    // The local copy keeps the state alive through its exit handler, even if that clears the
    // machine.
    if (const std::shared_ptr<LiteFSMState> left = mActiveState; left && !mNextState) {
        left->OnNotifyExit();
        mActiveState.reset();
    }
}

void LiteFSM::Tick(float deltaTime) {
    // A tick that switches updates nothing, so its deltaTime counts for neither state.
    if (mNextState) {
        Switch();
    } else if (const std::shared_ptr<LiteFSMState> state = mActiveState) {
        state->DeltaTime = deltaTime;
        state->TickTime += deltaTime;
        state->OnNotifyUpdate();
    }
}

void LiteFSM::Switch() {
    const std::shared_ptr<LiteFSMState> entered = Param(mStates, *mNextState, {});
    if (!entered) {
        // The request is dropped, or the error would return every tick; the active state carries
        // on.
        Log::Error("There is no state \"{}\"", *std::exchange(mNextState, std::nullopt));
        return;
    }
    const std::shared_ptr<LiteFSMState> left = mActiveState;
    entered->LastState = left ? std::optional(left->Name) : std::nullopt;
    entered->TickTime = 0;
    if (left)
        left->OnNotifyExit();
    // Cleared between exit and entry: a state named by the exit handler is forgotten, while one
    // named by the enter handler stays pending for the next tick.
    mNextState.reset();
    mActiveState = entered;
    entered->OnNotifyEnter();
}

} // namespace GameFramework
