// Entering and leaving the scene, and laying out its maps.

#include "adventure/AdventureScene.h"

#include "adventure/panels/AdventureUIPanel.h"
#include "adventure/panels/ExploreNextMap.h"
#include "data/GlobalDefinition.h"
#include "data/analytics/SceneVisit.h"
#include "data/analytics/StatisticTrackHelper.h"
#include "data/guide/GuideSystem.h"
#include "data/navigation/GameScenes.h"
#include "data/storage/Stored.h"
#include "engine/storage/Settings.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/utils/ZelkUtils.h"
#include "hub/common/TokenBox.h"

using namespace GameFramework;

namespace {

constexpr const char* kHasFinishedKey = "HasFinishAdventureScene";

// The lower bound matters as well, since a damaged record can hold -1. An empty list has no valid
// index.
bool IsIndexOf(const auto& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

} // namespace

int AdventureScene::sHasFinishAdventureScene() {
    return Settings::GetInt(kHasFinishedKey);
}

void AdventureScene::SetHasFinishAdventureScene(int value) {
    StoreInt(kHasFinishedKey, value);
}

// The order matters. ShowHud comes before LoadMapLevel, which refreshes the awards on the panel,
// and the level is checked before LoadMapLevel, because Level() looks it up in the table.
void AdventureScene::OnCreated() {
    SceneBase::OnCreated();
    SceneVisit::TrackEntry("gt_adventure_intype");
    GlobalDefinition::FillTextNodes(GetNode());
    TokenBox::Create(UIPanelManager::Instance().LayerRoot(UILayer::Top));
    ShowHud();

    mAdventureLevelTemplateList = AdventureLevelTemplate::Lis();
    mAdventureData = AdventureData::Load();
    if (!IsIndexOf(mAdventureLevelTemplateList, mAdventureData.level)) {
        AdventureData::SetCopyAside();
        mAdventureData = AdventureData::StartOf(0);
    }
    // A record that was saved with isNewMap still set has no list of events yet, so its map is
    // laid out from the start.
    LoadMapLevel(mAdventureData.isNewMap);
}

void AdventureScene::OnFirstFrame() {
    SceneBase::OnFirstFrame();
    ccCharacterUi_CharacterUi->WearSavedOutfit();
    ccCharacterUi_CharacterUi->SetDressUpTypeEnable({DressUpType::Bg}, false);

    GameScenes::Arrive();
    mGameStartTime = Time::Real();
    TrackProcess("start");
    GuideSystem::Instance().CheckGuideStep("AdventureDice");
}

// In mid-turn the record still holds the stone and the roll from before the turn, because both
// change only when the turn ends. Leaving then means that the same number is rolled again from the
// same stone.
void AdventureScene::OnDestroyed() {
    SceneBase::OnDestroyed();
    mAdventureData.Save();
    SceneVisit::TrackDuration("gt_adventure_duration", mGameStartTime);
}

void AdventureScene::ShowHud() {
    mAdventureUIPanel = UIPanelManager::Instance().ShowUIPanel<AdventureUIPanel>("AdventureUIPanel");
    mAdventureUIPanel->onClickReturn = {this, &AdventureScene::OnClickReturn};
    mAdventureUIPanel->onClickDice = {this, &AdventureScene::OnClickDice};
    mAdventureUIPanel->Dice().onComplete += {this, &AdventureScene::OnSkeletonAnimationComplete};
}

// Builds the map of the record's level and brings the two into line. The dice list and the path
// must both be loaded before IsRecordOnMap can judge the record. With isRestar all events are to
// come again; otherwise the record's list decides.
void AdventureScene::LoadMapLevel(bool isRestar) {
    mDiceConfigArray = Split(Level()->DiceArray, ",");
    mMapLevelObject = ZelkUtils::Instantiate(WayMap::BlueprintOf(mAdventureData.level), ccMapRoot);
    mWayMap = ZelkUtils::FindComponent<WayMap>(mMapLevelObject, WayMap::kNodeName);
    if (!IsRecordOnMap()) {
        AdventureData::SetCopyAside();
        // The level is kept, so the map and the dice list that were just loaded still belong to
        // the new record.
        mAdventureData = AdventureData::StartOf(mAdventureData.level);
        isRestar = true;
    }

    LayOutEvents(isRestar);
    mCurWayPointIndex = mAdventureData.curWayPointIndex;
    ccCharacterContainer->SetWorldPosition(mWayMap->GetWayPointByIndex(mCurWayPointIndex)->GetNode().WorldPosition());
    // Set only after the events are laid out. GoOn takes a set flag as the sign that the level has
    // been finished, so leaving it set would bring up the next map after the first turn.
    mAdventureData.isNewMap = false;

    // The marks are kept apart from the record, and may have outlived one that was lost.
    if (isRestar)
        AdventureUIPanel::ResetAwardAll();
    // Reads the stored marks, so it has to follow the reset above.
    mAdventureUIPanel->RefreshAwardAll(*Level(), sHasFinishAdventureScene() == 1);
}

void AdventureScene::UnLoadMapLevel() {
    mMapLevelObject->Destroy();
}

bool AdventureScene::IsRecordOnMap() const {
    return mWayMap->IsOnPath(mAdventureData.curWayPointIndex) &&
           IsIndexOf(mDiceConfigArray, mAdventureData.diceConfigIndex);
}

// Makes the record's list and the Trigger flags of the stones agree. With events on stones 2, 5
// and 9, a restart lists all three; a saved list of 5 and 9 takes Trigger from stone 2 instead.
// The loop runs over a copy of the points, so changing their flags does not disturb it.
void AdventureScene::LayOutEvents(bool isRestar) {
    std::vector<int>& toCome = mAdventureData.triggerWayPointIndexList;
    if (isRestar)
        toCome.clear();
    for (const auto& [index, point] : mWayMap->GetAllTriggerWayPoint()) {
        if (isRestar)
            toCome.push_back(index);
        else if (std::ranges::count(toCome, index) == 0)
            point->RemoveWayPointStatus(WayPointStatus::Trigger);
    }
    // Comes last, because it removes the pictures of the stones that have just lost Trigger.
    mWayMap->Init();
}

void AdventureScene::ShowExploreNextMap() {
    const auto panel = UIPanelManager::Instance().ShowUIPanel<ExploreNextMap>("ExploreNextMap", {Level()});
    panel->onChangeLevel = {this, &AdventureScene::ChangeLevel};
}

// By now FinishLevel has moved the record on to the next level, so Level() and LoadMapLevel
// already mean the new map. Input is given back here, since GoOn leaves it blocked while the next
// map is awaited.
void AdventureScene::ChangeLevel() {
    SetEventEnable(true);
    UnLoadMapLevel();
    LoadMapLevel(true);
    // Only after the map is laid out does the record hold its list of events and a cleared
    // isNewMap.
    mAdventureData.Save();
    // After the map, so that it is drawn over it.
    ZelkUtils::Instantiate("Effect/plantbgchange", ccMapRoot);
}

void AdventureScene::OnClickReturn() {
    TrackProcess("end");
    GameScenes::GoHome();
}

void AdventureScene::TrackProcess(const std::string& state) const {
    StatisticTrackHelper::Track("gt_adventure_process", {{"state", state}, {"level", Level()->key}});
}
