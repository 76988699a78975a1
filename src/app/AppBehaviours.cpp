/*
 * Registers GameApplication and SplashNode, the two behaviours that start-up uses.
 */
#include "app/AppBehaviours.h"

#include "app/GameApplication.h"
#include "app/splash/SplashNode.h"
#include "engine/scene/BehaviourTypes.h"

void RegisterAppBehaviours() {
    REGISTER_BEHAVIOUR(GameApplication);
    REGISTER_BEHAVIOUR(SplashNode);
}
