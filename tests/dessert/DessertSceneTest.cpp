#include "data/GlobalDefinition.h"
#include "dessert/Cake.h"
#include "engine/core/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/canvas/Camera.h"
#include "engine/scene/World.h"
#include "hub/common/TokenBox.h"
#include "support/game/GameTest.h"

using testing::ElementsAre;

namespace {

class DessertSceneTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        GlobalDefinition::MainSceneToGameType = 1;
        EnterScene("DessertScene");
        Log::onMessage += {Find("DessertScene").Get(), [this](LogLevel, std::string_view line) {
                               constexpr std::string_view kReport = "OnCakeDropCallBack: ";
                               if (line.starts_with(kReport))
                                   mReports.emplace_back(line.substr(kReport.size()));
                           }};
    }

    static Ref<Node> Swinging() { return Find("CakeRoot")->ChildRefs().back(); }
    void Tap() { mFinger.Tap(Find("EventMask")); }

    // Drops the cake about that far from the plate's centre, and lets it settle.
    Ref<Node> DropAt(float offset) {
        const Ref<Node> cake = Swinging();
        const float x = Find("Plate")->AnchoredPosition().x + offset;
        for (int frame = 0; frame < 100 && std::abs(cake->AnchoredPosition().x - x) > 18; ++frame)
            RunFrames();
        cake->SetAnchoredPosition({x, cake->AnchoredPosition().y});
        Tap();
        RunSeconds(3);
        return cake;
    }

    // Lets the swinging cake go exactly that far beside the middle of the node below, and lets it settle. Taps land in
    // whole frames, in which the swing goes on: so the cake is put in its place once the finger is down.
    Ref<Node> DropBeside(const Node& below, float offset) {
        const Ref<Node> cake = Swinging();
        mFinger.Press(Find("EventMask"));
        const Vec2 under = cake->Parent()->ToLocal(below.WorldPosition());
        cake->SetLocalPosition({under.x + offset, cake->LocalPosition().y});
        mFinger.Release();
        RunSeconds(3);
        return cake;
    }

    // The highest point of the cakes that have been dropped, on the screen.
    static float StackTop() {
        float top = 0;
        for (const Ref<Node>& cake : Find("CakeRoot")->ChildRefs())
            if (cake != Swinging())
                top = std::max(top, OnScreen(*cake).max.y);
        return top;
    }

    // What the swinging cake covers on the screen in one swing there and back.
    Rect SwingOnScreen() {
        constexpr int kFramesThereAndBack = 48;
        Rect swing = OnScreen(*Swinging());
        for (int frame = 1; frame < kFramesThereAndBack; ++frame) {
            RunFrames();
            swing = swing.Union(OnScreen(*Swinging()));
        }
        return swing;
    }

    // What the node covers on the screen, in pixels, whatever camera draws it; larger is higher.
    static Rect OnScreen(const Node& node) {
        const Rect local = node.LocalRect();
        Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
        for (const Vec2 corner :
             {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
            const Vec2 point = WorldToScreen(node.ToWorld(corner), Camera::Of(node));
            box = box.Union({point, point});
        }
        return box;
    }

    std::vector<std::string> TakeReports() { return std::exchange(mReports, {}); }

    std::vector<std::string> mReports;
};

TEST_F(DessertSceneTest, TheFirstCakeSwingsFromEdgeToEdgeBeforeAnyTap) {
    const Ref<Node> cake = Find("CakeRoot")->FindChild("0");
    ASSERT_TRUE(cake);
    const float height = cake->AnchoredPosition().y;
    float left = 0;
    float right = 0;
    for (int frame = 0; frame < 48; ++frame) {
        RunFrames();
        left = std::min(left, cake->AnchoredPosition().x);
        right = std::max(right, cake->AnchoredPosition().x);
    }
    EXPECT_NEAR(right - left + cake->Size().x, Screen::CanvasSize().x, 2);
    EXPECT_EQ(cake->AnchoredPosition().y, height);
}

TEST_F(DessertSceneTest, CakesStackAndBothNeighboursReportAFit) {
    Ref<Node> below = DropAt(0);
    EXPECT_THAT(TakeReports(), ElementsAre("True"));
    for (int tier = 1; tier < 5; ++tier) {
        const Ref<Node> cake = DropAt(0);
        EXPECT_THAT(TakeReports(), ElementsAre("True", "True"));
        EXPECT_NEAR(cake->AnchoredPosition().y - below->AnchoredPosition().y, cake->Size().y, 3);
        below = cake;
    }
}

// However tall the tower grows, the view rises with it: the next cake swings above the top one, and the coin counter
// covers none of them.
TEST_F(DessertSceneTest, TheViewRisesWithTheTower) {
    constexpr int kTiers = 24;
    const float counterBottom = OnScreen(TokenBox::instance->GetNode()).min.y;
    for (int tier = 0; tier < kTiers; ++tier) {
        DropAt(0);
        const float towerTop = StackTop();
        EXPECT_GT(OnScreen(*Swinging()).min.y, towerTop) << "after " << tier + 1 << " cakes";
        EXPECT_LT(towerTop, counterBottom) << "after " << tier + 1 << " cakes";
    }
    EXPECT_THAT(TakeReports(), testing::Each("True"));
}

// Each cake is let go a little left of the one below, by more the higher it is, as far as a tower can lean and still
// stand with some to spare: twenty lean farther than half the window is wide. The view follows the top sideways as well
// as up: the top cake and the whole swing stay inside the window, the swing sweeps over the whole top cake, and the
// coin counter covers none of the stack.
TEST_F(DessertSceneTest, TheViewFollowsALeaningTower) {
    constexpr int kTiers = 20;
    // Of the overhang at which the cakes above would topple.
    constexpr float kLean = 0.5f;
    // Toward the plate's left end, as far as the weight of the tower still rests on the plate.
    constexpr float kFoot = -90;
    const Rect window = Screen::Area();
    const auto isInWindow = [&window](const Rect& box) { return window.Union(box) == window; };
    const float counterBottom = OnScreen(TokenBox::instance->GetNode()).min.y;

    Ref<Node> top = Find("Plate");
    for (int tier = 0; tier < kTiers; ++tier) {
        const float halfCake = Swinging()->Size().x / 2;
        top = DropBeside(*top, tier == 0 ? kFoot : -kLean * halfCake / (kTiers - tier));
        const Rect topBox = OnScreen(*top);
        const Rect swing = SwingOnScreen();
        EXPECT_TRUE(isInWindow(topBox)) << "the top cake, after " << tier + 1 << " cakes";
        EXPECT_TRUE(isInWindow(swing)) << "the swing, after " << tier + 1 << " cakes";
        EXPECT_TRUE(swing.min.x <= topBox.min.x && topBox.max.x <= swing.max.x)
            << "the top cake under the swing, after " << tier + 1 << " cakes";
        EXPECT_LT(StackTop(), counterBottom) << "after " << tier + 1 << " cakes";
    }
    // It stood, and it leans: its top stands more than a cake's width to the left of its foot.
    EXPECT_THAT(TakeReports(), testing::Each("True"));
    const Rect foot = OnScreen(*Find("CakeRoot")->FindChild("0"));
    EXPECT_LT(OnScreen(*top).Centre().x, foot.Centre().x - foot.Width());
}

// The view stays where the room is drawn while the top cake stands well inside the window, under the swing, however
// wide the window is; only a top near the side draws it after, and then only so far that the top stands inside again,
// not back in the middle. The hint on the counter stays in the middle of the window wherever the view goes.
TEST_F(DessertSceneTest, TheViewGoesSidewaysOnlyForATopNearTheWindowsSide) {
    struct Case {
        IVec2 window;
        // Where the first cake comes to rest on the plate, from the middle of the window, in canvas units.
        float fromMiddle;
        bool isFollowed;
    };
    const Case cases[] = {
        {{960, 1280}, 0, false},   {{960, 1280}, 150, false}, {{960, 1280}, -100, false},
        {{768, 1280}, 150, false}, {{768, 1280}, 240, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.window.x << "x" << row.window.y << ", " << row.fromMiddle << " off");
        Screen::SetWindowSize(row.window);
        EnterScene("DessertScene");
        const Ref<Node> plate = Find("Plate");
        const Ref<Node> top = DropBeside(*plate, row.fromMiddle - plate->AnchoredPosition().x);

        const Rect window = Screen::Area();
        const float middle = window.Centre().x;
        const Rect topBox = OnScreen(*top);
        const Rect swing = SwingOnScreen();
        const float sideways = OnScreen(*Find("Room")).Centre().x - middle;
        EXPECT_EQ(std::abs(sideways) > 1, row.isFollowed) << "the view went " << sideways << " pixels sideways";
        EXPECT_TRUE(window.Union(topBox) == window) << "the top cake is inside the window";
        EXPECT_TRUE(swing.min.x <= topBox.min.x && topBox.max.x <= swing.max.x) << "the top cake is under the swing";
        if (row.isFollowed) {
            EXPECT_GT(std::abs(topBox.Centre().x - middle), topBox.Width() / 2)
                << "the view went no farther than needed";
        }
        EXPECT_NEAR(OnScreen(*Find("@6702")).Centre().x, middle, 1) << "the hint";
    }
}

// A view that went after a top near the side comes back to the room as drawn once the top stands well inside again.
TEST_F(DessertSceneTest, ATowerThatLeansBackBringsTheViewBackToTheRoom) {
    Screen::SetWindowSize({768, 1280});
    EnterScene("DessertScene");
    const auto sideways = [] { return OnScreen(*Find("Room")).Centre().x - Screen::Area().Centre().x; };
    const Ref<Node> plate = Find("Plate");
    const Ref<Node> first = DropBeside(*plate, 240 - plate->AnchoredPosition().x);
    ASSERT_GT(std::abs(sideways()), 1);
    DropBeside(*first, -100);
    EXPECT_NEAR(sideways(), 0, 1);
    EXPECT_THAT(TakeReports(), testing::Each("True"));
}

// A tall tower is knocked out from low down while the player goes on tapping. The view goes down with the falling
// tower, but never so fast that a cake let go, still falling, would rise on the screen: back up into the swing, or
// behind the coin counter above it.
TEST_F(DessertSceneTest, ACakeStillFallingNeverRisesOnTheScreen) {
    constexpr int kTiers = 12;
    constexpr int kFramesBetweenTaps = 20;
    constexpr int kTaps = 4;
    // Rounding, in pixels.
    constexpr float kStill = 0.5f;
    for (int tier = 0; tier < kTiers; ++tier)
        DropAt(0);
    const Ref<Node> low = Find("CakeRoot")->FindChild("1");
    low->SetAnchoredPosition(low->AnchoredPosition() + Vec2(2 * low->Size().x, 0));

    const float swingBottom = OnScreen(*Swinging()).min.y;
    // The highest each falling cake has been on the screen since it cleared the swing.
    std::map<std::string, float> highest;
    for (int frame = 0; frame < kTaps * kFramesBetweenTaps + 3 * 60; ++frame) {
        if (frame % kFramesBetweenTaps == 0 && frame < kTaps * kFramesBetweenTaps)
            Tap();
        RunFrames();
        for (const Ref<Node>& cake : Find("CakeRoot")->ChildRefs()) {
            if (cake == Swinging() || cake->Get<Cake>()->HasLanded())
                continue;
            const float top = OnScreen(*cake).max.y;
            const auto [place, isNew] = highest.try_emplace(cake->Name(), top);
            ASSERT_LE(top, place->second + kStill) << "cake " << cake->Name() << " rose, frame " << frame;
            ASSERT_FALSE(place->second < swingBottom && top >= swingBottom)
                << "cake " << cake->Name() << " came back into the swing, frame " << frame;
            place->second = top;
        }
    }
    ASSERT_EQ(highest.size(), kTaps);
}

TEST_F(DessertSceneTest, AfterAMissTheNextCakeDoesNotFit) {
    EXPECT_FALSE(DropAt(-325));
    TakeReports();
    EXPECT_TRUE(DropAt(0));
    EXPECT_THAT(TakeReports(), ElementsAre("False"));
}

TEST_F(DessertSceneTest, FallenCakesLeaveNothingBehindButKeepTheirNumbers) {
    RunSeconds(1);
    const int nodes = World::NodeCount();
    for (int tap = 0; tap < 300; ++tap) {
        Tap();
        RunFrames(5 + tap % 23);
    }
    RunSeconds(6);
    EXPECT_EQ(Swinging()->Name(), "300");
    EXPECT_LT(Physics::BodyCount(), 25);
    EXPECT_LT(World::NodeCount(), nodes + 100);
}

TEST_F(DessertSceneTest, AVisitReportsHowItBeganAndHowLongItTook) {
    DropAt(0);
    mFinger.Tap(Find("Return"));
    RunSeconds(3);
    EXPECT_TRUE(Find("MainScene"));
    EXPECT_EQ(Physics::BodyCount(), 0);
    EXPECT_EQ(mApp->EventsNamed("gt_dessert_intype").at(0)["type"], "1");
    EXPECT_NEAR(std::stof(mApp->EventsNamed("gt_dessert_duration").at(0)["duration"]), 5, 2);
}

} // namespace
