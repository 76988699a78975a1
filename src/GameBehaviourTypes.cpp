#include "Game.h"

#include "engine/scene/BehaviourTypes.h"

void RegisterGameBehaviours() {
    // Each under the name of its class, grouped by folder.
}
