/*
 * Registers the garden's behaviour classes by name in a single function, which has to run before a
 * blueprint that uses one of them is loaded; a new class meant for blueprints needs its own line
 * in it.
 */
#include "garden/GardenBehaviours.h"

#include "engine/scene/BehaviourTypes.h"
#include "garden/book/FlowerBookContainer.h"
#include "garden/book/FlowerBookPage.h"
#include "garden/panels/FlowerDecorationUIPanel.h"
#include "garden/panels/FlowerMenuUI.h"
#include "garden/panels/FlowerScrollItem.h"
#include "garden/panels/FlowerSeedUIPanel.h"
#include "garden/pot/FlowerPot.h"
#include "garden/scene/FlowerScene.h"

void RegisterGardenBehaviours() {
    REGISTER_BEHAVIOUR(FlowerBookContainer);
    REGISTER_BEHAVIOUR(FlowerBookPage);
    REGISTER_BEHAVIOUR(FlowerDecorationUIPanel);
    REGISTER_BEHAVIOUR(FlowerMenuUI);
    REGISTER_BEHAVIOUR(FlowerPot);
    REGISTER_BEHAVIOUR(FlowerScene);
    REGISTER_BEHAVIOUR(FlowerScrollItem);
    REGISTER_BEHAVIOUR(FlowerSeedUIPanel);
}
