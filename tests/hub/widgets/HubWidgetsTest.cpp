/*
 * Checks the selection bar by what can be seen in its view, and two panels by what taps and time
 * do to them. For the bar, MakeBar builds and fills it, Play makes the moves and InView turns each
 * resting position into a short string. One expected string thus covers a whole series of moves,
 * while mReports gathers what onMoveTo announced.
 */
#include "framework/panels/UIPanelManager.h"
#include "hub/widgets/GameMenuUI.h"
#include "hub/widgets/SelectionBar.h"
#include "support/game/GameTest.h"

#include <map>

using namespace GameFramework;

namespace {

class HubWidgetsTest : public GameTest {
protected:
    // Items a, b, c and so on, 100 wide and 10 apart, in a view that holds three.
    void MakeBar(int itemCount, bool isLoop) {
        AddResource("Item.xml", R"(<node name="Item" size="100"/>)");
        mBar = Build(fmt::format(R"(
            <node name="Bar" size="320,100" pivot="left">
              <SelectionBar template="Item" contentRoot="Content" showCount="3" isLoop="{}"/>
              <node name="Content" anchor="left" pivot="left"><HorizontalLayout spacing="10"/><SizeFitter/></node>
            </node>)",
                                 isLoop))
                   ->Get<SelectionBar>();
        for (char name = 'a'; name < 'a' + itemCount; ++name)
            mBar->Spawn({name});
        mBar->Init();
        // Subscribed after Init, so mReports holds nothing that was announced during it.
        mBar->onMoveTo += [this](int index, Ref<Node> item) { mReports += fmt::format("{}{} ", index, item->Name()); };
    }

    // From left to right, once the bar has come to rest.
    std::string InView() {
        RunSeconds(0.3);
        std::map<float, std::string> byPlace;
        // Three items fill the 320 wide view with centres at 50, 160 and 270; the neighbours
        // outside lie at -60 and 380. The limits leave one unit for rounding. The map sorts by x,
        // so the order of the children does not matter.
        for (const auto& item : mBar->GetNode().Find("Content")->Children())
            if (const float x = mBar->GetNode().ToLocal(item->WorldPosition()).x; x > 49 && x < 271)
                byPlace[x] = item->Name();
        std::string names;
        for (const auto& [x, name] : byPlace)
            names += name;
        return names;
    }

    // Plays moves such as "><" and notes what is in view after each.
    std::string Play(std::string_view moves) {
        // The view before the first move comes first, so five moves give six groups.
        std::string seen = InView();
        for (const char move : moves) {
            move == '>' ? mBar->MoveToNext() : mBar->MoveToPrev();
            seen += ' ' + InView();
        }
        return seen;
    }

    Ref<SelectionBar> mBar;
    std::string mReports;
};

TEST_F(HubWidgetsTest, ABoundedBarStopsAtItsEndsAndReportsEachMove) {
    MakeBar(5, false);
    EXPECT_EQ(Play("<>>><"), "abc abc bcd cde cde bcd");
    // Only moves that happened are reported, with the index and name of the new leftmost item. The
    // first < and the third > ran into an end and left no entry.
    EXPECT_EQ(mReports, "1b 2c 1b ");
}

TEST_F(HubWidgetsTest, ALoopingBarGoesRoundBothWaysAndDropsAMoveWhileItSlides) {
    MakeBar(5, true);
    EXPECT_EQ(Play("<<<<<<>>>"), "abc eab dea cde bcd abc eab abc bcd cde");
    mBar->MoveToNext();
    mBar->MoveToNext();
    // No frame runs between the two calls, so the second comes during the slide and is dropped.
    // From cde one step gives dea; two would give eab.
    EXPECT_EQ(InView(), "dea");
    EXPECT_EQ(mReports, "");
}

TEST_F(HubWidgetsTest, TheGameMenuCallsOnlyTheLatestActionOnceATap) {
    std::string calls;
    // Shown twice on purpose: if each showing added another listener to the button, one tap would
    // call the action twice.
    UIPanelManager::Instance().ShowUIPanel("GameMenuUI");
    const auto menu = UIPanelManager::Instance().ShowUIPanel<GameMenuUI>("GameMenuUI");
    RunFrames();
    // A tap with no action set must do no harm and leave calls empty.
    mFinger.Tap(Find("Return"));
    menu->onClickReturn = [&] { calls += "first"; };
    menu->onClickReturn = [&] { calls += "second"; };
    mFinger.Tap(Find("Return"));
    EXPECT_EQ(calls, "second");
}

TEST_F(HubWidgetsTest, TheStepTitleLeavesFiveSecondsAfterItsFirstShowing) {
    UIPanelManager::Instance().ShowUIPanel("GameStepTitle");
    RunSeconds(4.9);
    UIPanelManager::Instance().ShowUIPanel("GameStepTitle");
    EXPECT_TRUE(Find("GameStepTitle"));
    RunSeconds(1);
    // By now 5.9 seconds have passed since the first showing but only one since the second, so
    // showing the title again must not restart its time.
    EXPECT_FALSE(Find("GameStepTitle"));
}

} // namespace
