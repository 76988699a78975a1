/*
 * Plays tutorials made of GuideTemplate rows in a small scene and checks what the player can tap,
 * where things stand on the screen and which steps count as done. Begin turns Step values into
 * table rows and starts the first; taps, elapsed time or EndGuideStep then carry the guide on.
 * While a step runs, its target hangs under Guide_Root and must later return to its old place.
 * Finished runs are counted in Settings under the step's key, and the tests read them through
 * Runs.
 */
#include "data/guide/GuideSystem.h"

#include "data/GlobalDefinition.h"
#include "engine/core/Screen.h"
#include "engine/input/HitTest.h"
#include "engine/render/graphics/Image.h"
#include "engine/storage/Settings.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/input/CustomButton.h"
#include "support/game/GameTest.h"

#include <fmt/ranges.h>

using namespace GameFramework;
using testing::ElementsAre;

namespace {

// A door in a landscape that is scaled, masked and wider than the screen, and a button in the screen's corner.
constexpr const char* kMeadow = R"(
<node name="Meadow">
  <TestScene/>
  <node name="MeadowCamera" pos="30,0"><Camera/></node>
  <node name="Canvas">
    <Canvas camera="MeadowCamera"/><CanvasScaler/><Raycaster/>
    <node name="Viewport" stretch="both">
      <RectMask/>
      <node name="Landscape" size="3000,1280" scale=".8">
        <node name="Door" anchor="left" pos="1600,100" size="200"><Image/><CustomButton/></node>
        <node name="Fence" pos="-200,-300" size="100"><Image/><Button/></node>
      </node>
    </node>
    <node name="Corner" anchor="bottom-right" pos="-80,80" size="100" active="false"><Image/><UiEvent/></node>
  </node>
</node>)";

// A blueprint path, then an offset from the target: the hand stands 10 units to its right. The
// bubble adds the key of its text as a third part.
constexpr const char* kHand = "UI/Blueprints/Common/HandGuide:10,0,0";
constexpr const char* kBubble = "UI/Blueprints/Common/BubbleGuide:0,300,0:@4009";

// The defaults describe a complete step that ends with a tap on the door, so a test names just the
// fields it is about.
struct Step {
    std::string key = "Step";
    bool saves = true;
    int blocking = 1;
    int dimming = 1;
    std::string targets = "Meadow/Landscape/Door";
    std::string type = "Click";
    std::string extra;
    std::string next;
    int times = 1;

    std::string ToRow() const {
        // The order here is the order of the table's columns, so a new field must go in at its
        // column's place.
        const std::tuple cells{key,  saves, blocking, dimming, "MeadowCamera", targets,
                               type, kHand, kBubble,  extra,   next,           times};
        return fmt::format("{}", fmt::join(cells, "%^%"));
    }
};

class GuideSystemTest : public GameTest {
protected:
    void SetUp() override {
        AddResource("Scenes/Meadow.xml", kMeadow);
        GameTest::SetUp();
        EnterScene("Meadow");
        // These counters hang on the nodes of this Meadow and are added before a step begins.
        Find("Door")->Get<CustomButton>()->onClick += [this] { ++mDoorTaps; };
        Find("Fence")->Get<Button>()->onClick += [this] { ++mFenceTaps; };
    }

    // Makes these the tutorial and begins the first.
    void Begin(const std::vector<Step>& steps) {
        std::vector<std::string> rows;
        for (const Step& step : steps)
            rows.push_back(step.ToRow());
        ConfigManager::Initialize();
        GuideTemplate::SetSerializeCsv(fmt::format("{}", fmt::join(rows, "%-%\n")));
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(mGuide.CheckGuideStep(steps.front().key));
        RunFrames();
    }

    static int Runs(const std::string& key) { return Settings::GetInt("game_guideId:" + key); }
    static Vec2 OnScreen(std::string_view name) { return HitTest::CentreOf(*Find(name)); }

    GuideSystem& mGuide = GuideSystem::Instance();
    int mDoorTaps = 0;
    int mFenceTaps = 0;
};

TEST_F(GuideSystemTest, OnlyTheTargetTakesTapsAndItGoesBackAsItWas) {
    // Place and scale are noted before the step begins, since the door then moves out of the
    // scaled landscape to another parent and must look the same there.
    const Ref<Node> door = Find("Door");
    const Vec2 place = OnScreen("Door");
    const Vec2 scale = door->WorldScale();
    Begin({{}});

    EXPECT_TRUE(door->IsWithin(*Find("Guide_Root")));
    EXPECT_THAT(OnScreen("Door"), IsNear(place));
    EXPECT_THAT(door->WorldScale() / scale, IsNear(Vec2(1)));
    EXPECT_THAT(OnScreen("HandGuide"), IsNear(place + Vec2(10, 0) * Screen::PixelsPerUnit()));
    EXPECT_EQ(Find("ContentText")->Get<Text>()->GetText(), GlobalDefinition::GetText("@4009"));
    EXPECT_FLOAT_EQ(Find("EventMask")->Get<Image>()->Alpha(), 0.78f);

    mFinger.Tap(Find("Fence"));
    EXPECT_EQ(mFenceTaps, 0);
    EXPECT_EQ(Runs("Step"), 0);

    mFinger.Tap(door);
    EXPECT_EQ(mDoorTaps, 1);
    // The door was the landscape's first child, before the fence, and has to get that position
    // back, not just its parent.
    EXPECT_EQ(Find("Landscape")->Child(0), door);
    EXPECT_THAT(OnScreen("Door"), IsNear(place));
    EXPECT_FALSE(Find("Guide_Root"));
    // The row allows one run and that one is done. The tap below still reaches the door's own
    // handler but adds no second run.
    EXPECT_FALSE(mGuide.CheckGuideStep("Step"));

    mFinger.Tap(door);
    EXPECT_EQ(mDoorTaps, 2);
    EXPECT_EQ(Runs("Step"), 1);
}

TEST_F(GuideSystemTest, AChainOfEveryKindOfStepIsStoredByItsSavingStep) {
    // Three steps that do not save lead to one that does. "Corner" is inactive in the scene, yet
    // it can be tapped while its step runs.
    Begin({{.key = "Button", .saves = false, .targets = "Meadow/Fence", .next = "Hidden"},
           {.key = "Hidden", .saves = false, .targets = "Meadow/Corner", .next = "Wait"},
           {.key = "Wait", .saves = false, .type = "Delay", .extra = "0.5", .next = "Last"},
           {.key = "Last", .targets = "", .type = "Custom"}});
    mFinger.Tap(Find("Fence"));
    mFinger.Tap(Find("Corner"));
    RunSeconds(0.6);
    mFinger.Tap(Find("Door"));
    // After 0.6 seconds the delay of 0.5 is over and "Last" is the current step, so ending "Wait"
    // logs an error and changes nothing.
    mGuide.EndGuideStep("Wait");
    EXPECT_THAT(TakeErrors(), ElementsAre("EndGuide id is not fit"));
    EXPECT_EQ(Runs("Button"), 0);

    mGuide.EndGuideStep("Last");
    Restart();
    // The end of the saving step stores the whole chain, the steps before it included.
    for (const char* key : {"Button", "Hidden", "Wait", "Last"})
        EXPECT_EQ(Runs(key), 1) << key;
}

TEST_F(GuideSystemTest, AKillKeepsTheStepsThatWereStoredAndTheTutorialSwitchedOff) {
    Begin({{}});
    mGuide.EndGuideStep("Step");
    mGuide.SetGuideEnable(false);
    LoseWhatIsUnsaved();
    EXPECT_EQ(Runs("Step"), 1);
    EXPECT_FALSE(mGuide.IsGuideEnable());
}

TEST_F(GuideSystemTest, StepsAreOfferedAsOftenAsTheirRowsSay) {
    Begin({{.times = 2}, {.key = "Never", .times = 0}});
    EXPECT_FALSE(mGuide.CheckGuideStep("Never"));
    EXPECT_FALSE(mGuide.CheckGuideStep("Unknown"));
    mGuide.EndGuideStep("Step");
    // One of two runs is used up, so the step is still on offer until the guide as a whole is
    // switched off.
    EXPECT_TRUE(mGuide.IsGuideStepEnable("Step"));
    mGuide.SetGuideEnable(false);
    EXPECT_FALSE(mGuide.CheckGuideStep("Step"));
}

TEST_F(GuideSystemTest, AClearMaskMayGoOnBlockingAfterItsStep) {
    Begin({{.blocking = 2, .dimming = 0, .type = "Custom"}});
    mFinger.Tap(Find("Fence"));
    mGuide.EndGuideStep("Step");
    mFinger.Tap(Find("Fence"));
    // One tap comes during the step and one after it, and just one of them reaches the fence. The
    // mask is still there afterwards, though fully transparent.
    EXPECT_EQ(mFenceTaps, 1);
    EXPECT_EQ(Find("EventMask")->Get<Image>()->Alpha(), 0);
}

TEST_F(GuideSystemTest, ADelayThatIsEndedEarlyDoesNotEndTheNextStep) {
    Begin({{.type = "Delay", .extra = "1", .next = "Next"}, {.key = "Next"}});
    mGuide.EndGuideStep("Step");
    // The timer of one second would run out in this time. It belongs to a step that has ended and
    // must not end "Next", which waits for a tap.
    RunSeconds(2);
    EXPECT_EQ(Runs("Next"), 0);
}

TEST_F(GuideSystemTest, AStepThatCannotEndGivesWayToAnyTap) {
    // Each case has its own key, because a step runs once. The order matters too: the fourth case
    // destroys the door, and the last destroys the viewport with all that is still in it.
    const std::pair<Step, const char*> cases[] = {
        {{.key = "Missing", .targets = "Meadow/Nowhere/Door"}, nullptr},
        {{.key = "NoButton", .targets = "Meadow/Viewport/Landscape"}, nullptr},
        {{.key = "NoDelay", .type = "Delay", .extra = "soon"}, nullptr},
        {{.key = "Destroyed", .blocking = 0}, "Door"},
        {{.key = "ParentDestroyed", .targets = "Meadow/Fence", .type = "Custom"}, "Viewport"},
    };
    for (const auto& [step, victim] : cases) {
        Begin({step});
        if (victim)
            Find(victim)->Destroy();
        RunFrames(3);
        // This point is away from the targets, so the step ends by the tap itself and not through
        // a button.
        mFinger.Tap({20, 20});
        EXPECT_EQ(Runs(step.key), 1) << step.key;
        EXPECT_FALSE(Find("Guide_Root")) << step.key;
    }
    // The fence hung under the guide when its old parent was destroyed. With no place to return
    // to, it must go as well.
    EXPECT_FALSE(Find("Fence"));
}

TEST_F(GuideSystemTest, LeavingTheSceneDropsTheStepAndReturnsWhatOutlivesIt) {
    // The menu survives the change of scene, but its book is under the guide at that moment and
    // would be lost if it were not put back first.
    const Ref<Node> menu = Build(R"(<node name="Menu"><node name="Book" size="90"/></node>)");
    menu->KeepAcrossScenes();
    Begin({{.targets = "Menu/Book,Meadow/Door", .type = "Delay", .extra = "5"}});
    EnterScene("Meadow");
    // Six seconds exceed the delay of five, so a timer left over from the dropped step would have
    // counted a run here.
    RunSeconds(6);
    EXPECT_TRUE(menu->FindChild("Book"));
    EXPECT_FALSE(Find("Guide_Root"));
    EXPECT_EQ(Runs("Step"), 0);

    EXPECT_TRUE(mGuide.CheckGuideStep("Step"));
    RunSeconds(6);
    EXPECT_EQ(Runs("Step"), 1);
}

TEST_F(GuideSystemTest, AStepThatIsInterruptedPutsItsTargetBack) {
    Begin({{}, {.key = "Other", .targets = "Meadow/Fence"}});
    mGuide.CheckGuideStep("Other");
    EXPECT_EQ(Find("Door")->Parent(), Find("Landscape"));
    // One hand and one bubble: those of the interrupted step must be gone.
    EXPECT_EQ(Find("IndicatorRoot")->ChildCount(), 2);
    EXPECT_TRUE(mGuide.IsGuideStepEnable("Step"));
}

TEST_F(GuideSystemTest, ATargetFollowsItsLandscapeButStaysInReach) {
    Begin({{}});
    const Vec2 place = OnScreen("Door");
    Find("Landscape")->SetLocalPosition({-100, 0});
    RunFrames();
    // The landscape's position is measured in its parent's units, so its own scale of .8 does not
    // shrink the shift of 100.
    EXPECT_THAT(OnScreen("Door"), IsNear(place - Vec2(100, 0) * Screen::PixelsPerUnit()));

    Find("Landscape")->SetLocalPosition({-900, 0});
    RunFrames();
    EXPECT_TRUE(Screen::Area().Contains(OnScreen("Door")));
    // The centre lies half a width from the left edge of the screen, so the bubble touches that
    // edge without crossing it.
    EXPECT_NEAR(OnScreen("BubbleGuide").x, Find("BubbleGuide")->Size().x / 2 * Screen::PixelsPerUnit(), 0.1);
    mFinger.Tap(Find("Door"));
    EXPECT_EQ(Runs("Step"), 1);
}

TEST_F(GuideSystemTest, TargetAndHandKeepTheirCornerWhenTheWindowIsResized) {
    Begin({{.targets = "Meadow/Corner"}});
    Screen::SetWindowSize({960, 1280});
    RunFrames();
    // The corner keeps 80 units from the right and bottom edges: 960 - 80 = 880. The hand stands
    // 10 further right, at 890.
    EXPECT_THAT(OnScreen("Corner"), IsNear(Vec2(880, 80)));
    EXPECT_THAT(OnScreen("HandGuide"), IsNear(Vec2(890, 80)));
    mFinger.Tap(Find("Corner"));
    EXPECT_THAT(OnScreen("Corner"), IsNear(Vec2(880, 80)));
}

TEST_F(GuideSystemTest, TheMaskRelaysTapsToATargetThatIsDrawnBehindIt) {
    Find("Door")->Get<Image>()->SetSortingOrder(5);
    Begin({{}});
    // The tap must do both things: reach the door's own handler and end the step.
    mFinger.Tap(Find("Door"));
    EXPECT_EQ(mDoorTaps, 1);
    EXPECT_EQ(Runs("Step"), 1);
}

TEST_F(GuideSystemTest, ATargetWhoseHandlersAreReplacedStillEndsItsStep) {
    Begin({{}});
    // The assignment drops every earlier handler, the counter from SetUp among them, so the test
    // can look at the stored run alone.
    Find("Door")->Get<CustomButton>()->onClick = [] {};
    mFinger.Tap(Find("Door"));
    EXPECT_EQ(Runs("Step"), 1);
}

} // namespace
