/*
 * Plays whole turns on small maps and checks where the character stands, which events still show
 * and what the saved AdventureData holds. Most tests lay out a map with Enter, throw with Roll and
 * work out the landing point from the dice list 2, 3, 1. Re-entering the scene shows what was
 * really stored, since the new scene starts from the record.
 */
#include "adventure/AdventureScene.h"

#include "adventure/AdventureTest.h"
#include "engine/platform/App.h"

#include <fstream>

using testing::ElementsAre;

namespace {

using AdventureSceneTest = AdventureTest;

// The dice give 2, so she reaches P2; forward_3 takes her to P5 and back_1 to P4, where
// stamina_small opens a dialog. The record stays untouched until that dialog is answered.
TEST_F(AdventureSceneTest, AChainOfStepsIsOneTurnThatIsWrittenAtItsEnd) {
    Enter({"", "", "forward_3", "", "stamina_small", "back_1", "", "coins_small"});
    // The chain of three walks outlasts the usual turn time, hence the longer wait.
    Roll(9);
    EXPECT_TRUE(StandsOn("P4"));
    EXPECT_TRUE(ShowsEvent("P2"));
    EXPECT_FALSE(IsTurnOver());
    EXPECT_EQ(AdventureData::Load().diceConfigIndex, 0);

    TapAndWait("GetBtn");
    EXPECT_TRUE(IsTurnOver());
    EXPECT_FALSE(ShowsEvent("P2") || ShowsEvent("P4") || ShowsEvent("P5"));
    const AdventureData saved = AdventureData::Load();
    EXPECT_EQ(saved.curWayPointIndex, 4);
    EXPECT_EQ(saved.diceConfigIndex, 1);
    // The list holds the way points whose events are still to come. P2, P5 and P4 are spent, which
    // leaves 7.
    EXPECT_THAT(saved.triggerWayPointIndexList, ElementsAre(7));

    EnterScene("Bare");
    EnterScene("AdventureScene");
    EXPECT_TRUE(StandsOn("P4"));
    EXPECT_FALSE(ShowsEvent("P4"));
    EXPECT_TRUE(ShowsEvent("P7"));
}

// A second tap that counted would use the next throw, 3, and carry her to P5 for another point of
// stamina.
TEST_F(AdventureSceneTest, TheDiceTakesNoSecondTapDuringATurn) {
    Enter({"", "", "", "", "", ""});
    const int power = Power();
    Roll(0.2);
    Roll();
    EXPECT_TRUE(StandsOn("P2"));
    EXPECT_EQ(Power(), power - 1);
}

// Both the throw of 2 and the event's 4 steps point past P1, the last stone. The event is spent
// all the same, and the turn ends.
TEST_F(AdventureSceneTest, AMoveThatWouldLeaveThePathStopsAtItsEnd) {
    Enter({"", "forward_4"});
    Roll(6);
    EXPECT_TRUE(StandsOn("P1"));
    EXPECT_TRUE(IsTurnOver());
    EXPECT_FALSE(ShowsEvent("P1"));
}

// The first throw leads 0 to 2, back_1 to 1, and back_2 would give -1 but stops at 0. Throws of 3
// and 1 then reach 4. The index keeps counting over the rounds, so on three stones 4 is P1.
TEST_F(AdventureSceneTest, AClosedPathGoesRoundButNotBehindItsStart) {
    Enter({"", "back_2", "back_1"}, /*isClosed=*/true);
    Roll(9);
    EXPECT_EQ(AdventureData::Load().curWayPointIndex, 0);
    Roll();
    Roll();
    EXPECT_TRUE(StandsOn("P1"));
    EXPECT_EQ(AdventureData::Load().curWayPointIndex, 4);
}

TEST_F(AdventureSceneTest, TheLastRollOfTheLastMapLeadsBackToTheFirst) {
    const Rows<AdventureLevelTemplate> levels = AdventureLevelTemplate::Lis();
    // The record must be saved before Enter, because the scene starts from it: last level, last
    // entry of its dice list.
    AdventureData record = AdventureData::StartOf(static_cast<int>(levels.size()) - 1);
    record.diceConfigIndex = static_cast<int>(Split(levels.back()->DiceArray, ",").size()) - 1;
    record.isNewMap = false;
    record.Save();
    Enter({"", "coins_small"});
    const int power = Power();

    Roll(6);
    EXPECT_EQ(AdventureScene::sHasFinishAdventureScene(), 1);
    // The roll costs one point, and finishing the map adds a full default stock on top.
    EXPECT_EQ(Power(), power - 1 + AdventureUIPanel::PowerDefault());
    EXPECT_EQ(AdventureData::Load().level, 0);
    EXPECT_FALSE(IsTurnOver());

    TapAndWait("nextmap");
    EXPECT_TRUE(StandsOn("P0"));
    EXPECT_TRUE(IsTurnOver());
    EXPECT_THAT(AdventureData::Load().triggerWayPointIndexList, ElementsAre(1));
}

TEST_F(AdventureSceneTest, ARecordThatDoesNotFitStartsItsLevelOrTheFirstAnew) {
    // Each case pairs the text of a record with the level expected afterwards. Text that cannot be
    // read, or a level that does not exist, leads to level 0; a bad position within a real level
    // restarts that level. 4294967297 is 2^32 + 1 and would become 1 if it were cut to 32 bits.
    const struct {
        const char* file;
        int level;
    } kCases[] = {
        {R"({"level": 1, "curWayPo)", 0},
        {R"({"level": "two"})", 0},
        {R"({"level": 4294967297})", 0},
        {R"({"level": 99, "curWayPointIndex": 1, "isNewMap": false})", 0},
        {R"({"level": -1, "isNewMap": false})", 0},
        {R"({"level": 2, "curWayPointIndex": 99, "diceConfigIndex": 1, "isNewMap": false})", 2},
        {R"({"level": 1, "curWayPointIndex": -1, "isNewMap": false})", 1},
        {R"({"level": 1, "curWayPointIndex": 2147483647, "isNewMap": false})", 1},
        {R"({"level": 1, "curWayPointIndex": 3, "diceConfigIndex": 99, "isNewMap": false})", 1},
    };
    for (const auto& [file, level] : kCases) {
        SCOPED_TRACE(file);
        // The stream is a temporary, so the file is closed before the scene reads it.
        std::ofstream(App::DataFolder() / "Adventure.txt") << file;
        // A mark left from an earlier award, which starting anew must clear.
        Settings::SetInt("AdventureScene_Award_0", 1);
        EnterScene("AdventureScene");
        EXPECT_TRUE(StandsOn("WayPoint_0"));
        EXPECT_FALSE(Find("Selected"));
        // Removal succeeds only if the damaged record was set aside, and it clears the way for the
        // next case.
        EXPECT_TRUE(std::filesystem::remove(App::DataFolder() / "Adventure.txt.damaged"));

        EnterScene("Bare");
        const AdventureData saved = AdventureData::Load();
        EXPECT_EQ(saved.level, level);
        EXPECT_EQ(saved.diceConfigIndex, 0);
        EXPECT_FALSE(saved.triggerWayPointIndexList.empty());
        TakeErrors();
    }
}

} // namespace
