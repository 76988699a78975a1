/*
 * Simulates a finger on a node that carries a UIDragObject, and checks where the node lies and
 * which events its owner hears. The constructor hangs noting handlers on four events; each test
 * then sets fields or handlers on mDrag, moves mFinger and lets time run. TakeHeard gives the
 * words heard since it was last asked, so their order is checked too.
 */
#include "framework/input/UIDragObject.h"

#include "support/TouchTest.h"

using namespace GameFramework;

namespace {

class UIDragObjectTest : public TouchTest {
protected:
    static constexpr Vec2 kHome{300, 300};

    UIDragObjectTest() {
        Show(R"(<node name="Fairy" pos="300,300" size="200" rotation="10"><Image/></node>)");
        mFairy = Find("Fairy");
        mDrag = mFairy->Add<UIDragObject>();
        mDrag->OnTouchBegin += Note("touch");
        mDrag->OnClick += Note("click");
        mDrag->OnDragEnd += Note("end");
        mDrag->OnGoBackFinish += Note("home");
    }

    UIDragObject::UIDragObjectEvent::Entry Note(const char* what) {
        return [=, this](PointerEvent*, UIDragObject&) { Hear(what); };
    }

    // Answering true takes the step out of the object's hands: a release no longer sends the node
    // home, and a move leaves it where it is.
    static bool TakeOver(PointerEvent*, UIDragObject&) { return true; }

    Ref<Node> mFairy;
    Ref<UIDragObject> mDrag;
};

TEST_F(UIDragObjectTest, LiftsFollowsAndReturnsAndCannotBeTouchedOnTheWayHome) {
    mDrag->TouchEffectAnchoredPositionBy = {0, 50};
    mDrag->TouchEffectRotationBy = 20;
    mFinger.Press({320, 300});
    RunSeconds(0.15);
    // The node's middle goes to the finger and is lifted by the offset: (320, 300) + (0, 50). The
    // rotation is added to the node's own, 10 + 20 = 30.
    EXPECT_THAT(mFairy->LocalPosition(), IsNear({320, 350}));
    EXPECT_THAT(mFairy->Scale(), IsNear(Vec2(1.1f)));
    EXPECT_NEAR(mFairy->Rotation(), 30, 0.01);

    mFinger.MoveTo({500, 600}, 3);
    EXPECT_THAT(mFairy->LocalPosition(), IsNear({500, 650}));
    mFinger.Release();
    // This tap falls while the node glides home, so it adds no second "touch".
    mFinger.Tap(mFairy);
    EXPECT_EQ(TakeHeard(), "touch");

    RunSeconds(0.25);
    EXPECT_THAT(mFairy->LocalPosition(), IsNear(kHome));
    EXPECT_THAT(mFairy->Scale(), IsNear(Vec2(1)));
    EXPECT_NEAR(mFairy->Rotation(), 10, 0.01);
    mFinger.Press(mFairy);
    EXPECT_EQ(TakeHeard(), "home touch");
}

TEST_F(UIDragObjectTest, AQuickDragIsNotPulledBackByThePressEffect) {
    for (const bool isSmooth : {false, true}) {
        mDrag->IsSmoothMove = isSmooth;
        mFinger.Press(kHome);
        mFinger.MoveTo({500, 600});
        // Compares two bools: a smooth move still lags behind 500 right after the step, a plain
        // one is already there.
        EXPECT_EQ(mFairy->LocalPosition().x < 499, isSmooth);
        RunSeconds(0.2);
        EXPECT_THAT(mFairy->LocalPosition(), IsNear({500, 600}));
        mFinger.Release();
        // Lets the node get home, since the second pass presses at kHome again.
        RunSeconds(0.3);
    }
}

TEST_F(UIDragObjectTest, AnOwnerThatTakesTheReleaseKeepsTheNodeThereAndHearsTheRest) {
    mDrag->OnTouchEnd = &TakeOver;
    mFinger.Drag(kHome, {500, 600});
    RunSeconds(0.5);
    EXPECT_THAT(mFairy->LocalPosition(), IsNear({500, 600}));
    EXPECT_EQ(TakeHeard(), "touch end");
    mFinger.Tap(mFairy);
    EXPECT_EQ(TakeHeard(), "touch click");
}

TEST_F(UIDragObjectTest, ANodeThatCannotMoveStillAsksTheLimitAndIsClickedAfterADrag) {
    mDrag->TouchEffect = mDrag->CanDragMove = false;
    mDrag->OnTouchEnd = &TakeOver;
    mDrag->OnDragLimit = [this](PointerEvent*, UIDragObject&) {
        Hear("limit");
        return false;
    };
    // The limit is asked once for each of the two steps. The click comes although the finger went
    // 60 units.
    mFinger.Drag(kHome, {360, 300}, 2);
    EXPECT_EQ(TakeHeard(), "touch limit limit click end");
    EXPECT_THAT(mFairy->LocalPosition(), IsNear(kHome));
}

TEST_F(UIDragObjectTest, TheOwnerCanHoldBackOrTakeOverAStep) {
    mDrag->TouchEffect = false;
    mFinger.Press(kHome);
    for (auto* question : {&mDrag->OnDragLimit, &mDrag->OnDraging}) {
        *question = &TakeOver;
        mFinger.MoveBy({50, 0});
        EXPECT_THAT(mFairy->LocalPosition(), IsNear(kHome));
        question->Clear();
    }
}

TEST_F(UIDragObjectTest, TheOwnerMayDestroyTheNodeAtTheDrop) {
    mDrag->OnTouchEnd = [this](PointerEvent*, UIDragObject&) {
        // The node dies inside its own handler, and false then asks for the usual way home.
        // Neither "end" nor "home" may follow.
        mFairy->DestroyNow();
        return false;
    };
    mFinger.Drag(kHome, {500, 600});
    RunSeconds(0.5);
    EXPECT_EQ(TakeHeard(), "touch");
}

} // namespace
