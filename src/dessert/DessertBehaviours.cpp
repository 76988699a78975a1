/*
 * Passes the classes Cake, DessertScene and TowerView to REGISTER_BEHAVIOUR, one call for each.
 */
#include "dessert/DessertBehaviours.h"

#include "dessert/Cake.h"
#include "dessert/DessertScene.h"
#include "dessert/TowerView.h"
#include "engine/scene/BehaviourTypes.h"

void RegisterDessertBehaviours() {
    REGISTER_BEHAVIOUR(Cake);
    REGISTER_BEHAVIOUR(DessertScene);
    REGISTER_BEHAVIOUR(TowerView);
}
