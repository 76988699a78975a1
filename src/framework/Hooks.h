#pragma once

#include "engine/core/objects/Delegate.h"

namespace GameFramework {

enum class HapticStrength { Light, Medium };

// The framework cannot see the game, so its few calls upward go through these. The game's start-up sets them.
struct Hooks {
    // The last step of making the root object; the tutorial starts here.
    static inline Delegate<void()> onRootCreated;
    static inline Delegate<void(HapticStrength)> onHapticTick;
};

} // namespace GameFramework
