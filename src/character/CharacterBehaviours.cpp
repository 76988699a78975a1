/*
 * Enters the behaviour classes of the paper doll and the wardrobe in the engine's registry, one
 * macro line for each, and keeps no state of its own. A further class needs its include and its
 * line here.
 */
#include "character/CharacterBehaviours.h"

#include "character/CharacterUi.h"
#include "character/dressup/DressUpContainer.h"
#include "character/dressup/DressUpMenuUI.h"
#include "character/dressup/DressUpScene.h"
#include "character/dressup/DressUpScrollItem.h"
#include "character/dressup/DressUpTypeScrollItem.h"
#include "character/dressup/FairyGrowupUIPanel.h"
#include "engine/scene/BehaviourTypes.h"

void RegisterCharacterBehaviours() {
    REGISTER_BEHAVIOUR(CharacterUi);
    REGISTER_BEHAVIOUR(DressUpContainer);
    REGISTER_BEHAVIOUR(DressUpMenuUI);
    REGISTER_BEHAVIOUR(DressUpScene);
    REGISTER_BEHAVIOUR(DressUpScrollItem);
    REGISTER_BEHAVIOUR(DressUpTypeScrollItem);
    REGISTER_BEHAVIOUR(FairyGrowupUIPanel);
}
