/*
 * Visits the meadow with the tutorial switched off and checks what scrolling, tapping and waiting
 * bring about there. Table rows and waiting dresses are set before the scene is entered, because
 * it takes them up on arrival. Results are read from the nodes on the screen, from the flags in
 * GlobalDefinition and from what the test application records.
 */
#include "hub/meadow/MeadowTest.h"

#include "character/CharacterUi.h"
#include "data/tables/DiyTables.h"
#include "data/tables/HubTables.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/text/Text.h"
#include "framework/scenes/SceneSystem.h"

#include <set>

using namespace GameFramework;

namespace {

// In a transition the current state is still the one being left, so the next one is answered.
// Otherwise a walk that has just begun would read as "idle".
std::string StateOf(const Node& animated) {
    const Ref<Animator> animator = animated.Get<Animator>();
    return (animator->IsInTransition() ? animator->NextState() : animator->CurrentState()).name;
}

} // namespace

TEST_F(MeadowTest, SheWalksAfterTheScrollAndRestsAWhileAfterArriving) {
    VisitWithoutTutorial();
    const Ref<Node> legs = Find("CharacterAnimation");
    EXPECT_NEAR(Landscape().NormalizedPosition().x, 0.5f, 0.001f);

    ScrollTo(0.52f);
    RunSeconds(5);
    EXPECT_EQ(StateOf(*legs), "idle") << "A nudge is not worth a step";

    ScrollTo(1);
    RunFrames(2);
    EXPECT_EQ(StateOf(*legs), "move");
    // 3.5 s to close the gap, and 3 s of standing.
    EXPECT_NEAR(RunUntil([&] { return StateOf(*legs) == "idle"; }), 6.5, 0.2);
    EXPECT_THAT(Find("RoleContainer")->WorldPosition(), IsWithin(0.1f, Find("WayPoint_3")->WorldPosition()));
}

TEST_F(MeadowTest, TheSwipeHintLeavesWithTheFirstSwipeOrTheFirstVisit) {
    VisitWithoutTutorial();
    const Ref<Node> content = Find("BgContent");
    // Moves the content itself, first by 2 units and then by 1. The hint survives 2 and goes at 3,
    // so the distance is counted from the start: neither move alone is longer than 2.
    content->SetAnchoredPosition(content->AnchoredPosition() + Vec2(2, 0));
    RunFrames(2);
    EXPECT_TRUE(Find("Finger"));
    content->SetAnchoredPosition(content->AnchoredPosition() + Vec2(1, 0));
    RunFrames(2);
    EXPECT_FALSE(Find("Finger"));

    // The flag was also true when the hint appeared above, so setting it again rules it out as the
    // reason that the hint now stays away.
    GlobalDefinition::IsMainSceneGuideTip = true;
    EnterScene("MainScene");
    EXPECT_FALSE(Find("Finger"));
}

TEST_F(MeadowTest, ABuildingShowsItsTipInPlaceOfLeadingAnywhere) {
    SetRows<SkipToTemplate>({"away|GotoScene||MainScene|LoadingSceneUI"});
    // Both buildings have the same target and differ in the last cell alone, so it must be the tip
    // that keeps the first from leading away.
    SetRows<MainSceneBuildingTemplate>({"build_flower|away|@5410", "build_robe|away|"});
    VisitWithoutTutorial();
    // A mark to tell the two taps apart: the tip leaves the 1 alone, while leading away from a
    // building writes 0.
    GlobalDefinition::MainSceneToGameType = 1;

    mFinger.Tap(Find("build_flower"));
    EXPECT_TRUE(Find("Tips"));
    EXPECT_FALSE(SceneSystem::Instance().IsLoading());
    EXPECT_EQ(GlobalDefinition::MainSceneToGameType, 1);

    mFinger.Tap(Find("build_robe"));
    EXPECT_TRUE(SceneSystem::Instance().IsLoading());
    EXPECT_EQ(GlobalDefinition::MainSceneToGameType, 0);
}

TEST_F(MeadowTest, EveryThoughtComesOnceInARoundAndLeadsAway) {
    SetRows<SkipToTemplate>({"away|GotoScene||MainScene|LoadingSceneUI"});
    SetRows<ThinkBubbleTemplate>({"a|away|@5420|think_shop", "b|away|@5421|think_dress", "c|away|@5422|think_flower"});
    VisitWithoutTutorial();
    const auto awaitNextThought = [this] {
        // Waits for the present thought to go before it looks for the next. Without this, one
        // bubble could be counted several times.
        RunUntil([] { return !Find("Thought"); });
        RunUntil([] { return bool(Find("Thought")); });
    };

    for (int round = 0; round < 2; ++round) {
        // A new set for each round. Three different lines from three thoughts leave no room for a
        // repeat, yet the next round may use the same lines again.
        std::set<std::string> lines;
        for (int thought = 0; thought < 3; ++thought) {
            awaitNextThought();
            lines.insert(Find("ThinkBubbleContent")->Get<Text>()->GetText());
        }
        EXPECT_EQ(lines.size(), 3u);
    }

    RunSeconds(1);
    // The opposite mark to that of the buildings: a thought that leads away writes 1.
    GlobalDefinition::MainSceneToGameType = 0;
    mFinger.Tap(Find("ThinkBubbleEvent"));
    EXPECT_TRUE(SceneSystem::Instance().IsLoading());
    EXPECT_EQ(GlobalDefinition::MainSceneToGameType, 1);
}

TEST_F(MeadowTest, AThoughtStaysOnScreenWhenSheIsLeftBehind) {
    // The empty second cell gives this thought no target.
    SetRows<ThinkBubbleTemplate>({"a||@5420|think_shop"});
    VisitWithoutTutorial();
    RunUntil([] { return bool(Find("Thought")); });
    RunSeconds(1);
    const Ref<Node> canvas = Find("GameCanvas");
    const Ref<Node> bubble = Find("ThinkBubbleEvent");

    // Goes to both ends, as she can be left behind on either side.
    for (const float end : {1.0f, 0.0f}) {
        ScrollTo(end);
        RunFrames(2);
        const float fromMiddle = std::abs(canvas->ToLocal(bubble->WorldPosition()).x);
        // The bubble's distance from the middle plus half its width may not exceed half the
        // canvas. In a canvas 1000 wide, a bubble of 200 may be at most 400 from the middle.
        EXPECT_LE(fromMiddle + bubble->Size().x / 2, canvas->Size().x / 2);
    }
}

TEST_F(MeadowTest, ADressThatWaitsIsPutOnAndKept) {
    SetRows<DiyTemplate>({"sailor||1|1|1|dress_sailor"});
    GlobalDefinition::needWearDiyTemplate = DiyTemplate::Tem("sailor");
    VisitWithoutTutorial();
    EXPECT_FALSE(GlobalDefinition::needWearDiyTemplate);

    // The waiting dress was cleared by the first visit, so after a restart she can wear it only if
    // it was saved.
    Restart();
    VisitWithoutTutorial();
    EXPECT_TRUE(Find("CharacterUIRoot")->GetBelow<CharacterUi>()->IsDressUpItem("Dress", "dress_sailor"));
}

TEST_F(MeadowTest, ARatingIsAskedForOnlyAfterTheFirstPaintedDress) {
    SetRows<DiyTemplate>({"sailor||1|1|1|dress_sailor"});
    Settings::SetString("app_tag", "en_gp");
    const auto isAskedOnReturningWith = [this](Row<DiyTemplate> painting) {
        GlobalDefinition::needWearDiyTemplate = painting;
        VisitWithoutTutorial();
        RunSeconds(2);
        return bool(Find("ConfirmTipDialog"));
    };

    // Returning without a painting must not use up the question, which the next visit still
    // expects.
    EXPECT_FALSE(isAskedOnReturningWith(nullptr));
    ASSERT_TRUE(isAskedOnReturningWith(DiyTemplate::Tem("sailor")));
    mFinger.Tap(Find("ConfirmTipDialog")->Find("Close"));
    RunSeconds(1);
    EXPECT_FALSE(isAskedOnReturningWith(DiyTemplate::Tem("sailor"))) << "A refusal counts too";

    // Three visits leave one event, that of the refusal, with the result "0".
    const auto events = mApp->EventsNamed("gt_rate_trigger");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["position"], "RateDiy");
    EXPECT_EQ(events[0]["result"], "0");
}

TEST_F(MeadowTest, TheBackKeyQuitsUnlessSheIsOnHerWayElsewhere) {
    VisitWithoutTutorial();
    Input::ReleaseBackKey();
    RunFrames(3);
    EXPECT_EQ(mApp->quitRequests, 1);

    mFinger.Tap(Find("build_robe"));
    ASSERT_TRUE(SceneSystem::Instance().IsLoading());
    Input::ReleaseBackKey();
    RunFrames(3);
    // The count is still that of the first key press, so the one during loading asked for nothing.
    EXPECT_EQ(mApp->quitRequests, 1);
}
