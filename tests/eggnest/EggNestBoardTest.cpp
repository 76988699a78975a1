/*
 * Plays on the nine nests with a simulated finger and compares two views of the board: the save
 * file and the nodes on show. The save is often read before the animation has run, because a move
 * must be on disk the moment it is made. The shown board is read after the frames that let drops
 * and slides finish. Most starting boards come from a short text and an unlocked level, and that
 * level decides whether a merge gives a fairy or a golden egg.
 */
#include "eggnest/EggNestTest.h"

#include "engine/platform/App.h"
#include "engine/render/canvas/Canvas.h"

using EggNestBoardTest = EggNestTest;

// One egg costs 20, so the purse is empty after the first and the second purchase must bring up
// the dialog instead of an egg.
TEST_F(EggNestBoardTest, AnEggIsSavedWhileItDropsAndOpensOnlyOnceItHasLanded) {
    Visit("1", 1);
    GlobalDefinition::SetCoin(20);
    mFinger.Tap(Find("SpawnEgg"));
    EXPECT_EQ(SavedBoard(), "1 n1");
    EXPECT_EQ(GlobalDefinition::Coin(), 0);
    EXPECT_TRUE(Nest(1)->FindChild("ArrowGuide"));

    // Ten frames in, the egg is still falling, and a tap on it must be lost rather than kept for
    // the landing.
    RunFrames(10);
    Tap(Egg(1));
    EXPECT_EQ(ShownBoard(), "1 n1");

    mFinger.Tap(Egg(1));
    EXPECT_EQ(SavedBoard(), "1 1");
    Settle();
    EXPECT_FALSE(Find("ArrowGuide"));

    Tap(Find("SpawnEgg"));
    EXPECT_TRUE(Find("NotEnoughTipDialog"));
    EXPECT_EQ(ShownBoard(), "1 1");
}

// A merge can leave a new-level egg in a nest before the empty one that the bought egg drops into.
TEST_F(EggNestBoardTest, TheArrowMarksTheEggJustBoughtRatherThanAnOlderOne) {
    // The merge leaves a golden egg in nest 0 and frees nest 1, where the bought egg then goes.
    Visit("2 2", 2);
    Drag(1, 0);
    EXPECT_EQ(SavedBoard(), "g3");
    Tap(Find("SpawnEgg"));
    EXPECT_TRUE(Nest(1)->FindChild("ArrowGuide"));
    EXPECT_FALSE(Nest(0)->FindChild("ArrowGuide"));
}

// A merge gives the next level as a fairy while that level is unlocked, otherwise as a golden egg:
// two 2s give 3 with 3 unlocked, but g3 with 2. Unequal fairies change places, and one dropped on
// an egg goes home.
TEST_F(EggNestBoardTest, ADropMergesExchangesOrGoesBackAndIsSavedAtOnce) {
    const struct {
        const char* before;
        int unlockedLevel;
        const char* after;
    } cases[] = {
        {"2 2", 3, "- 3"},   {"2 2", 2, "- g3"},    {"2 3", 3, "3 2"},      {"2", 2, "- 2"},
        {"1 n1", 1, "1 n1"}, {"10 10", 11, "- 11"}, {"11 11", 11, "- g12"}, {"10 11", 11, "11 10"},
    };
    for (const auto& [before, unlockedLevel, after] : cases) {
        SCOPED_TRACE(before);
        Visit(before, unlockedLevel);
        mFinger.Drag(Fairy(0), Nest(1));
        EXPECT_EQ(SavedBoard(), after);
        Settle();
        EXPECT_EQ(ShownBoard(), after);
    }
}

TEST_F(EggNestBoardTest, FairiesEndUpAtHomeInTheirNormalSizeHoweverTheyAreHandled) {
    // The board goes from "- 2 2 3 n1" to "- - 3 3 n1"; the drop on the egg is refused, and the 3
    // moves to nest 8, where the other 3 joins it to make a 4.
    Visit("1 1 2 3 n1", 5);
    Drag(0, 1);
    Drag(1, 2);
    Drag(2, 4);
    Drag(2, 8);
    // The fairy that makes way is caught before she has arrived, and let go.
    Drag(3, 8);
    mFinger.Drag(Fairy(8), Nest(0));
    Settle();
    Tap(Egg(4));
    // The 4 in nest 0 and the freshly hatched 1 in nest 4 change places, and the 1 is touched
    // after 11 frames of her slide.
    mFinger.Drag(Fairy(0), Nest(4));
    RunFrames(11);
    Tap(Fairy(0));
    EXPECT_EQ(ShownBoard(), "1 - - - 4");

    for (int tag = 0; tag < EggNestScene::kNestCount; ++tag) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(Fairy(tag)->Scale(), Vec2(1));
        EXPECT_EQ(Fairy(tag)->Rotation(), 0);
        EXPECT_LT(glm::length(Fairy(tag)->LocalPosition()), 0.01f);
        // Nests stand three to a row, so the rows must return to the orders 5, 3 and 1 after a
        // drag.
        EXPECT_EQ(Fairy(tag)->Get<Canvas>()->SortingOrder(), 5 - tag / 3 * 2);
    }
}

TEST_F(EggNestBoardTest, TheFingerShowsTheFirstPairUntilTheFirstMerge) {
    // Two pairs can merge, nests 2 and 7 and nests 5 and 6. The finger takes the one that begins
    // at the lower tag, and touching another fairy does not send it away.
    Visit("n1 - 2 - - 1 1 2", 3);
    EXPECT_LT(glm::distance(Find("FingerTip")->WorldPosition(), Nest(2)->WorldPosition()), 0.01f);
    Tap(Fairy(5));
    RunFrames(45);
    EXPECT_LT(glm::distance(Find("FingerTip")->WorldPosition(), Nest(7)->WorldPosition()), 0.2f);

    Drag(2, 7);
    Tap(Egg(0));
    EXPECT_FALSE(Find("FingerTip"));
}

TEST_F(EggNestBoardTest, OnACrowdedBoardTheLastNestGetsASpecialEggAndThenNothingIsSold) {
    Visit("9 8 7 6 5 4 3", 9);
    const int coins = GlobalDefinition::Coin();
    for (int tap = 0; tap < 3; ++tap)
        Tap(Find("SpawnEgg"));
    EXPECT_EQ(SavedBoard(), "9 8 7 6 5 4 3 n1 s1");
    // Two eggs at 20 were paid for; the third tap found no empty nest and cost nothing.
    EXPECT_EQ(GlobalDefinition::Coin(), coins - 40);
}

TEST_F(EggNestBoardTest, WhatIsSoundInADamagedFileIsKept) {
    // A record is dropped for a tag off the board, an unknown state, or a level that is zero, far
    // too high or no number. A wrong egg type or key does not cost the player the nest: tag 6
    // comes back as a normal egg.
    VisitWithFile(R"({"EggNestArray": [
        {"Tag": 9, "State": "FairyIdle", "Level": 1}, {"Tag": -1, "State": "FairyIdle", "Level": 1}, 7, null,
        {"Tag": 0, "State": "FairyIdle", "Level": 2, "EggType": 1, "EggNestKey": "nobody"},
        {"Tag": 1, "State": "FairyIdle", "Level": 2, "EggType": 0, "EggNestKey": "level_2"},
        {"Tag": 2, "State": "Asleep", "Level": 1},
        {"Tag": 3, "State": "FairyIdle", "Level": 0},
        {"Tag": 4, "State": "FairyIdle", "Level": 2147483647},
        {"Tag": 5, "State": "EggIdle", "Level": "one"},
        {"Tag": 6, "State": "EggIdle", "Level": 1, "EggType": 8}]})");
    EXPECT_EQ(ShownBoard(), "2 2 - - - - n1");
    Drag(0, 1);
    EXPECT_EQ(SavedBoard(), "- g3 - - - - n1");
    EXPECT_TRUE(std::filesystem::exists(App::DataFolder() / "EggNest.txt.damaged"));

    // These texts are sound JSON without a usable list of nests, and give an empty board.
    for (const char* text : {"null", "[]", "{}", R"({"EggNestArray": 3})"}) {
        VisitWithFile(text);
        EXPECT_EQ(ShownBoard(), "") << text;
    }
}
