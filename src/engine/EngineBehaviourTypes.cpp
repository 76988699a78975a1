#include "engine/Engine.h"

#include "engine/scene/BehaviourTypes.h"

void RegisterEngineBehaviours() {
    // Each under the name of its class.
}
