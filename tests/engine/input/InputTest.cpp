/*
 * Moves simulated fingers over one touchable node and compares the handler calls it receives,
 * joined into a string, with the expected order. A probe on the node forwards each call to a
 * delegate, whose first subscriber records the name and whose later ones let a test act from
 * within the call. Most gestures come from a finger that works on the engine, while one test feeds
 * Input directly to get a press and its release into a single frame. Reading the record also
 * empties it, so each check covers only the gesture before it.
 */
#include "engine/input/Input.h"

#include "engine/core/Screen.h"
#include "engine/core/errors/Failure.h"
#include "engine/input/PointerHandlers.h"
#include "support/TouchTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Reports every call by name.
struct Probe : Behaviour, PressHandler, ClickHandler, DragHandler {
    Delegate<void(const std::string& call, PointerEvent&)> onCall;

    void OnPointerDown(PointerEvent& event) override { onCall("down", event); }
    // A cancelled press also arrives as a pointer up, so only the flag on the event tells the two
    // apart.
    void OnPointerUp(PointerEvent& event) override { onCall(event.isCancelled ? "cancel" : "up", event); }
    void OnPointerClick(PointerEvent& event) override { onCall("click", event); }
    void OnBeginDrag(PointerEvent& event) override { onCall("begin", event); }
    void OnDrag(PointerEvent& event) override { onCall("drag", event); }
    void OnEndDrag(PointerEvent& event) override { onCall("end", event); }
};

class InputTest : public TouchTest {
protected:
    static constexpr Vec2 kMiddle{300, 300};

    // The touched picture is a child of the node that answers.
    InputTest() {
        // The picture reaches 100 units from the middle to each side, so a finger 17 to the side
        // is still on it and one 150 away is not.
        Show(R"(<node name="Box" pos="300,300"><node name="Picture" size="200"><Image/></node></node>)");
        mProbe = Find("Box")->Add<Probe>();
        // Recording is subscribed first, so a call is noted even if an action added later by On
        // throws or destroys the node.
        mProbe->onCall += [this](const std::string& call, PointerEvent&) { Hear(call); };
    }

    void On(std::string wanted, std::function<void(PointerEvent&)> act) {
        // The name and the action are captured by copy, because the subscriber outlives the
        // parameters of On.
        mProbe->onCall += [=](const std::string& call, PointerEvent& event) {
            if (call == wanted)
                act(event);
        };
    }

    Ref<Probe> mProbe;
};

TEST_F(InputTest, TheClickNeedsTheFingerOverThePressedNodeAndComesBeforeTheEndOfTheDrag) {
    // The threshold lies between 15 and 17. A drag does not rule out the click: at 17 both happen,
    // while at 150 the finger has left the node and only the click is dropped.
    const std::pair<float, const char*> cases[] = {
        {0, "down up click"},
        {15, "down up click"},
        {17, "down begin drag up click end"},
        {150, "down begin drag up end"},
    };
    for (const auto& [distance, calls] : cases) {
        mFinger.Drag(kMiddle, kMiddle + Vec2(distance, 0), 1);
        EXPECT_EQ(TakeHeard(), calls) << distance;
    }
}

TEST_F(InputTest, TheDragThresholdGrowsWithTheScreen) {
    Screen::SetWindowSize({1536, 2560});
    // A move of 30 is still a tap here, although 17 was a drag in the cases above. The box placed
    // at 300 is pressed at 600, as its canvas grows too.
    mFinger.Drag({600, 600}, {630, 600}, 1);
    EXPECT_EQ(TakeHeard(), "down up click");
}

TEST_F(InputTest, ATapAndTheBackKeyWithinOneFrameCountForThatFrameOnly) {
    // No frame runs between the two, so the release must not swallow the press before it is
    // delivered.
    Input::Press(kMiddle);
    Input::Release(kMiddle);
    Input::ReleaseBackKey();
    RunFrames();
    EXPECT_EQ(TakeHeard(), "down up click");
    EXPECT_TRUE(Input::WentDown() && Input::WasBackKeyReleased());
    EXPECT_EQ(Input::Position(), kMiddle);
    RunFrames();
    EXPECT_FALSE(Input::WentDown() || Input::WasBackKeyReleased() || Input::IsAnyPointerHeld());
}

TEST_F(InputTest, AReleaseHandlerThatMovesTheNodeAwayStillGetsItsClick) {
    // The node is gone from under the finger when the click is due, so whether it is a click must
    // be settled before the up is delivered.
    On("up", [this](PointerEvent&) { Find("Box")->SetAnchoredPosition({600, 900}); });
    mFinger.Tap(kMiddle);
    EXPECT_EQ(TakeHeard(), "down up click");
}

TEST_F(InputTest, ClearingTheTargetsCancelsWhatWasStillToCome) {
    // The finger ends at 340, still on the picture, so without this the up would be followed by
    // "click end".
    On("up", [](PointerEvent& event) { event.pressTarget = event.dragTarget = nullptr; });
    mFinger.Drag(kMiddle, {340, 300}, 1);
    EXPECT_EQ(TakeHeard(), "down begin drag up");
}

TEST_F(InputTest, AHandlerMayDestroyItsOwnNode) {
    // The finger still has movement and a release to come, and none of it may reach the destroyed
    // node.
    On("begin", [this](PointerEvent&) { Find("Box")->DestroyNow(); });
    mFinger.Drag(kMiddle, {380, 300}, 2);
    EXPECT_EQ(TakeHeard(), "down begin");
}

TEST_F(InputTest, AFailingHandlerEndsOnlyItsOwnCall) {
    On("up", [](PointerEvent&) { throw Failure("dropped the wand"); });
    mFinger.Tap(kMiddle);
    EXPECT_EQ(TakeHeard(), "down up click");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("dropped the wand")));
}

TEST_F(InputTest, LosingFocusLetsGoWithoutAClick) {
    mFinger.Press(kMiddle);
    mFinger.MoveBy({30, 0});
    // The finger is still over the picture at 330, yet the up comes as a cancel and no click
    // follows. The later release adds nothing.
    mEngine->SetFocus(false);
    mFinger.Release();
    EXPECT_EQ(TakeHeard(), "down begin drag cancel end");
}

TEST_F(InputTest, FurtherFingersCountOnlyWithMultiTouch) {
    Finger second(*mEngine, PointerId::Touch(7));
    // The first finger rests away from the box, so what is heard comes from the second alone.
    mFinger.Press({700, 1000});
    second.Tap(kMiddle);
    EXPECT_EQ(TakeHeard(), "down up click");

    Input::SetMultiTouch(false);
    second.Press(kMiddle);
    EXPECT_EQ(Input::Position(), Vec2(700, 1000));
    mFinger.Release();
    // A finger ignored when it was pressed stays ignored after the first one lifts.
    second.MoveBy({40, 0});
    second.Release();
    EXPECT_EQ(TakeHeard(), "");
}

} // namespace
