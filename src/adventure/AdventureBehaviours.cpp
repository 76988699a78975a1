/*
 * Registers the adventure's scene, its panels and the two behaviours that make up a map's path.
 * RegisterGameBehaviours calls it along with the other folders' lists, so it has run before the
 * first scene loads.
 */
#include "adventure/AdventureBehaviours.h"

#include "adventure/AdventureScene.h"
#include "adventure/WayMap.h"
#include "adventure/WayPoint.h"
#include "adventure/panels/AdventureUIPanel.h"
#include "adventure/panels/ExploreDialogPanel.h"
#include "adventure/panels/ExploreGiftPanel.h"
#include "adventure/panels/ExploreNextMap.h"
#include "engine/scene/BehaviourTypes.h"

void RegisterAdventureBehaviours() {
    REGISTER_BEHAVIOUR(AdventureScene);
    REGISTER_BEHAVIOUR(AdventureUIPanel);
    REGISTER_BEHAVIOUR(ExploreDialogPanel);
    REGISTER_BEHAVIOUR(ExploreGiftPanel);
    REGISTER_BEHAVIOUR(ExploreNextMap);
    REGISTER_BEHAVIOUR(WayMap);
    REGISTER_BEHAVIOUR(WayPoint);
}
