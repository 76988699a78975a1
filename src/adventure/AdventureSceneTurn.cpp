// One turn: the roll, the walk, the event where she lands, and what follows it.

#include "adventure/AdventureScene.h"

#include "adventure/EventProps.h"
#include "adventure/panels/AdventureUIPanel.h"
#include "adventure/panels/ExploreDialogPanel.h"
#include "adventure/panels/ExploreGiftPanel.h"
#include "data/GlobalDefinition.h"
#include "engine/tween/Tween.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/sound/SampleSound2D.h"
#include "hub/common/Tips.h"

using namespace GameFramework;

namespace {

constexpr const char* kDiceSound = "2036";
constexpr const char* kHopSound = "2031";
constexpr const char* kTumbleAnimation = "xunhuan";
constexpr float kHopSeconds = 0.34f;
constexpr float kNextMapDelay = 1;

} // namespace

// The number comes from the level's list and not from chance. The place in the list moves on only
// in EndTurn, so a turn that is cut short gives the same number again. That place is valid here,
// because LoadMapLevel checks it and EndTurn starts a new record at the list's end.
void AdventureScene::OnClickDice() {
    mDiceNumber = GlobalDefinition::IntValue(mDiceConfigArray.at(mAdventureData.diceConfigIndex));
    PlayDiceAnimation();
    SampleSound2D::PlayEffect(kDiceSound);
}

void AdventureScene::PlayDiceAnimation() {
    SetEventEnable(false);
    // The last animation is named after the number, such as "3", and its end is what starts the
    // walk.
    GlobalDefinition::PlaySkeletonAnimation(mAdventureUIPanel->Dice(), false,
                                            {kTumbleAnimation, std::to_string(mDiceNumber)});
}

void AdventureScene::OnSkeletonAnimationComplete(const TrackEntry& entry) {
    // The tumbling reports its end here too. Without this test the walk would start before the
    // number has been shown.
    if (entry.animation != std::to_string(mDiceNumber))
        return;
    mAdventureUIPanel->RefreshDice();
    // On an open path of 20 stones, a 5 rolled on stone 17 gives 22, which is held at 19, the last
    // one.
    mTargetWayPointIndex = mWayMap->KeepOnPath(mCurWayPointIndex + mDiceNumber);
    CharacterMoveFunction();
}

// Called again after each hop until she stands on the target. From 3 to 6 she hops to 4, 5 and 6,
// and only the event on 6 counts, not those she passes. The target may also lie behind her, after
// an event that takes steps away.
void AdventureScene::CharacterMoveFunction() {
    if (mTargetWayPointIndex != mCurWayPointIndex) {
        CharacterMoveToWayPoint(mCurWayPointIndex + (mTargetWayPointIndex > mCurWayPointIndex ? 1 : -1));
    } else if (!ProcessWayPointEventStart(mCurWayPointIndex)) {
        Tips::Show(GlobalDefinition::GetText("@4053"));
        ProcessWayPointEventEnd(mCurWayPointIndex, ProcessStatus::EndOfTurn);
        // No panel opens in this case, so nothing else would give the input back.
        GoOn();
    }
}

void AdventureScene::CharacterMoveToWayPoint(int index) {
    SampleSound2D::PlayEffect(kHopSound);
    const auto land = [this, index] {
        // The index must change before the next call, which compares it with the target. Otherwise
        // she would hop to the same stone for ever.
        mCurWayPointIndex = index;
        CharacterMoveFunction();
    };
    // In her parent's units, which stay as they are when the window changes its size in mid-air.
    const Vec2 stone = mWayMap->GetWayPointByIndex(index)->GetNode().WorldPosition();
    // A move that is still running would pull her position against the new one.
    Tween::KillAll(*ccCharacterContainer);
    Tween::MoveLocal(ccCharacterContainer, ccCharacterContainer->Parent()->ToLocal(stone), kHopSeconds)
        .SetEase(Ease::InOutSine)
        .OnComplete({this, land});
    ccCharacterRoot_Animator->SetTrigger("Jump");
}

// Step events walk on without a panel. The others end the turn in two parts: onPaid writes the
// record, and onHide then calls GoOn, which reads from that record whether the level is over.
bool AdventureScene::ProcessWayPointEventStart(int index) {
    const Ref<WayPoint> point = mWayMap->GetWayPointByIndex(index);
    if (!point->HasEvent() || HasSentHerOn(point))
        return false;

    const Row<AdventureTemplate> event = point->adventureTemplate;
    // The turn is written down as soon as it has been paid. A game that is killed before the panel has gone would
    // otherwise play it, and pay it, again.
    const auto waitFor = [this, index](const auto& panel) {
        panel->onPaid = {this, [this, index] { ProcessWayPointEventEnd(index, ProcessStatus::EndOfTurn); }};
        panel->onHide = {this, &AdventureScene::GoOn};
    };
    UIPanelManager& panels = UIPanelManager::Instance();
    if (event->AdventureEventType == AdventureEventType::Step) {
        TakeExtraSteps(index, *event);
    } else if (event->AdventureEventType == AdventureEventType::Props) {
        const bool isConvert = sHasFinishAdventureScene() == 1;
        waitFor(panels.ShowUIPanel<ExploreGiftPanel>("ExploreGiftPanel", {event, isConvert}));
    } else {
        waitFor(panels.ShowUIPanel<ExploreDialogPanel>("ExploreDialogPanel", {event}));
    }
    return true;
}

// A step point works once in a turn. Otherwise one at the path's end, where she cannot go on, would never let her go.
bool AdventureScene::HasSentHerOn(Ref<WayPoint> point) const {
    // Compares stones and not indices, since on a closed path of 20 the indices 3 and 23 are the
    // same stone.
    return std::ranges::any_of(mProcessWayPointEventCache,
                               [&](int index) { return mWayMap->GetWayPointByIndex(index) == point; });
}

void AdventureScene::TakeExtraSteps(int index, const AdventureTemplate& event) {
    Tips::Show(GlobalDefinition::GetText(event.TipContent->key, PropOf(event).count));
    // Noted before she walks on, so that HasSentHerOn knows this stone if she ends on it again, as
    // she does when KeepOnPath holds her at the end of the path.
    ProcessWayPointEventEnd(index, ProcessStatus::Deferred);
    mTargetWayPointIndex = mWayMap->KeepOnPath(index + SignedCountOf(event));
    CallAfter(GlobalDefinition::FloatValue(GlobalDefinition::GetConstantValue("AdventureStepDelay")),
              {this, &AdventureScene::CharacterMoveFunction});
}

// Settles the stones of a turn together. If step stone 4 sends her on to a gift on 6, then 4 is
// only noted at first; when 6 ends, 4 is cleared, then 6, and the record stands on 6. Only
// EndOfTurn uses up the roll, so the turn counts once however many stones it touched.
void AdventureScene::ProcessWayPointEventEnd(int index, ProcessStatus processStatus) {
    if (processStatus == ProcessStatus::Deferred) {
        mProcessWayPointEventCache.push_back(index);
        return;
    }
    // The exchange empties the list before the inner calls run, so they find nothing to replay and
    // do not repeat themselves.
    for (const int stepPoint : std::exchange(mProcessWayPointEventCache, {}))
        ProcessWayPointEventEnd(stepPoint, ProcessStatus::Replay);
    ClearEvent(index);
    // Has to precede EndTurn, which may replace the record with the next level's. Written
    // afterwards, the old map's index would land in the new record.
    mAdventureData.curWayPointIndex = index;
    if (processStatus == ProcessStatus::EndOfTurn)
        EndTurn();
}

void AdventureScene::ClearEvent(int index) {
    const Ref<WayPoint> point = mWayMap->GetWayPointByIndex(index);
    // A step stone that she ended on again has already been cleared by the replay.
    if (!point->HasEvent())
        return;
    point->RemoveWayPointStatus(WayPointStatus::Trigger);
    point->Refresh();
    // The row is still there after Refresh, which empties the key but leaves adventureTemplate.
    if (point->adventureTemplate->AdventureEventType == AdventureEventType::Props)
        mAdventureUIPanel->RefreshAwardItem(*point->adventureTemplate);
    // The list holds indices of the first lap only: on a closed path of 20, index 43 removes stone
    // 3.
    std::erase(mAdventureData.triggerWayPointIndexList, index % mWayMap->GetWayPointCount());
}

void AdventureScene::EndTurn() {
    // With three rolls in the list, the third raises the index from 2 to 3 and finishes the level.
    // The save below then writes the next level's record.
    if (++mAdventureData.diceConfigIndex >= std::ssize(mDiceConfigArray))
        FinishLevel();
    mAdventureData.Save();
    AdventureUIPanel::ForgetPaidRoll();
}

// The record moves on at once. The old map stays on the screen until the player asks for the next.
void AdventureScene::FinishLevel() {
    const int levelCount = static_cast<int>(mAdventureLevelTemplateList.size());
    const int nextLevel = mAdventureData.level + 1;
    if (nextLevel == levelCount)
        SetHasFinishAdventureScene(1);
    // After the last of three levels, 3 % 3 leads back to level 0. The new record has isNewMap
    // set, by which GoOn knows that a map is due.
    mAdventureData = AdventureData::StartOf(nextLevel % levelCount);

    AdventureUIPanel::ResetAwardAll();
    AdventureUIPanel::AddPower(AdventureUIPanel::PowerDefault());
}

void AdventureScene::GoOn() {
    // Input stays blocked on the way to the next map, until ChangeLevel allows it. A tap on the
    // dice before that would play the new record on the old map.
    if (mAdventureData.isNewMap)
        CallAfter(kNextMapDelay, {this, &AdventureScene::ShowExploreNextMap});
    else
        SetEventEnable(true);
}

void AdventureScene::SetEventEnable(bool isEnabled) {
    mAdventureUIPanel->SetInputBlocked(!isEnabled);
}
