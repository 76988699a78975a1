// Entering and leaving the scene, and the opening of an egg.

#include "eggnest/EggNestScene.h"

#include "data/GlobalDefinition.h"
#include "data/analytics/SceneVisit.h"
#include "data/analytics/StatisticTrackHelper.h"
#include "data/navigation/GameScenes.h"
#include "eggnest/FairyLooks.h"
#include "eggnest/panels/EggNestMenuUI.h"
#include "eggnest/panels/UnlockMaxLevelFairyFly.h"
#include "engine/resources/Attributes.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/utils/ZelkUtils.h"
#include "hub/common/TokenBox.h"

using namespace GameFramework;

// Levels above the grandest all share its row, so merging can go on without running out of table
// rows. There is no lower limit: level 0 asks for "level_0".
Row<EggNestTemplate> EggNestScene::GetEggNestTemplateByLevel(int level) {
    return EggNestTemplate::Tem(fmt::format("level_{}", std::min(level, kGrandestFairyLevel)));
}

Ref<EggNest> EggNestScene::FindNest(int tag) const {
    return ZelkUtils::FindComponent<EggNest>(GetNode(), fmt::format("EggNest_{}", tag));
}

// Reports each nest that is missing or wrongly tagged. OnFirstFrame relies on this: it uses what
// FindNest returns unchecked and takes the tag as the index into the saved board.
void EggNestScene::Check(const Attributes& in) {
    for (int tag = 0; tag < kNestCount; ++tag)
        if (const Ref<EggNest> nest = FindNest(tag); !nest || nest->eggNestTag() != tag)
            in.Report(fmt::format("There is no nest \"EggNest_{0}\" with the tag {0}", tag));
}

void EggNestScene::OnCreated() {
    SceneVisit::TrackEntry("gt_egg_intype");
    GlobalDefinition::FillTextNodes(GetNode());

    UIPanelManager& panels = UIPanelManager::Instance();
    TokenBox::Create(panels.LayerRoot(UILayer::Top));
    mMenuUI = panels.ShowUIPanel<EggNestMenuUI>("EggNestMenuUI");
    mMenuUI->onClickReturn = {this, &EggNestScene::OnClickReturn};

    mSpawnEggCoinPriceCount = GlobalDefinition::IntValue(GlobalDefinition::GetConstantValue("SpawnEggCoinPrice"));
    ccSpawnEggCoinPrice_Text->SetText(fmt::format("-{}", mSpawnEggCoinPriceCount));
    ccSpawnEgg_CustomButton->onClick = {this, &EggNestScene::OnClickSpawnEgg};
}

// Init enters a state, so each nest's own OnCreated must have added its states before this runs.
void EggNestScene::OnFirstFrame() {
    const Board board = ReadEggNestJson();
    for (int tag = 0; tag < kNestCount; ++tag) {
        EggNest& nest = *(mEggNests[tag] = FindNest(tag));
        nest.Init(board[tag]);
        nest.onFairyTouchEnd = {this, &EggNestScene::OnFairyTouchEnd};
        nest.onOpenEgg = {this, &EggNestScene::OnOpenEgg};
    }
    RefreshSpawnEggBtn();

    GameScenes::Arrive();
    mGameStartTime = Time::Real();
    TrackProcess("start");
    RestartFingerTip();
    PointAtFirstEgg();
}

void EggNestScene::OnDestroyed() {
    // The timer service is shared and outlives the scene, so a pending timer must not call back
    // into it.
    Timer::Instance().Del(mDelayTimerId);
    SceneVisit::TrackDuration("gt_egg_duration", mGameStartTime);
}

void EggNestScene::OnOpenEgg(EggNest& openEggNest, bool isFlyToBook) {
    if (mArrowGuide)
        mArrowGuide->Destroy();
    // Hatching comes before saving, so that the board is stored with a fairy in this nest and not
    // the egg.
    openEggNest.Hatch();
    WriteEggNestJson();
    RestartFingerTip();
    // The very first fairy stays in sight.
    if (isFlyToBook && EggNest::GetUnlockFairyMaxLevel() != 1)
        FlyToBook(openEggNest.contents().eggNestConfig);
}

void EggNestScene::FlyToBook(Row<EggNestTemplate> fairy) {
    const auto flight = UIPanelManager::Instance().ShowUIPanel<UnlockMaxLevelFairyFly>(
        "UnlockMaxLevelFairyFly", {fairy, mMenuUI->ccMyFairyTransform()});
    // The menu announces the fairy only when the flight is over and its panel has hidden.
    flight->onHide = {mMenuUI.Get(), &EggNestMenuUI::AnnounceNewFairy};
}

void EggNestScene::OnClickReturn() {
    // The board is saved before the scene is left.
    WriteEggNestJson();
    TrackProcess("end");
    GameScenes::GoHome();
}

// Sent on entering and on returning home, each time with the highest level at that moment, so the
// two can be compared.
void EggNestScene::TrackProcess(const std::string& state) const {
    StatisticTrackHelper::Track("gt_egg_process", {{"state", state}, {"egglevel", GetEggMaxLevel()}});
}
