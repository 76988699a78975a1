/*
 * Registers the component classes of the hub, one macro call for each, which is why their headers
 * are all included here. The calls stand in alphabetical order, and none uses the result of
 * another. A new hub behaviour needs both its header and its call in this list.
 */
#include "hub/HubBehaviours.h"

#include "engine/scene/BehaviourTypes.h"
#include "hub/common/ConfirmTipDialog.h"
#include "hub/common/GetCoinTipContainer.h"
#include "hub/common/GetTipContainer.h"
#include "hub/common/NotEnoughTipDialog.h"
#include "hub/common/Tips.h"
#include "hub/meadow/MainMenuUI.h"
#include "hub/meadow/MainScene.h"
#include "hub/meadow/MainSceneBuilding.h"
#include "hub/meadow/StayOnScreen.h"
#include "hub/settings/CheatingBox.h"
#include "hub/settings/SettingElements.h"
#include "hub/settings/SettingPopupPanel.h"
#include "hub/shop/ShopUIPanel.h"
#include "hub/widgets/GameMenuUI.h"
#include "hub/widgets/GameStepTitle.h"
#include "hub/widgets/SelectionBar.h"

// Has to run before the first blueprint that uses one of these classes is loaded.
void RegisterHubBehaviours() {
    REGISTER_BEHAVIOUR(CheatingBox);
    REGISTER_BEHAVIOUR(ConfirmTipDialog);
    REGISTER_BEHAVIOUR(GameMenuUI);
    REGISTER_BEHAVIOUR(GameStepTitle);
    REGISTER_BEHAVIOUR(GetCoinTipContainer);
    REGISTER_BEHAVIOUR(GetTipContainer);
    REGISTER_BEHAVIOUR(MainMenuUI);
    REGISTER_BEHAVIOUR(MainScene);
    REGISTER_BEHAVIOUR(MainSceneBuilding);
    REGISTER_BEHAVIOUR(NotEnoughTipDialog);
    REGISTER_BEHAVIOUR(SelectionBar);
    REGISTER_BEHAVIOUR(SettingElements);
    REGISTER_BEHAVIOUR(SettingPopupPanel);
    REGISTER_BEHAVIOUR(ShopUIPanel);
    REGISTER_BEHAVIOUR(StayOnScreen);
    REGISTER_BEHAVIOUR(Tips);
}
