/*
 * Checks which pointer events UiEvent and UiPassEvent report, and in what order, when several
 * nodes lie under the finger. The constructor stacks three nodes on one point, Listen turns each
 * event into a word, and the tests compare the words after a drag or tap. UiPassEvent also hands
 * what it hears on to a node behind it.
 */
#include "framework/input/UiEvent.h"

#include "engine/render/canvas/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "framework/input/CustomButton.h"
#include "framework/input/UiPassEvent.h"
#include "support/TouchTest.h"

using namespace GameFramework;

namespace {

class UiEventTest : public TouchTest {
protected:
    static constexpr Vec2 kMiddle{300, 300};

    UiEventTest() {
        // The order matters: Mask comes last, lies in front and gets the press first. It reaches
        // from 0 to 600, the other two from 250 to 350.
        Show(R"(<node name="Behind" pos="300,300" size="100"><Image/></node>
                <node name="Between" pos="300,300" size="100"><Image/></node>
                <node name="Mask" pos="300,300" size="600"><Image/></node>)");
    }

    void Listen(UiEvent& events, const std::string& prefix = "") {
        // Both lambdas copy the prefix, so the handlers may outlive the argument of Listen.
        const auto note = [=, this](const char* what) { return [=, this](PointerEvent&) { Hear(prefix + what); }; };
        events.onPointerDown += note("down");
        events.onPointerUp += note("up");
        events.onClick += note("click");
        events.onBeginDrag += note("begin");
        events.onDrag += note("drag");
        events.onEndDrag += note("end");
    }
};

TEST_F(UiEventTest, ClicksOnlyAfterALeftPressThatWasNeitherDraggedNorCancelled) {
    const Ref<UiEvent> events = Find("Mask")->Add<UiEvent>();
    Listen(*events);
    mFinger.Drag(kMiddle, {340, 300}, 1);
    EXPECT_EQ(TakeHeard(), "down begin drag up end");
    mFinger.Tap(kMiddle);
    EXPECT_EQ(TakeHeard(), "down up click");

    // The drag with the right button leaves no word at all. The "down up" below belongs to the
    // left press, which loses its click because the focus went away before the release.
    Finger(*mEngine, PointerId::Mouse(PointerButton::Right)).Drag(kMiddle, {340, 300});
    mFinger.Press(kMiddle);
    mEngine->SetFocus(false);
    mFinger.Release();
    EXPECT_EQ(TakeHeard(), "down up");

    events->ClearEvent();
    mFinger.Tap(kMiddle);
    mFinger.Drag(kMiddle, {340, 300});
    EXPECT_EQ(TakeHeard(), "");
}

TEST_F(UiEventTest, APassingMaskHearsFirstAndSkipsNodesThatDoNotAnswer) {
    Listen(*Find("Mask")->Add<UiPassEvent>());
    Listen(*Find("Behind")->Add<UiEvent>(), "behind-");
    mFinger.Drag(kMiddle, {340, 300}, 1);
    EXPECT_EQ(TakeHeard(), "down behind-down begin behind-begin drag behind-drag up behind-up end behind-end");
    // (100, 100) lies on Mask but outside Behind, so there is nobody to pass the tap to.
    mFinger.Tap({100, 100});
    EXPECT_EQ(TakeHeard(), "down up click");
}

TEST_F(UiEventTest, APassingMaskClicksAButtonAndNeverPassesToItselfAgain) {
    Find("Mask")->Add<UiPassEvent>()->onClick += [this](PointerEvent&) { Hear("mask"); };
    Find("Behind")->Add<Button>()->onClick += [this] { Hear("button"); };
    mFinger.Tap(kMiddle);
    EXPECT_EQ(TakeHeard(), "mask button");

    // Two passing nodes now lie on top of each other. If they handed the tap back and forth, it
    // would never end.
    Find("Between")->Add<UiPassEvent>();
    mFinger.Tap(kMiddle);
    EXPECT_THAT(TakeHeard(), testing::HasSubstr("mask"));
}

TEST_F(UiEventTest, AButtonBehindAPassingMaskIsLetGoWhenTheFingerSlidesOff) {
    Find("Mask")->Add<UiPassEvent>();
    Find("Behind")->Add<CustomButton>()->onClick += [this] { Hear("click"); };
    RunFrames();
    mFinger.Drag(kMiddle, {500, 300});
    RunSeconds(0.2);
    EXPECT_EQ(TakeHeard(), "");
    // The layout gives Behind no CanvasGroup, so this relies on the one that CustomButton brings.
    // Its alpha must be back at 1 once the finger has left.
    EXPECT_EQ(Find("Behind")->Get<CanvasGroup>()->Alpha(), 1);
}

} // namespace
