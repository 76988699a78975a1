#include "framework/FrameworkBehaviourTypes.h"

#include "engine/scene/BehaviourTypes.h"

namespace GameFramework {

void RegisterFrameworkBehaviours() {
    // Each under the name of its class.
}

} // namespace GameFramework
