/*
 * Checks two animation helpers: one that reports state changes of an animator as callbacks, and
 * one that lets bones swing under stiffness, gravity and colliders. The first is tested by
 * comparing the callbacks heard over a few frames with an exact sequence. The second is left to
 * run until it settles, and its resting place is compared with geometry. Both are created from
 * markup, so the fixture registers the behaviours before anything is built.
 */
#include "framework/FrameworkBehaviourTypes.h"
#include "framework/animation/AnimatorStatePoller.h"
#include "framework/animation/SpringSkeleton.h"
#include "support/EngineTest.h"

using namespace GameFramework;

namespace {

class AnimationHelpersTest : public EngineTest {
protected:
    AnimationHelpersTest() { RegisterFrameworkBehaviours(); }

    // A bone one unit long that points to the right.
    static Ref<Node> BuildBraid(const std::string& settings, const std::string& colliders = {}) {
        // The ball is a sibling of the bone and has no effect unless the colliders text names it.
        // The braid turns about the origin, so its tip moves on a circle of radius 1.
        return Build(R"(<node name="Head"><SpringSkeleton )" + settings + R"(><bone node="Braid" tip="Tip"/>)" +
                     colliders + R"(</SpringSkeleton>
                       <node name="Braid"><node name="Tip" pos="1,0"/></node><node name="Ball" pos=".7,-.7"/>
                     </node>)");
    }
};

TEST_F(AnimationHelpersTest, ThePollerReportsJumpsAndBlendsInOrder) {
    const Ref<Node> node = Build(R"(
        <node name="Doll"><AnimatorStatePoller/><Animator><clip name="A"/><clip name="B"/><clip name="C"/></Animator></node>)");
    const Ref<Animator> animator = node->Get<Animator>();
    const Ref<AnimatorStatePoller> poller = node->Get<AnimatorStatePoller>();
    std::string heard;
    const auto note = [&](std::string word) {
        return [&heard, word](Ref<Animator>, const AnimatorStateInfo& state, int) { heard += word + state.name + ' '; };
    };
    poller->onStateEnter += note("enter");
    poller->onStateEnterCompleted += note("entered");
    poller->onStateUpdate += note("update");
    poller->onStateExit += note("exit");
    // Returns what was heard during these frames and clears it, so each expectation covers its own
    // frames alone.
    const auto hear = [&](int frames) {
        RunFrames(frames);
        return std::exchange(heard, {});
    };

    EXPECT_EQ(hear(2), "enterA enteredA updateA ");
    animator->Play("B");
    EXPECT_EQ(hear(1), "exitA enterB enteredB ");
    animator->CrossFade("A", 0.04f);
    // A blend of 0.04 s is 2.4 frames at 60 a second, so it ends in the third. The new state is
    // entered and updated from the start, but the old one exits only when the blend is done.
    EXPECT_EQ(hear(3), "enterA updateA exitB enteredA updateA ");
    animator->CrossFade("B", 1);
    EXPECT_EQ(hear(1), "enterB ");
    animator->Play("C");
    // The blend to B is cut off in its first second, so B was entered but not completed. The exit
    // reported is that of A, the state still being left, and B gets none.
    EXPECT_EQ(hear(2), "exitA enterC enteredC updateC updateC ");
}

TEST_F(AnimationHelpersTest, ASpringBoneSettlesBetweenStiffnessAndGravityAlsoInAMirror) {
    for (const float side : {1.0f, -1.0f}) {
        const Ref<Node> head = BuildBraid(R"(gravity="0,-.01")");
        head->SetScale({side, 1});
        RunSeconds(10);
        // Stiffness pulls along the rest direction and gravity straight down, and with equal
        // strength they balance on the diagonal, about (0.71, -0.71). In the mirror the rest
        // direction points left while gravity stays down, so just x changes sign.
        EXPECT_THAT(head->Find("Tip")->WorldPosition(), IsNear(glm::normalize(Vec2(side, -1))));
    }
}

TEST_F(AnimationHelpersTest, ASpringBoneComesToRestOnItsSphere) {
    const Ref<Node> head = BuildBraid(R"(gravity="0,-.05")", R"(<collider node="Ball" radius=".3"/>)");
    const auto gap = [&] { return glm::distance(head->Find("Tip")->WorldPosition(), Vec2(0.7, -0.7)); };
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames();
        // Checked in every frame, so the tip may not dip into the sphere even while it is still
        // swinging down.
        ASSERT_GT(gap(), 0.34) << frame;
    }
    const Vec2 settled = head->Find("Tip")->WorldPosition();
    RunFrames();
    // One more frame must not move the tip noticeably: a bone trembling between gravity and the
    // collider could pass the distance check and still fail here.
    EXPECT_THAT(head->Find("Tip")->WorldPosition(), IsWithin(1e-4f, settled));
    // The ball's middle is 0.99 from the origin, almost on the tip's circle, so the bone can't
    // slip past. It rests 0.05 outside the radius of 0.3.
    EXPECT_NEAR(gap(), 0.35, 0.01);
}

TEST_F(AnimationHelpersTest, WithoutARatioABoneKeepsItsAnimatedRotation) {
    const Ref<Node> braid = BuildBraid(R"(dynamicRatio="0")")->Find("Braid");
    // Lets the spring run once before the rotation is set, so the next frame would show a pull
    // back towards the old pose.
    RunFrames();
    braid->SetRotation(30);
    RunFrames();
    EXPECT_EQ(braid->Rotation(), 30);
}

} // namespace
