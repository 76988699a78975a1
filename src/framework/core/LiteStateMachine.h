#pragma once

#include "framework/core/LiteFSM.h"

namespace GameFramework {

// A LiteFSM whose states are asked for by name, or by the values of an enumeration that has a NameOf function.
class LiteStateMachine {
public:
    virtual ~LiteStateMachine() = default;

    virtual void Initialize() { mMainFSM = std::make_unique<LiteFSM>(); }
    virtual void Tick(float deltaTime) { mMainFSM->Tick(deltaTime); }

    // Interrupting leaves the active state at once, so that asking for that very state enters it again.
    virtual void Translate(std::string state, bool canInterruptSelf) {
        if (canInterruptSelf)
            mMainFSM->SetNextState(std::nullopt);
        mMainFSM->SetNextState(std::move(state));
    }

    template <class Enum>
    requires std::is_enum_v<Enum>
    void Translate(Enum state, bool canInterruptSelf) { Translate(std::string(NameOf(state)), canInterruptSelf); }

protected:
    std::unique_ptr<LiteFSM> mMainFSM = std::make_unique<LiteFSM>();
};

enum class GameStateName { None };

constexpr std::string_view NameOf(GameStateName) {
    return "None";
}

// The same, remembering the value that was last asked for.
template <class Enum = GameStateName>
class GameStateMachine : public LiteStateMachine {
public:
    using LiteStateMachine::Translate;

    void Translate(Enum state, bool canInterruptSelf) {
        curState = state;
        LiteStateMachine::Translate(state, canInterruptSelf);
    }

    Enum curState{};
};

} // namespace GameFramework
