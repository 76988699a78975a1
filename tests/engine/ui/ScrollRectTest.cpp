/*
 * Scrolls lists by finger, by wheel and from code, and checks where the content ends up. Most
 * tests share a horizontal row whose content can travel 1000 - 400 = 600. How a drag ends matters
 * to the results: a finger that rests before lifting leaves the list where it is, while one that
 * lifts in motion sends it gliding. Click and change callbacks are logged as words and compared at
 * the end.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/ui/Button.h"
#include "support/TouchTest.h"

namespace {

// A row that is 1000 long, seen through a window from x = 100 to 500.
class ScrollRectTest : public TouchTest {
protected:
    // The settings are pasted into the ScrollRect tag as further attributes. Call this before
    // Scrolled, which reads through mList.
    void ShowRow(const std::string& settings = "") {
        Show(R"(<node name="List" pos="300,300" size="400,200"><ScrollRect axis="x" )" + settings + R"(/>
                  <node name="Viewport" stretch="both"><Image/><RectMask/>
                    <node name="Content" anchor="left" pivot="left" size="1000,200">
                      <node name="House" anchor="left" pos="300,0" size="150"><Image/><Button/></node>
                    </node>
                  </node>
                </node>)");
        mList = Find("List")->Get<ScrollRect>();
    }

    // The content moves left as the list scrolls on, so the sign is turned to make the distance
    // positive; a negative result means it is pulled past its start.
    float Scrolled() const { return -mList->Content()->AnchoredPosition().x; }

    Ref<ScrollRect> mList;
};

TEST_F(ScrollRectTest, ADragScrollsAlongItsAxisAndDoesNotClickTheButtonUnderIt) {
    ShowRow();
    Find("House")->Get<Button>()->onClick += [this] { Hear("click"); };
    mFinger.Press(Find("House"));
    mFinger.MoveBy({-120, 30}, 4);
    // Holding still before the release lets the drag's speed die away, so the list stays at
    // exactly -120 instead of gliding. The 30 of vertical movement is ignored.
    RunSeconds(0.5);
    mFinger.Release();
    RunSeconds(1);
    EXPECT_THAT(mList->Content()->AnchoredPosition(), IsNear({-120, 0}));
    EXPECT_EQ(TakeHeard(), "");
    EXPECT_EQ(Find("House")->Scale(), Vec2(1));

    // A plain tap afterwards still clicks, so the drag has cancelled its own press and nothing
    // more.
    mFinger.Tap(Find("House"));
    EXPECT_EQ(TakeHeard(), "click");
}

TEST_F(ScrollRectTest, AFlingGlidesOnUntilAFingerStopsIt) {
    ShowRow();
    mFinger.Drag({450, 300}, {350, 300}, 5);
    RunFrames(6);
    const float glided = Scrolled();
    // The finger itself covers 100, so anything beyond that is the glide.
    EXPECT_GT(glided, 180);
    mFinger.Press(Find("House"));
    RunFrames(6);
    EXPECT_EQ(Scrolled(), glided);
}

TEST_F(ScrollRectTest, AnElasticEndGivesAndSpringsBackAndCanBeCaughtWithoutAJump) {
    ShowRow();
    mFinger.Drag({150, 300}, {450, 300}, 30);
    const float overdrawn = Scrolled();
    // The finger pulls 300 past the start, but the content gives way by less than half of that.
    EXPECT_LT(overdrawn, -30);
    EXPECT_GT(overdrawn, -150);

    mFinger.Press({300, 300});
    const float caught = Scrolled();
    // A sideways distance of zero must leave the overdrawn content where it was caught. A drag
    // that measured from the unstretched position would make it jump here.
    mFinger.MoveBy({0, 20});
    EXPECT_NEAR(Scrolled(), caught, 0.01);
    mFinger.Release();
    RunSeconds(1.5);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollRectTest, AClampedEndStopsBothFingerAndFling) {
    ShowRow(R"(ends="clamped")");
    // This check runs on each change told, so it also covers the positions passed through during
    // the drags and the glide, not just the final one.
    mList->onValueChanged += [](Vec2 normalized) { EXPECT_TRUE(normalized.x >= 0 && normalized.x <= 1); };
    mFinger.Drag({150, 300}, {450, 300});
    mFinger.Drag({450, 300}, {150, 300}, 5);
    RunSeconds(1);
    // The fast drag covers 300 and the glide has to bring the rest up to the limit of 600, where
    // the speed drops to zero as well.
    EXPECT_EQ(Scrolled(), 600);
    EXPECT_EQ(mList->Velocity(), Vec2(0));
}

TEST_F(ScrollRectTest, TheWheelTurnsARowAsFarAsItsEndAndEachMoveIsToldOnce) {
    ShowRow();
    mList->onValueChanged += [this](Vec2 normalized) { Hear(fmt::format("{:.1f}", normalized.x)); };
    // A vertical wheel moves the horizontal row. The second turn is far more than is left and
    // stops at 1.0; the third finds the row at its end, changes nothing and is therefore not told.
    for (const float notches : {-3, -30, -1}) {
        Input::TurnWheel({300, 300}, {0, notches});
        RunFrames(3);
    }
    EXPECT_EQ(TakeHeard(), "0.4 1.0");
}

TEST_F(ScrollRectTest, ADisabledListStandsStill) {
    ShowRow();
    mFinger.Press({450, 300});
    mFinger.MoveBy({-50, 0});
    // Disabling drops the drag: the second 50 is ignored, and enabling again neither resumes the
    // drag nor starts a glide from its speed.
    mList->SetEnabled(false);
    mFinger.MoveBy({-50, 0});
    mFinger.Release();
    mList->SetEnabled(true);
    RunSeconds(0.5);
    EXPECT_NEAR(Scrolled(), 50, 0.01);
}

TEST_F(ScrollRectTest, TheNormalizedPositionCountsTilesThatWereJustAdded) {
    Show(R"(<node name="List" size="200,400"><ScrollRect/>
              <node name="Content" anchor="top" pivot="top"><VerticalLayout/><SizeFitter/>
                <node name="Tile" size="100"/>
              </node>
            </node>)");
    mList = Find("List")->Get<ScrollRect>();
    // The single tile is 100 high in a window of 400, so there is nothing to scroll and the
    // requested end has no effect.
    mList->SetNormalizedPosition({0, 0});
    EXPECT_THAT(mList->Content()->AnchoredPosition(), IsNear({0, 0})) << "a short list stays at its pivot's side";

    Build(R"(<node name="Tall" size="100,900"/>)", mList->Content());
    // No frame has run since the tall tile was added, so the setter must bring the layout up to
    // date itself. The content is then 1000 high with 600 to scroll; 1 means the top, so 0.25 lies
    // 0.75 * 600 = 450 down from it.
    mList->SetNormalizedPosition({0, 0.25f});
    EXPECT_THAT(mList->Content()->AnchoredPosition(), IsNear({0, 450}));
    EXPECT_THAT(mList->NormalizedPosition(), IsNear({0, 0.25f}));
}

} // namespace
