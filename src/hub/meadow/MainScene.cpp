/*
 * Sets up the meadow and runs it frame by frame. OnCreated builds the menu, the coin counter, the
 * heroine and the buildings' clicks; the first frame lets the opening take over or centres the
 * landscape, then puts on a painted dress, offers the calendar and starts the walk. Flags in
 * GlobalDefinition outlive the scene and carry state from one visit to the next.
 */
#include "hub/meadow/MainScene.h"

#include "app/AdsManager.h"
#include "app/GameApplication.h"
#include "character/CharacterUi.h"
#include "data/GlobalDefinition.h"
#include "data/RatingRequest.h"
#include "data/navigation/GameScenes.h"
#include "data/navigation/SkipToHelper.h"
#include "data/tables/DiyTables.h"
#include "engine/input/Input.h"
#include "engine/render/canvas/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/scenes/SceneSystem.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/utils/ZelkUtils.h"
#include "hub/common/Tips.h"
#include "hub/common/TokenBox.h"
#include "hub/meadow/MainMenuUI.h"
#include "hub/meadow/MainSceneBuilding.h"

#include <nlohmann/json.hpp>

using namespace GameFramework;

namespace {

constexpr const char* kWearSound = "2014";
constexpr int kHeroineSortingOrder = 1;
constexpr int kEnteredFromBuilding = 0;
constexpr const char* kCalendarOpenedByItself = "3";

constexpr RatingRequest kRatingRequest("RateDiy");
constexpr float kRateDialogDelay = 0.5f;

} // namespace

void MainScene::OnCreated() {
    SceneBase::OnCreated();
    GlobalDefinition::FillTextNodes(GetNode());

    UIPanelManager& panels = UIPanelManager::Instance();
    mMainMenuUI = panels.ShowUIPanel<MainMenuUI>("MainMenuUI");
    TokenBox::Create(panels.LayerRoot(UILayer::Top));

    LoadHeroine();
    SetUpThinkBubbles();
    ConnectBuildings();
}

void MainScene::OnFirstFrame() {
    SceneBase::OnFirstFrame();
    // When the opening takes over, both the swipe hint and the centring are skipped here.
    if (!BeginOpening()) {
        mMainMenuUI->ShowSwipeHint(GlobalDefinition::IsMainSceneGuideTip);
        CentreLandscape();
    }

    GameScenes::Arrive();
    AdsManager::ShowBanner();
    BeginThinkBubble();
    WearPaintedDress();
    OfferDailyGift();

    ccBgContent->SetAnchoredPosition({mOriginBgContentX, 0});
    BeginWalk();
}

void MainScene::Tick() {
    SceneBase::Tick();
    if (IsTutorialOver()) {
        Walk(Time::Delta());
        HideSwipeHintOnceScrolled();
    }
    // A back key released while a scene is loading is ignored, so it cannot quit the game in the
    // middle of a change.
    if (Input::WasBackKeyReleased() && !SceneSystem::Instance().IsLoading())
        GameApplication::Instance().QuitApp();
}

void MainScene::OnDestroyed() {
    SceneBase::OnDestroyed();
    // Leaving the meadow switches the swipe hint off for later visits, unless something sets the
    // flag again.
    GlobalDefinition::IsMainSceneGuideTip = false;
    CancelThinkBubbleTimers();
}

void MainScene::LoadHeroine() {
    mCharacterUi = GlobalDefinition::LoadCharacter(ccCharacterUIRoot);
    ZelkUtils::FindComponent<Canvas>(ccCharacterUIRoot, "CharacterRoot")->SetSortingOrder(kHeroineSortingOrder);
    mCharacterUi->SetDressUpTypeEnable({DressUpType::Bg}, false);
}

void MainScene::CentreLandscape() {
    // The width read below is only right after the layout has been rebuilt. With a canvas of 1000
    // and a landscape of 3000 the result is -1000, half of what sticks out.
    Layout::Rebuild(*ccBgContent);
    mOriginBgContentX = (ccGameCanvas->Size().x - ccBgContent->Size().x) / 2;
}

void MainScene::WearPaintedDress() {
    // Taking the request also clears it, so the dress is put on by one visit and not again at the
    // next return.
    const Row<DiyTemplate> painted = std::exchange(GlobalDefinition::needWearDiyTemplate, nullptr);
    if (!painted)
        return;
    const Row<DressUpTemplate> dress = painted->DressUpTemplate;
    mCharacterUi->PutOn(EnumName(dress->DressUpType), dress, true, false);
    SampleSound2D::PlayEffect(kWearSound);
    GlobalDefinition::SaveCharacter(mCharacterUi);
    CallAfter(kRateDialogDelay, {this, &MainScene::ShowRateDialog});
}

void MainScene::ShowRateDialog() {
    kRatingRequest.AskOnce();
}

// At most once in a run, so that the calendar does not greet her at every return.
void MainScene::OfferDailyGift() {
    // With seven gifts in the list, counts 0 to 6 pass and 7 does not. The signed size keeps the
    // comparison free of mixed signs.
    const bool hasGiftsLeft = GlobalDefinition::signinTimes() < std::ssize(GlobalDefinition::signinTemplateList);
    if (!IsTutorialOver() || !hasGiftsLeft || !GlobalDefinition::canSignin() || GlobalDefinition::isHaveShow)
        return;
    GlobalDefinition::isHaveShow = true;
    UIPanelManager::Instance().ShowUIPanel("SigninPopupPanel", {kCalendarOpenedByItself});
}

void MainScene::ConnectBuildings() {
    for (const Ref<MainSceneBuilding>& building : ccSceneItemsRoot->GetAllBelow<MainSceneBuilding>()) {
        Node& node = building->GetNode();
        // The node's name doubles as the key of its table row, so renaming a building's node
        // breaks the link and its clicks do nothing. The lambda holds its own copy of the name.
        node.Get<Button>()->onClick += {this, [this, name = node.Name()] { OnBuildingClick(name); }};
    }
}

void MainScene::OnBuildingClick(const std::string& buildingName) {
    const Row<MainSceneBuildingTemplate> row = MainSceneBuildingTemplate::Tem(buildingName);
    if (!row)
        return;
    // A tip wins over the destination: a building that has one only shows the toast and leads
    // nowhere.
    if (row->TipContent) {
        Tips::Show(GlobalDefinition::GetText(row->TipContent->key));
        return;
    }
    // Set before the skip, so the value is already in place when the change of scene begins. Other
    // kinds of skip leave it untouched.
    if (row->SkipToTemplate->SkipType == SkipType::GotoScene)
        GlobalDefinition::MainSceneToGameType = kEnteredFromBuilding;
    SkipToHelper::SkipTo(row->SkipToTemplate);
}
