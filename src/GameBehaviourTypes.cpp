#include "Game.h"

#include "adventure/AdventureScene.h"
#include "adventure/WayMap.h"
#include "adventure/WayPoint.h"
#include "adventure/panels/AdventureUIPanel.h"
#include "adventure/panels/ExploreDialogPanel.h"
#include "adventure/panels/ExploreGiftPanel.h"
#include "adventure/panels/ExploreNextMap.h"
#include "app/GameApplication.h"
#include "app/splash/SplashNode.h"
#include "character/CharacterUi.h"
#include "character/dressup/DressUpContainer.h"
#include "character/dressup/DressUpMenuUI.h"
#include "character/dressup/DressUpScene.h"
#include "character/dressup/DressUpScrollItem.h"
#include "character/dressup/DressUpTypeScrollItem.h"
#include "character/dressup/FairyGrowupUIPanel.h"
#include "daily/SigninPopupPanel.h"
#include "daily/TurnTableAction.h"
#include "daily/TurnTableUIPanel.h"
#include "data/guide/GuideLayer.h"
#include "data/guide/GuidePostEvent.h"
#include "data/items/ItemBagElement.h"
#include "dessert/Cake.h"
#include "dessert/DessertScene.h"
#include "dessert/TowerView.h"
#include "diy/DiyScene.h"
#include "eggnest/EggNest.h"
#include "eggnest/EggNestAnimationCallBack.h"
#include "eggnest/EggNestScene.h"
#include "eggnest/panels/EggFairyBookUIPanel.h"
#include "eggnest/panels/EggNestMenuUI.h"
#include "eggnest/panels/GetFreeFairyUIPanel.h"
#include "eggnest/panels/UnlockMaxLevelFairyContainer.h"
#include "eggnest/panels/UnlockMaxLevelFairyFly.h"
#include "engine/scene/BehaviourTypes.h"
#include "framework/FrameworkBehaviourTypes.h"
#include "garden/book/FlowerBookContainer.h"
#include "garden/book/FlowerBookPage.h"
#include "garden/panels/FlowerDecorationUIPanel.h"
#include "garden/panels/FlowerMenuUI.h"
#include "garden/panels/FlowerScrollItem.h"
#include "garden/panels/FlowerSeedUIPanel.h"
#include "garden/pot/FlowerPot.h"
#include "garden/scene/FlowerScene.h"
#include "hub/common/ConfirmTipDialog.h"
#include "hub/common/GetCoinTipContainer.h"
#include "hub/common/GetTipContainer.h"
#include "hub/common/NotEnoughTipDialog.h"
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

namespace {

void RegisterData() {
    BehaviourTypes::Register<GuideLayer>("GuideLayer");
    BehaviourTypes::Register<GuidePostEvent>("GuidePostEvent");
    BehaviourTypes::Register<ItemBagElement>("ItemBagElement");
}

void RegisterApp() {
    BehaviourTypes::Register<GameApplication>("GameApplication");
    BehaviourTypes::Register<SplashNode>("SplashNode");
}

void RegisterCharacter() {
    BehaviourTypes::Register<CharacterUi>("CharacterUi");
    BehaviourTypes::Register<DressUpContainer>("DressUpContainer");
    BehaviourTypes::Register<DressUpMenuUI>("DressUpMenuUI");
    BehaviourTypes::Register<DressUpScene>("DressUpScene");
    BehaviourTypes::Register<DressUpScrollItem>("DressUpScrollItem");
    BehaviourTypes::Register<DressUpTypeScrollItem>("DressUpTypeScrollItem");
    BehaviourTypes::Register<FairyGrowupUIPanel>("FairyGrowupUIPanel");
}

void RegisterHub() {
    BehaviourTypes::Register<CheatingBox>("CheatingBox");
    BehaviourTypes::Register<ConfirmTipDialog>("ConfirmTipDialog");
    BehaviourTypes::Register<GameMenuUI>("GameMenuUI");
    BehaviourTypes::Register<GameStepTitle>("GameStepTitle");
    BehaviourTypes::Register<GetCoinTipContainer>("GetCoinTipContainer");
    BehaviourTypes::Register<GetTipContainer>("GetTipContainer");
    BehaviourTypes::Register<MainMenuUI>("MainMenuUI");
    BehaviourTypes::Register<MainScene>("MainScene");
    BehaviourTypes::Register<MainSceneBuilding>("MainSceneBuilding");
    BehaviourTypes::Register<NotEnoughTipDialog>("NotEnoughTipDialog");
    BehaviourTypes::Register<SelectionBar>("SelectionBar");
    BehaviourTypes::Register<SettingElements>("SettingElements");
    BehaviourTypes::Register<SettingPopupPanel>("SettingPopupPanel");
    BehaviourTypes::Register<ShopUIPanel>("ShopUIPanel");
    BehaviourTypes::Register<StayOnScreen>("StayOnScreen");
}

void RegisterGarden() {
    BehaviourTypes::Register<FlowerBookContainer>("FlowerBookContainer");
    BehaviourTypes::Register<FlowerBookPage>("FlowerBookPage");
    BehaviourTypes::Register<FlowerDecorationUIPanel>("FlowerDecorationUIPanel");
    BehaviourTypes::Register<FlowerMenuUI>("FlowerMenuUI");
    BehaviourTypes::Register<FlowerPot>("FlowerPot");
    BehaviourTypes::Register<FlowerScene>("FlowerScene");
    BehaviourTypes::Register<FlowerScrollItem>("FlowerScrollItem");
    BehaviourTypes::Register<FlowerSeedUIPanel>("FlowerSeedUIPanel");
}

void RegisterEggNest() {
    BehaviourTypes::Register<EggFairyBookUIPanel>("EggFairyBookUIPanel");
    BehaviourTypes::Register<EggNest>("EggNest");
    BehaviourTypes::Register<EggNestAnimationCallBack>("EggNestAnimationCallBack");
    BehaviourTypes::Register<EggNestMenuUI>("EggNestMenuUI");
    BehaviourTypes::Register<EggNestScene>("EggNestScene");
    BehaviourTypes::Register<GetFreeFairyUIPanel>("GetFreeFairyUIPanel");
    BehaviourTypes::Register<UnlockMaxLevelFairyContainer>("UnlockMaxLevelFairyContainer");
    BehaviourTypes::Register<UnlockMaxLevelFairyFly>("UnlockMaxLevelFairyFly");
}

void RegisterAdventure() {
    BehaviourTypes::Register<AdventureScene>("AdventureScene");
    BehaviourTypes::Register<AdventureUIPanel>("AdventureUIPanel");
    BehaviourTypes::Register<ExploreDialogPanel>("ExploreDialogPanel");
    BehaviourTypes::Register<ExploreGiftPanel>("ExploreGiftPanel");
    BehaviourTypes::Register<ExploreNextMap>("ExploreNextMap");
    BehaviourTypes::Register<WayMap>("WayMap");
    BehaviourTypes::Register<WayPoint>("WayPoint");
}

void RegisterDiy() {
    BehaviourTypes::Register<ChooseDiyTemplateDialog>("ChooseDiyTemplateDialog");
    BehaviourTypes::Register<DiyScene>("DiyScene");
    BehaviourTypes::Register<DiyScrollItem>("DiyScrollItem");
    BehaviourTypes::Register<DiyUIPanel>("DiyUIPanel");
    BehaviourTypes::Register<RawImageDecorateCanvas>("RawImageDecorateCanvas");
    BehaviourTypes::Register<RawImagePaintCanvas>("RawImagePaintCanvas");
}

void RegisterDaily() {
    BehaviourTypes::Register<SigninPopupPanel>("SigninPopupPanel");
    BehaviourTypes::Register<TurnTableAction>("TurnTableAction");
    BehaviourTypes::Register<TurnTableUIPanel>("TurnTableUIPanel");
}

void RegisterDessert() {
    BehaviourTypes::Register<Cake>("Cake");
    BehaviourTypes::Register<DessertScene>("DessertScene");
    BehaviourTypes::Register<TowerView>("TowerView");
}

} // namespace

// Each goes under the name of its class, in the function of its folder.
void RegisterGameBehaviours() {
    GameFramework::RegisterFrameworkBehaviours();
    RegisterData();
    RegisterApp();
    RegisterCharacter();
    RegisterHub();
    RegisterGarden();
    RegisterEggNest();
    RegisterAdventure();
    RegisterDiy();
    RegisterDaily();
    RegisterDessert();
}
