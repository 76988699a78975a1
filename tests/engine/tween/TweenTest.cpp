/*
 * Runs tweens and sequences on one node and compares its position, scale and rotation with values
 * worked out from elapsed time. Completion callbacks append letters to a shared string, which
 * shows both whether they ran and in what order. Frames are stepped by the test, so the expected
 * values can be exact or nearly so. The curve tests need no engine and evaluate the easing
 * functions directly.
 */
#include "engine/core/errors/Failure.h"
#include "engine/core/timing/Time.h"
#include "engine/tween/Sequence.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

class TweenTest : public EngineTest {
protected:
    // Linear easing keeps the expected positions proportional to time: a quarter of the duration
    // covers a quarter of the way.
    Tween& SlideTo(float x, float seconds) { return Tween::MoveAnchoredX(mNode, x, seconds).SetEase(Ease::Linear); }
    float X() const { return mNode->AnchoredPosition().x; }
    Callback Note(char letter) {
        return [this, letter] { mNotes += letter; };
    }

    Ref<Node> mNode = Node::Create("mover");
    std::string mNotes;
};

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
    constexpr int kSteps = 2000;
    // The loop relies on the enumerators being contiguous from zero with InOutBounce as the last
    // one; a curve added after it would go untested.
    for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
        float last = 0;
        for (int step = 0; step <= kSteps; ++step) {
            const float value = Eased(static_cast<Ease>(index), static_cast<float>(step) / kSteps);
            // Since last begins at 0, step 0 also checks that the curve starts near zero. Later
            // steps may differ by at most 0.04 from their neighbour, which leaves room for steep
            // curves but not for a break.
            ASSERT_NEAR(value, last, 0.04f) << "ease " << index << " at step " << step;
            last = value;
        }
        EXPECT_EQ(last, 1);
    }
}

TEST(Ease, NamesLeadToTheirCurves) {
    // The third value is the curve at 0.5, enough to tell the curves apart: out-quad gives 1 - 0.5
    // * 0.5 = 0.75, in-cubic 0.5 cubed = 0.125, and out-back overshoots past 1.
    const std::tuple<const char*, Ease, float> cases[] = {
        {"linear", Ease::Linear, 0.5f},          {"out-quad", Ease::OutQuad, 0.75f},
        {"in-cubic", Ease::InCubic, 0.125f},     {"out-back", Ease::OutBack, 1.088f},
        {"out-bounce", Ease::OutBounce, 0.766f}, {"in-out-sine", Ease::InOutSine, 0.5f},
    };
    Ease ease{};
    for (const auto& [name, expected, halfWay] : cases) {
        EXPECT_TRUE(ParseValue(name, ease) && ease == expected) << name;
        EXPECT_NEAR(Eased(expected, 0.5f), halfWay, 0.001f) << name;
    }
    EXPECT_FALSE(ParseValue("out-wobble", ease));
}

TEST_F(TweenTest, ReadsItsStartAfterItsDelayAndCompletesOnTime) {
    const Ref<Tween> tween = SlideTo(100, 0.5f).SetDelay(0.5f).OnComplete(Note('c'));
    RunSeconds(0.25);
    // Moves the node while the tween still waits. The start is read when the delay ends, so 0.25 s
    // into the slide x is halfway from 50 to 100, at 75, and y keeps its 7.
    mNode->SetAnchoredPosition({50, 7});
    RunSeconds(0.5);
    EXPECT_THAT(mNode->AnchoredPosition(), IsNear({75, 7}));
    // The remaining 0.25 s are 15 frames at 60 a second: after 14 the callback must still be
    // silent, and the next one lands exactly on 100.
    RunFrames(14);
    EXPECT_EQ(mNotes, "");
    RunFrames(1);
    EXPECT_EQ(X(), 100);
    EXPECT_EQ(mNotes, "c");
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, OnlyAnUnscaledTweenRunsWhileTimeStandsStill) {
    Time::SetScale(0);
    SlideTo(100, 0.1f);
    Tween::Scale(mNode, 2, 0.1f).SetUnscaled();
    RunSeconds(0.2);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(mNode->Scale(), Vec2(2));
}

TEST_F(TweenTest, IsKilledByTargetOrIdWithOrWithoutCompleting) {
    const Ref<Node> id = Node::Create("id");
    SlideTo(100, 1).SetId(*id).OnComplete(Note('a'));
    RunSeconds(0.5);
    Tween::KillAll(*id);
    RunSeconds(1);
    // Killed halfway without completing, the slide leaves the node at 50, and its note 'a' is
    // missing from the later check.
    EXPECT_NEAR(X(), 50, 0.01);

    // The second callback calls KillAll while KillAll is already completing this tween. The single
    // "b" shows that the tween isn't completed twice and that a second OnComplete doesn't replace
    // the first. The endless spin has no last pass to wait for, yet it must be gone as well.
    SlideTo(200, 1).OnComplete(Note('b')).OnComplete([&] { Tween::KillAll(*mNode, Ending::Complete); });
    Tween::Spin(mNode, 360, 1).SetLoops(Tween::kForever);
    Tween::KillAll(*mNode, Ending::Complete);
    EXPECT_EQ(X(), 200);
    EXPECT_EQ(mNotes, "b");
    EXPECT_EQ(Tween::Count(), 0u);
}

TEST_F(TweenTest, RotateTakesTheShorterWayAndAYoyoComesBack) {
    mNode->SetRotation(350);
    Tween::Rotate(mNode, 10, 1).SetEase(Ease::Linear);
    SlideTo(100, 0.4f).SetLoops(2, Loop::Yoyo);
    RunSeconds(0.5);
    // From 350 to 10 the short way is 20 degrees through 360, so halfway reads as 0. The slide is
    // 0.1 s into its 0.4 s way back, a quarter of it, hence 75.
    EXPECT_NEAR(mNode->Rotation(), 0, 0.01);
    EXPECT_NEAR(X(), 75, 0.01);
    RunSeconds(0.5);
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, EndsQuietlyWithItsNodeAndAloneWhenItFails) {
    const Ref<Node> doomed = Node::Create("doomed");
    // The tween destroys its own target during an update, so it ends without the 'x'. The sequence
    // belongs to the other node and must get past its step on the destroyed one to reach the 's'.
    Tween::Scale(doomed, 2, 1).OnUpdate([=] { doomed->DestroyNow(); }).OnComplete(Note('x'));
    Sequence::For(*mNode).Append(Tween::Scale(doomed, 3, 0.5f)).AppendCall(Note('s'));
    // The throwing tween reports a single error and stops, while the slide started after it still
    // arrives.
    Tween::Scale(mNode, 2, 1).OnUpdate([] { throw Failure("broken"); });
    SlideTo(100, 1);
    RunSeconds(1);
    EXPECT_EQ(mNotes, "s");
    EXPECT_EQ(X(), 100);
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(TweenTest, ASequencePlaysItsStepsInOrderEvenInOneLongFrame) {
    Sequence::For(*mNode)
        .Append(SlideTo(10, 0.1f).OnComplete(Note('a')))
        .Join(Tween::Scale(mNode, 2, 0.2f))
        .AppendCall(Note('b'))
        .AppendWait(0.1f)
        .Append(SlideTo(30, 0.2f))
        .PrependWait(0.1f)
        .SetUnscaled()
        .OnComplete(Note('c'));
    // With the leading wait the first slide covers 0.1 to 0.2 s, the joined scale 0.1 to 0.3, the
    // call 'b' comes at 0.3 and the last slide runs from 0.4 to 0.6. At 0.5 it is halfway from 10
    // to 30, which holds only if the first slide finished before the second read its start.
    mEngine->RunFrame(0.5);
    EXPECT_EQ(mNotes, "ab");
    EXPECT_NEAR(X(), 20, 0.01);
    EXPECT_EQ(mNode->Scale(), Vec2(2));
    mEngine->RunFrame(5);
    EXPECT_EQ(mNotes, "abc");
}

TEST_F(TweenTest, ALoopingSequenceCallsOnceAPassAndCanBeKilledFromWithin) {
    Sequence::For(*mNode)
        .Append(SlideTo(10, 0.5f))
        .AppendCall([&] {
            if ((mNotes += 'p').size() == 3)
                Tween::KillAll(*mNode);
        })
        .Append(SlideTo(50, 0.5f))
        .SetLoops(Tween::kForever);
    RunSeconds(1.25);
    // A pass lasts 1 s, so this is 0.25 s into the second one. Reading 5 shows that the pass began
    // again from 0, not from the 50 where the first ended.
    EXPECT_NEAR(X(), 5, 0.01);
    RunSeconds(5);
    // The third call comes at 2.5 s and kills the sequence from inside its own step; the slide to
    // 50 that follows must not begin, so x rests at 10.
    EXPECT_EQ(mNotes, "ppp");
    EXPECT_EQ(X(), 10);
}

TEST_F(TweenTest, AYoyoSequenceRetracesItsSteps) {
    Sequence::For(*mNode).Append(SlideTo(10, 0.5f)).Append(SlideTo(50, 0.5f)).SetLoops(2, Loop::Yoyo);
    RunSeconds(1.25);
    // On the way back the second slide is undone first: 0.25 s into it x is midway between 50 and
    // 10. Half a second later the first slide is half undone, at 5.
    EXPECT_NEAR(X(), 30, 0.01);
    RunSeconds(0.5);
    EXPECT_NEAR(X(), 5, 0.01);
    RunSeconds(0.5);
    EXPECT_EQ(X(), 0);
}

} // namespace
