#pragma once

#include "adventure/AdventureData.h"
#include "adventure/WayMap.h"
#include "character/CharacterUi.h"
#include "engine/animation/Animator.h"
#include "framework/scenes/SceneBase.h"

class AdventureUIPanel;
struct TrackEntry;

// The board game. Each tap on the dice moves the heroine by the next number of the map's dice list, and the stone that
// she lands on may hold an event. When the list is used up, the next map follows. The turn is in
// AdventureSceneTurn.cpp.
class AdventureScene : public GameFramework::SceneBase {
public:
    // 1 once the last map has been passed. From then on gifts are paid in coins.
    static int sHasFinishAdventureScene();
    static void SetHasFinishAdventureScene(int value);

private:
    enum class ProcessStatus {
        EndOfTurn,
        // A step event, whose turn goes on: it is ended together with the turn.
        Deferred,
        Replay,
    };

    // -- The scene and its map

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    void ShowHud();
    void LoadMapLevel(bool isRestar);
    void UnLoadMapLevel();
    bool IsRecordOnMap() const;
    void LayOutEvents(bool isRestar);
    void ShowExploreNextMap();
    void ChangeLevel();
    void OnClickReturn();
    void TrackProcess(const std::string& state) const;
    Row<AdventureLevelTemplate> Level() const { return mAdventureLevelTemplateList.at(mAdventureData.level); }

    // -- The turn

    void OnClickDice();
    void PlayDiceAnimation();
    void OnSkeletonAnimationComplete(const TrackEntry& entry);
    void CharacterMoveFunction();
    void CharacterMoveToWayPoint(int index);
    // False when nothing happens on that point.
    bool ProcessWayPointEventStart(int index);
    bool HasSentHerOn(Ref<WayPoint> point) const;
    void TakeExtraSteps(int index, const AdventureTemplate& event);
    void ProcessWayPointEventEnd(int index, ProcessStatus processStatus);
    void ClearEvent(int index);
    void EndTurn();
    void FinishLevel();
    // To the next roll, or to the next map.
    void GoOn();
    void SetEventEnable(bool isEnabled);

    AdventureData mAdventureData;
    Rows<AdventureLevelTemplate> mAdventureLevelTemplateList;
    std::vector<std::string> mDiceConfigArray;
    Ref<Node> mMapLevelObject;
    Ref<WayMap> mWayMap;
    Ref<AdventureUIPanel> mAdventureUIPanel;

    int mCurWayPointIndex = 0;
    int mTargetWayPointIndex = 0;
    int mDiceNumber = 0;
    // The step points of this turn.
    std::vector<int> mProcessWayPointEventCache;
    double mGameStartTime = 0;

    Binding<Node> ccMapRoot{this, "MapRoot"};
    Binding<Node> ccCharacterContainer{this, "CharacterContainer"};
    Binding<CharacterUi> ccCharacterUi_CharacterUi{this, "CharacterUi"};
    Binding<Animator> ccCharacterRoot_Animator{this, "CharacterRoot"};
};
