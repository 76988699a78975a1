/*
 * Registers the behaviours of the framework and then those of the game's folders, by calling one
 * list function after another. It keeps no state of its own. ShowFirstScene calls it before it
 * loads a scene, because the scene's blueprints may name these behaviours.
 */
#include "Game.h"

#include "adventure/AdventureBehaviours.h"
#include "app/AppBehaviours.h"
#include "character/CharacterBehaviours.h"
#include "daily/DailyBehaviours.h"
#include "data/DataBehaviours.h"
#include "dessert/DessertBehaviours.h"
#include "diy/DiyBehaviours.h"
#include "eggnest/EggNestBehaviours.h"
#include "framework/FrameworkBehaviourTypes.h"
#include "garden/GardenBehaviours.h"
#include "hub/HubBehaviours.h"

// Each folder lists its own behaviours; a new feature adds its list here.
void RegisterGameBehaviours() {
    GameFramework::RegisterFrameworkBehaviours();
    RegisterDataBehaviours();
    RegisterAppBehaviours();
    RegisterCharacterBehaviours();
    RegisterHubBehaviours();
    RegisterGardenBehaviours();
    RegisterEggNestBehaviours();
    RegisterAdventureBehaviours();
    RegisterDiyBehaviours();
    RegisterDailyBehaviours();
    RegisterDessertBehaviours();
}
