/*
 * Runs the stacking game: a cake swings at the top until a tap on the event mask lets it fall, and
 * the next one is hung at once. The count of dropped cakes gives each new cake its number, from
 * which its name, neighbours and flavour follow. OnCreated sets up the menu and the tap handler,
 * and OnFirstFrame hangs the first cake.
 */
#include "dessert/DessertScene.h"

#include "data/GlobalDefinition.h"
#include "data/analytics/SceneVisit.h"
#include "data/navigation/GameScenes.h"
#include "dessert/Cake.h"
#include "engine/core/errors/Log.h"
#include "engine/core/timing/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tween.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/utils/ZelkUtils.h"
#include "hub/common/TokenBox.h"
#include "hub/widgets/GameMenuUI.h"

using namespace GameFramework;

namespace {

constexpr float kSwingSeconds = 0.4f;

} // namespace

void DessertScene::OnCreated() {
    SceneBase::OnCreated();
    SceneVisit::TrackEntry("gt_dessert_intype");
    GlobalDefinition::FillTextNodes(GetNode());

    UIPanelManager& panels = UIPanelManager::Instance();
    TokenBox::Create(panels.LayerRoot(UILayer::Top));
    panels.ShowUIPanel<GameMenuUI>("GameMenuUI")->onClickReturn = {this, &DessertScene::OnClickReturn};
    ccEventMask_CustomButton->onClick = {this, &DessertScene::OnClickCakeEventMask};
}

void DessertScene::OnFirstFrame() {
    SceneBase::OnFirstFrame();
    ccCharacterUi_CharacterUi->WearSavedOutfit();
    ccCharacterUi_CharacterUi->SetDressUpTypeEnable({DressUpType::Bg}, false);
    WaggleCake(CreateCake(), kSwingSeconds);

    GameScenes::Arrive();
    // OnDestroyed reports the length of the visit from this moment, so the loading before it is
    // not counted.
    mGameStartTime = Time::Real();
}

void DessertScene::OnDestroyed() {
    SceneBase::OnDestroyed();
    SceneVisit::TrackDuration("gt_dessert_duration", mGameStartTime);
}

void DessertScene::OnClickReturn() {
    GameScenes::GoHome();
}

void DessertScene::OnClickCakeEventMask() {
    // Physics takes the cake over from here. The swing repeats forever, so it has to be killed, or
    // it would go on beside the fall.
    mSwingingCake->Get<RigidBody>()->SetSimulated(true);
    Tween::KillAll(*mSwingingCake);
    // Must come before CreateCake, which takes the count as the number of the next cake.
    ++mDroppedCount;
    WaggleCake(CreateCake(), kSwingSeconds);
}

Ref<Node> DessertScene::CreateCake() {
    const int number = mDroppedCount;
    const Ref<Node> node = ZelkUtils::Instantiate("Entities/Blueprints/Cake/Cake", ccCakeRoot);
    node->SetName(std::to_string(number));

    const Ref<Cake> cake = node->Get<Cake>();
    // Nodes are named by number, so cake 3 expects "2" below it and "4" above. Cake 0 belongs on
    // the plate.
    cake->Init(number == 0 ? ccPlate->Name() : std::to_string(number - 1), std::to_string(number + 1));
    cake->ShowFlavour(number);
    cake->onCakeDropCallBack = {this, &DessertScene::OnCakeDropCallBack};
    return node;
}

void DessertScene::WaggleCake(Ref<Node> cake, float duration) {
    mSwingingCake = cake;
    // While it hangs, the tween moves the cake, so physics is kept off until the tap.
    cake->Get<RigidBody>()->SetSimulated(false);
    // Half of the room that the cake leaves free: on a canvas 1000 wide, a cake of 200 gets a
    // reach of 400 and starts at x = -400.
    const Vec2 reach = (ccGameCanvas->Size() - cake->Size()) / 2.0f;
    cake->SetAnchoredPosition({-reach.x, reach.y});
    // The view keeps the swing above the top cake, however the tower leans, so it is the view that swings the cake.
    ccGame_Root_TowerView->Hang(cake);
    ccGame_Root_TowerView->Swing(reach.x, duration).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, Loop::Yoyo);
}

void DessertScene::OnCakeDropCallBack(bool isFit) {
    Log::Info("OnCakeDropCallBack: {}", isFit ? "True" : "False");
}
