/*
 * Passes the two guide behaviours and the item bag's element to the registration macro, one line
 * for each class.
 */
#include "data/DataBehaviours.h"

#include "data/guide/GuideLayer.h"
#include "data/guide/GuidePostEvent.h"
#include "data/items/ItemBagElement.h"
#include "engine/scene/BehaviourTypes.h"

void RegisterDataBehaviours() {
    REGISTER_BEHAVIOUR(GuideLayer);
    REGISTER_BEHAVIOUR(GuidePostEvent);
    REGISTER_BEHAVIOUR(ItemBagElement);
}
