/*
 * Runs an animator over a small panel whose clips are written into each test as markup. Make
 * builds the panel, finds its frame node and adds a listener that gathers the words of clip events
 * into one string. The tests then advance the engine by frames or seconds and compare the node
 * with values worked out from its rest pose: position 10,20, scale 2 and the disc picture. Later
 * tests build nodes on a shared controller, or only check a blueprint and read the errors it
 * reports.
 */
#include "engine/animation/Animator.h"
#include "engine/render/canvas/CanvasGroup.h"
#include "engine/render/graphics/Image.h"
#include "engine/scene/Blueprint.h"
#include "support/EngineTest.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Gives clip events something to call: the name "Hear" is answered by passing the argument on to
// onHear, to which a test can add further handlers.
struct Listener : Behaviour {
    Listener() {
        Answer("Hear", [this](std::string_view word) { onHear(word); });
    }

    Delegate<void(std::string_view)> onHear;
};

class AnimatorTest : public EngineTest {
protected:
    static std::string Around(const std::string& clips) {
        return R"(<node name="Panel"><Animator>)" + clips +
               R"(</Animator><node name="frame" pos="10,20" scale="2"><Image sprite="test_disc"/></node></node>)";
    }

    // The first state is already applied when this returns, but its events wait for a frame. That
    // is why a listener added after the build still hears an event at time 0.
    void Make(const std::string& clips) {
        mRoot = Build(Around(clips));
        mAnimator = mRoot->Get<Animator>();
        mFrame = mRoot->Find("frame");
        mListener = mRoot->Add<Listener>();
        mListener->onHear += [this](std::string_view word) { mHeard += word; };
    }

    Ref<Node> mRoot;
    Ref<Node> mFrame;
    Ref<Animator> mAnimator;
    Ref<Listener> mListener;
    std::string mHeard;
};

TEST_F(AnimatorTest, AStateShowsAtOnceAndWhatItDoesNotKeyIsAtRest) {
    Make(R"(<clip name="Init"><key node="frame" active="false" sprite="test_heart" color="black"/></clip>
            <clip name="Enter"><key node="frame" scale="0: .5; 1 in-quad: 1" alpha="0: 0; .5: 1" offset="0: 0,8; 1: 0,0"/></clip>)");
    // No frame has run yet, so the first state must have been applied during the build.
    const Ref<Image> image = mFrame->Get<Image>();
    EXPECT_FALSE(mFrame->IsActive());
    EXPECT_EQ(image->GetSprite()->name, "test_heart");

    // Enter keys neither the active flag, the picture nor the colour, so these go back to rest
    // instead of staying as Init left them. The layer name before the dot is accepted as part of
    // the state's name.
    mAnimator->Play("Base Layer.Enter");
    EXPECT_TRUE(mFrame->IsActive());
    EXPECT_EQ(image->GetSprite()->name, "test_disc");
    EXPECT_EQ(image->GetColor(), Color::White().WithAlpha(0));
    EXPECT_THAT(mFrame->Scale(), IsNear({1, 1}));

    RunSeconds(0.5);
    // Scale keys multiply the rest scale. Halfway, in-quad gives 0.25, so the key is 0.5 + 0.5 *
    // 0.25 = 0.625, and twice that is 1.25. The offset has fallen from 8 to 4, which gives a
    // height of 24.
    EXPECT_THAT(mFrame->Scale(), IsNear({1.25, 1.25}));
    EXPECT_THAT(mFrame->AnchoredPosition(), IsNear({10, 24}));
    // Clips are looked up with the node's name in front, and an unknown one has length 0.
    EXPECT_EQ(mAnimator->ClipLength("Panel_Enter"), 1);
    EXPECT_EQ(mAnimator->ClipLength("Panel_Exit"), 0);
}

TEST_F(AnimatorTest, CodeMayMoveANodeDuringAndAfterAClip) {
    // Keys without times are spread evenly over the length, so the top of the hop is at 0.5
    // seconds.
    Make(R"(<clip name="Hop" length="1"><key node="frame" offset="0,0; 0,100; 0,0"/></clip>)");
    RunSeconds(0.5);
    // At this moment y is 120, of which 100 is the clip's offset. The clip has to take back just
    // its own share, so the node ends at 20 with the new x kept.
    mFrame->SetAnchoredPosition({50, mFrame->AnchoredPosition().y});
    RunSeconds(1);
    EXPECT_THAT(mFrame->AnchoredPosition(), IsNear({50, 20}));

    mFrame->SetAnchoredPosition({7, 7});
    RunFrames(3);
    mAnimator->Play("Hop");
    RunSeconds(0.5);
    // The hop starts from wherever the code left the node: 7 + 100 = 107.
    EXPECT_THAT(mFrame->AnchoredPosition(), IsNear({7, 107}));
}

TEST_F(AnimatorTest, TriggersFadesAndLayers) {
    Make(R"(<clip name="Idle" loop="true" length="2" trigger="idle"><key node="frame" rotation="0: 0; 1: 40"/></clip>
            <clip name="Lean" trigger="lean" fade="1"><key node="frame" rotation="80"/></clip>
            <layer name="Top">
              <clip name="Still"/>
              <clip name="Jolt" trigger="jolt" length=".5" next="Still"><key node="frame" rotation="-5"/></clip>
            </layer>)");
    RunSeconds(1);
    mAnimator->SetTrigger("idle");
    mAnimator->SetTrigger("jolt");
    // A trigger taken back before the next frame must not fire, or the upper layer would show -5
    // here.
    mAnimator->ResetTrigger("jolt");
    RunSeconds(0.5);
    // The last key is at 1 and the loop is 2 long, so the second half leads from 40 back to 0 and
    // passes 20 at 1.5.
    EXPECT_NEAR(mFrame->Rotation(), 20, 0.01) << "the loop goes on, from its last key back to its first";

    mAnimator->SetTrigger("lean");
    RunSeconds(0.5);
    // Halfway through the fade, 50 is the middle of 20 and 80. The state being left is held at 20;
    // had it moved on to 0, the result would be 40.
    EXPECT_NEAR(mFrame->Rotation(), 50, 0.01);
    EXPECT_TRUE(mAnimator->CurrentState().IsName("Idle") && mAnimator->NextState().IsName("Lean"));

    mAnimator->SetTrigger("jolt");
    RunFrames();
    // The upper layer overrides the rotation below it while Jolt plays. Still keys nothing, so the
    // 80 of Lean shows again afterwards.
    EXPECT_EQ(mFrame->Rotation(), -5);
    RunSeconds(1);
    EXPECT_EQ(mFrame->Rotation(), 80);
}

TEST_F(AnimatorTest, SwitchedOnAgainItStartsAfreshUnlessGivenAState) {
    Make(R"(<clip name="Init"/><clip name="Enter"><key node="frame" pos="1,1"/></clip>)");
    mRoot->SetActive(false);
    // A state chosen while the node is off is kept for the moment it comes on. The next switch
    // without a choice begins at Init, which leaves the frame at rest.
    mAnimator->Play("Enter");
    mRoot->SetActive(true);
    EXPECT_THAT(mFrame->AnchoredPosition(), IsNear({1, 1}));

    mRoot->SetActive(false);
    mRoot->SetActive(true);
    EXPECT_THAT(mFrame->AnchoredPosition(), IsNear({10, 20}));
}

TEST_F(AnimatorTest, OneLongFrameMeetsEveryEventOnceAndInOrder) {
    // An event without a time comes at the end of its clip, so "c" is heard last although it is
    // written first. Loop begins at 0.02 and meets its event at 0.03, 0.06 and 0.09 within the
    // frame of 0.1.
    Make(R"(<clip name="Once" length=".02" next="Loop">
              <event call="Hear" argument="c"/><event at="0" call="Hear" argument="a"/><event at=".01" call="Hear" argument="b"/>
            </clip>
            <clip name="Loop" loop="true" length=".03"><event at=".01" call="Hear" argument="x"/></clip>)");
    mEngine->RunFrame(0.1);
    EXPECT_EQ(mHeard, "abcxxx");
}

TEST_F(AnimatorTest, AHandlerMayRestartTheStateOrDestroyTheNode) {
    Make(
        R"(<clip name="Once"><event at="0" call="Hear" argument="a"/><event at="0" call="Hear" argument="b"/></clip>)");
    // The handler from Make runs first, so mHeard already holds the new word. The first "a"
    // restarts the clip and the second destroys the node; in both cases the "b" still due must be
    // dropped.
    mListener->onHear += [this](std::string_view) { mHeard == "a" ? mAnimator->Play("Once") : mRoot->DestroyNow(); };
    RunFrames(5);
    EXPECT_EQ(mHeard, "aa");
}

TEST_F(AnimatorTest, ABlueprintAddsToASharedControllerWithoutChangingIt) {
    AddResource("Moves/Dialog.animator",
                R"(<animator><clip name="Enter"><key alpha="0: 0; .4: 1"/></clip></animator>)");
    const Ref<Node> gift = Build(R"(<node name="Gift"><Image/><CanvasGroup/>
                                      <Animator controller="Moves/Dialog"><clip name="Open"/></Animator></node>)");
    const Ref<Node> plain =
        Build(R"(<node name="Plain"><Image/><Animator controller="Moves/Dialog" speed="2"/></node>)");
    RunSeconds(0.1);
    // A key without a node acts on the animator's own node. After 0.1 of 0.4 seconds alpha is
    // 0.25, and it goes to the canvas group where there is one, leaving the image at 1. At double
    // speed the plain image has reached 0.5.
    EXPECT_NEAR(gift->Get<CanvasGroup>()->Alpha(), 0.25, 0.001);
    EXPECT_EQ(gift->Get<Image>()->Alpha(), 1);
    EXPECT_NEAR(plain->Get<Image>()->Alpha(), 0.5, 0.001);
    EXPECT_TRUE(gift->Get<Animator>()->HasState("Open"));
    EXPECT_FLOAT_EQ(gift->Get<Animator>()->ClipLength("Dialog_Enter"), 0.4f);

    // Open belongs to the gift alone. Asking the plain node for it reports an error and leaves the
    // current state running.
    plain->Get<Animator>()->Play("Open");
    plain->Get<Animator>()->SetTrigger("open");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no state \"Open\""), HasSubstr("no trigger \"open\"")));
    EXPECT_EQ(plain->Get<Animator>()->CurrentState().name, "Enter");
}

TEST_F(AnimatorTest, FaultsAreReportedWithTheirLine) {
    // The entries beginning with a closing tag end clip A themselves and open a second clip, which
    // the closing tag added below then ends.
    const std::pair<std::string, std::string> faults[] = {
        {R"(<key node="nobody" scale="1"/>)", "no node \"nobody\""},
        {R"(<key alpha="1"/>)", "neither a canvas group nor a graphic"},
        {R"(<key active="false"/>)", "switch itself off"},
        {R"(<key node="frame" sprite="nothing"/>)", "missing picture"},
        {R"(<key scale=".5: 1; .2: 2"/>)", "out of order"},
        {R"(<key scale="0: 1; 1 wobbly: 2"/>)", "malformed"},
        {R"(<key scale="0: 1; 2: 2"/>)", "outside"},
        {R"(<event call="Nobody"/>)", "answers \"Nobody\""},
        {R"(</clip><clip name="B" next="C">)", "no state \"C\""},
        {R"(</clip><clip name="A">)", "two states"},
    };
    for (const auto& [text, complaint] : faults) {
        Blueprint(Element::Parse(Around("<clip name=\"A\" length=\"1\">\n" + text + "</clip>"), "panel.xml")).Check();
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(StartsWith("panel.xml:2:"), HasSubstr(complaint)))) << text;
    }
}

} // namespace
