/*
 * Registers the egg nest's scene, nests, animation listener and panels in one call; a new
 * behaviour of this feature needs both its include and its line here before a blueprint can use
 * it.
 */
#include "eggnest/EggNestBehaviours.h"

#include "eggnest/EggNest.h"
#include "eggnest/EggNestAnimationCallBack.h"
#include "eggnest/EggNestScene.h"
#include "eggnest/panels/EggFairyBookUIPanel.h"
#include "eggnest/panels/EggNestMenuUI.h"
#include "eggnest/panels/GetFreeFairyUIPanel.h"
#include "eggnest/panels/UnlockMaxLevelFairyContainer.h"
#include "eggnest/panels/UnlockMaxLevelFairyFly.h"
#include "engine/scene/BehaviourTypes.h"

void RegisterEggNestBehaviours() {
    REGISTER_BEHAVIOUR(EggFairyBookUIPanel);
    REGISTER_BEHAVIOUR(EggNest);
    REGISTER_BEHAVIOUR(EggNestAnimationCallBack);
    REGISTER_BEHAVIOUR(EggNestMenuUI);
    REGISTER_BEHAVIOUR(EggNestScene);
    REGISTER_BEHAVIOUR(GetFreeFairyUIPanel);
    REGISTER_BEHAVIOUR(UnlockMaxLevelFairyContainer);
    REGISTER_BEHAVIOUR(UnlockMaxLevelFairyFly);
}
