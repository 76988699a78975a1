/*
 * Registers the calendar, the wheel's panel and its spin by class; their shared base DailyPanel is
 * not registered.
 */
#include "daily/DailyBehaviours.h"

#include "daily/SigninPopupPanel.h"
#include "daily/TurnTableAction.h"
#include "daily/TurnTableUIPanel.h"
#include "engine/scene/BehaviourTypes.h"

void RegisterDailyBehaviours() {
    REGISTER_BEHAVIOUR(SigninPopupPanel);
    REGISTER_BEHAVIOUR(TurnTableAction);
    REGISTER_BEHAVIOUR(TurnTableUIPanel);
}
