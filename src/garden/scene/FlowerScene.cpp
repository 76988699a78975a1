// A visit from beginning to end, and what the pots and the menu ask of the scene.

#include "garden/scene/FlowerScene.h"

#include "data/GlobalDefinition.h"
#include "data/analytics/SceneVisit.h"
#include "data/analytics/StatisticTrackHelper.h"
#include "data/guide/GuideSystem.h"
#include "data/navigation/GameScenes.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/utils/ZelkUtils.h"
#include "garden/panels/FlowerDecorationUIPanel.h"
#include "garden/panels/FlowerMenuUI.h"
#include "hub/common/TokenBox.h"

using namespace GameFramework;

namespace {

// The effect that OnClickMuck plays, once for all the pots.
constexpr auto kMuckSound = "2030";

// How long the screen stays masked after a click on the muck, until MuckFinish.
constexpr float kMuckSeconds = 3.5f;
// The share of its whole growing time that muck spares a flower.
constexpr float kMuckRate = 0.5f;

} // namespace

// The order matters. The pots are gathered here and filled from the garden file only in
// OnFirstFrame, and the panels have to exist before LoadCollections, because Collect may light the
// red tip on mMenuUI.
void FlowerScene::OnCreated() {
    SceneVisit::TrackEntry("gt_plant_intype");
    GlobalDefinition::FillTextNodes(GetNode());
    flowerPots = ccFlowerRoot->GetAllBelow<FlowerPot>();
    ShowPanels();
    SetUpBuyers();
    LoadCollections();
}

void FlowerScene::ShowPanels() {
    UIPanelManager& panels = UIPanelManager::Instance();
    TokenBox::Create(panels.LayerRoot(UILayer::Top));

    mMenuUI = panels.ShowUIPanel<FlowerMenuUI>("FlowerMenuUI");
    mMenuUI->onClickReturn = {this, &FlowerScene::OnClickReturn};
    mMenuUI->onClickBook = {this, &FlowerScene::OnClickBook};
    mMenuUI->onClickDecoration = {this, &FlowerScene::OnShowFlowerDecoration};
    mMenuUI->onClickMuck = {this, &FlowerScene::OnClickMuck};

    mFlowerDecorationUI = panels.ShowUIPanel<FlowerDecorationUIPanel>("FlowerDecorationUIPanel");
    mFlowerDecorationUI->OnChooseDecoration = {this, &FlowerScene::OnChooseFlowerDecoration};
    mFlowerDecorationUI->onClickClose = {this, &FlowerScene::OnHideFlowerDecoration};
}

void FlowerScene::OnFirstFrame() {
    // No save, however broken, may leave the player behind the loading panel.
    Guarded([this] {
        // The file comes first, since Init and QueueStoredFlowers work on the records it fills in.
        LoadFlowerInfo();
        StartPots();
        QueueStoredFlowers();
        LoadDecorations();
    });
    GameScenes::Arrive();
    mGameStartTime = Time::Real();
    GuideSystem::Instance().CheckGuideStep("FlowerDecoration001");
}

void FlowerScene::StartPots() {
    for (const Ref<FlowerPot>& pot : flowerPots) {
        // The handlers are attached after Init, so nothing that Init itself may raise reaches the
        // scene. Flowers already for sale are gathered by QueueStoredFlowers instead.
        pot->Init();
        pot->onFlowerSeed = {this, &FlowerScene::OnFlowerSeed};
        pot->onFlowerRipe = {this, &FlowerScene::OnFlowerRipe};
        pot->onInsectTapped = {this, [this](FlowerPot&) { SaveFlowerInfo(); }};
    }
}

// A due payment is not settled here. Its timer stays, and the pot is still saved with its flower.
void FlowerScene::OnAppFocus(bool hasFocus) {
    if (!hasFocus)
        SaveGarden();
}

void FlowerScene::OnAppQuit() {
    // Settling comes first, so that the save shows the sold pot empty.
    SettleSale();
    SaveGarden();
}

void FlowerScene::SaveGarden() {
    SaveFlowerInfo();
    StoreDecorations();
}

void FlowerScene::OnDestroyed() {
    // One id is enough, as ScheduleBuyerStep keeps at most one step waiting.
    Timer::Instance().Del(mNpcAnimationDelayId);
    // The mask and the book hang among the panels, which outlive the scene.
    if (mIsMucking)
        GlobalDefinition::HideFullScreenEventMask();
    if (mBook)
        mBook->Destroy();
    SceneVisit::TrackDuration("gt_plant_duration", mGameStartTime);
}

// The pot must still hold its flower, because the key is read through flowerConfig. Track a sale
// before the pot is cleared.
void FlowerScene::TrackProcess(const char* state, const FlowerPot& pot) {
    StatisticTrackHelper::Track("gt_plant_process",
                                {{"state", state}, {"flowerkey", pot.flowerConfig->key}, {"seedkey", pot.seedKey}});
}

void FlowerScene::OnFlowerSeed(FlowerPot& pot) {
    GuideSystem::Instance().CheckGuideStep("Muck000");
    TrackProcess("seed", pot);
    SaveFlowerInfo();
}

// A kind that ripens for the first time is announced before a buyer comes for it. Both parts of
// the last check are needed: during the last announcement the list is already empty but the flag
// is up, and with the book open the flag may be down while flowers still wait in the list.
void FlowerScene::OnFlowerRipe(FlowerPot& pot) {
    pot.OfferForSale();
    mCanSellFlowerPotList.push_back(pot);
    QueueFlowerGetTip(pot.flowerConfig);
    StartFlowerGetTips();
    // Otherwise the end of the announcements calls her.
    if (!mIsShowFlowerGetTip && mGetTipFlowerList.empty())
        CallBuyer();
}

void FlowerScene::OnClickReturn() {
    SettleSale();
    SaveGarden();
    // No announcement follows the player to the meadow. Its flower reaches the book on the next visit.
    mIsInterruptFlowerCongratulations = true;
    // This also stops an announcement that is waiting out its frames, as ShowFlowerGetTip returns
    // on an empty list.
    mGetTipFlowerList.clear();
    GameScenes::GoHome();
}

// The growth is applied and saved at once, and only the mask waits for MuckFinish. A player who
// quits during the effect therefore keeps what the muck has done.
void FlowerScene::OnClickMuck() {
    mIsMucking = true;
    CallAfter(kMuckSeconds, {this, &FlowerScene::MuckFinish});
    GlobalDefinition::ShowFullScreenEventMask();
    SampleSound2D::PlayEffect(kMuckSound);
    ZelkUtils::Instantiate("Effect/MuckAct", ccObjectRoot);
    for (const Ref<FlowerPot>& pot : flowerPots)
        pot->GrowUp(kMuckRate);
    SaveFlowerInfo();
}

void FlowerScene::MuckFinish() {
    mIsMucking = false;
    GlobalDefinition::HideFullScreenEventMask();
    GuideSystem::Instance().CheckGuideStep("Muck002");
}
