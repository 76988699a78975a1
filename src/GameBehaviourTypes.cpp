#include "Game.h"

#include "engine/scene/BehaviourTypes.h"
#include "framework/FrameworkBehaviourTypes.h"

void RegisterGameBehaviours() {
    GameFramework::RegisterFrameworkBehaviours();

    // Each under the name of its class, grouped by folder.
}
