/*
 * Lets a box fall onto a floor and checks where it ends up, which contacts are reported and what
 * handlers may do in the middle of a report. Nodes and bodies drive each other: simulation moves
 * the box's node, while moving or disabling a node changes its body. Each body carries a Listener
 * that notes the other's name and then runs the action a test has set.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/ContactHandler.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

struct Listener : Behaviour, ContactHandler {
    void OnContactBegin(const Contact& contact) override {
        touched.push_back(contact.other->Name());
        // This comes last because the action may destroy this listener along with its node.
        then(contact);
    }

    std::vector<std::string> touched;
    Delegate<void(const Contact&)> then;
};

// A floor whose top is at 0, and a box that would rest on it at 50, in the units of a canvas.
class PhysicsTest : public EngineTest {
protected:
    static auto IsAbout(Vec2 position) { return IsWithin(2.5f, position); }

    // The scale makes the box one world unit wide for the simulation. This field comes first,
    // since those below are looked up in it while the fixture is built.
    Ref<Node> mRoot = Build(R"(<node name="Root" scale=".01">
        <node name="Floor" size="400,40" pivot="top"><RigidBody kind="static"/><BoxCollider/></node>
        <node name="Box" size="100" pos="0,300"><RigidBody/><BoxCollider/></node>
    </node>)");
    Ref<Node> mFloor = mRoot->Find("Floor");
    Ref<Node> mBox = mRoot->Find("Box");
    Ref<Listener> mOnFloor = mFloor->Add<Listener>();
    Ref<Listener> mOnBox = mBox->Add<Listener>();
};

TEST_F(PhysicsTest, ABoxComesToRestOnTheFloorAndBothHearOfItOnce) {
    RunSeconds(3);
    EXPECT_THAT(mBox->AnchoredPosition(), IsAbout({0, 50}));
    EXPECT_THAT(mOnBox->touched, ElementsAre("Floor"));
    EXPECT_THAT(mOnFloor->touched, ElementsAre("Box"));
}

TEST_F(PhysicsTest, AFallShowsInEveryFrameAlthoughStepsAreRarer) {
    RunFrames(3);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = mBox->AnchoredPosition().y;
        RunFrames();
        // The comparison is strict, so a frame without a step of its own must still show the box
        // lower than before.
        ASSERT_LT(mBox->AnchoredPosition().y, before) << frame;
    }
}

TEST_F(PhysicsTest, ABodyHangsUntilItIsSimulatedAndThenTopplesOverAnEdge) {
    mBox->Get<RigidBody>()->SetSimulated(false);
    // The floor ends at 200, so the box overlaps it by 30 units but has its centre 20 beyond the
    // edge.
    mBox->SetAnchoredPosition({220, 100});
    RunSeconds(1);
    EXPECT_THAT(mBox->AnchoredPosition(), IsNear(Vec2(220, 100)));
    // Only the floor counts, as a body that is not simulated is left out.
    EXPECT_EQ(Physics::BodyCount(), 1);

    mBox->Get<RigidBody>()->SetSimulated(true);
    RunSeconds(2);
    EXPECT_LT(mBox->AnchoredPosition().y, -100);
    // Tipping over the right edge turns the box clockwise, which is a negative angle.
    EXPECT_LT(mBox->Rotation(), -20);
}

TEST_F(PhysicsTest, BodiesFollowTheirNodesAndWakeWhatSleptOnThem) {
    // The box gets time to come to rest and fall asleep, so that the moves below have to wake it.
    RunSeconds(3);
    mBox->SetAnchoredPosition({100, 200});
    RunSeconds(3);
    EXPECT_THAT(mBox->AnchoredPosition(), IsAbout({100, 50}));

    mFloor->SetAnchoredPosition({0, -100});
    RunSeconds(3);
    // The floor's top is now at -100, and the box rests half its height above that.
    EXPECT_THAT(mBox->AnchoredPosition(), IsAbout({100, -50}));

    mFloor->SetActive(false);
    RunSeconds(1);
    EXPECT_LT(mBox->AnchoredPosition().y, -300);
}

TEST_F(PhysicsTest, AHandlerMayDestroyItsOwnBody) {
    mOnBox->then = [this](const Contact&) { mBox->DestroyNow(); };
    RunSeconds(2);
    EXPECT_FALSE(mBox);
    EXPECT_EQ(Physics::BodyCount(), 1);
}

TEST_F(PhysicsTest, AHandlerMayDestroyEveryBody) {
    // Whichever listener is told first destroys both bodies while the contact is still being
    // reported.
    for (const Ref<Listener>& listener : {mOnBox, mOnFloor})
        listener->then = [this](const Contact&) { mRoot->DestroyNow(); };
    RunSeconds(2);
    EXPECT_EQ(Physics::BodyCount(), 0);
}

TEST_F(PhysicsTest, AHandlerThatFailsEndsOnlyItsOwnCall) {
    for (const Ref<Listener>& listener : {mOnBox, mOnFloor})
        listener->then = [](const Contact&) { throw Failure("Ouch"); };
    RunSeconds(2);
    // One error comes from each listener, so the first failure does not keep the second from being
    // called.
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_THAT(mBox->AnchoredPosition(), IsAbout({0, 50}));
}

} // namespace
