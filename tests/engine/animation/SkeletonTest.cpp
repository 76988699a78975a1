/*
 * Plays skeleton animations and checks them through what depends on them: a node that follows a
 * bone, the completions and events reported, and the pixels drawn. The first fixture uses a plant
 * from the resources, with a perch riding on its head. The second builds a bare arm from markup,
 * with round lengths and no mixing, so that tracks and events can be worked out by hand. Both note
 * each report in the order it comes, and several tests add a handler that changes or destroys what
 * is playing. The last tests draw the plant and read single pixels.
 */
#include "engine/animation/BoneFollower.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/render/materials/Material.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Blueprint.h"
#include "support/PixelTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() {
        mView->onComplete += [this](const TrackEntry& entry) { mCompleted.push_back(entry.animation); };
    }

    // The order of these members matters, since the perch and the view are looked up in the plant
    // made just before them.
    Ref<Node> mPlant = Blueprint::Instantiate("Test/Skeleton/Plant");
    Ref<Node> mPerch = mPlant->Find("Perch");
    Ref<SkeletonGraphic> mView = mPlant->Get<SkeletonGraphic>();
    std::vector<std::string> mCompleted;
};

TEST_F(SkeletonTest, AFollowerRidesItsBoneThroughAMixAndBackToRest) {
    EXPECT_THAT(mPerch->LocalPosition(), IsNear({0, 170}));
    mView->SetAnimation(0, "bow", false);
    RunFrames();
    // Bow turns the head a quarter round the foot of the plant, from 170 up to 170 left, at once
    // because nothing played before it.
    EXPECT_THAT(mPerch->LocalPosition(), IsNear({-170, 0})) << "a new skeleton has nothing to mix from";

    mView->SetAnimation(0, "rest", false);
    RunSeconds(0.1);
    // From the second animation on there is a mix: after 0.1 seconds half of the quarter turn is
    // left.
    EXPECT_NEAR(mPerch->Rotation(), 45, 0.1);
    RunSeconds(0.2);
    // The new bone takes effect without another frame, and the perch is placed at the leaf
    // straight away.
    mPerch->Get<BoneFollower>()->SetBone("leaf");
    EXPECT_THAT(mPerch->LocalPosition(), IsNear({0, 40}));
}

TEST_F(SkeletonTest, AStaggeredLoopHasNoJump) {
    mView->SetAnimation(0, "sway", true);
    RunFrames();
    // The loop wraps twice in these frames. A part whose keys did not join up at the wrap would
    // show as a turn of more than one degree in a frame.
    for (int frame = 0; frame < 250; ++frame) {
        const float before = mPerch->Rotation();
        RunFrames();
        ASSERT_NEAR(mPerch->Rotation(), before, 1) << frame;
    }
    EXPECT_THAT(mCompleted, ElementsAre("sway", "sway"));
}

TEST_F(SkeletonTest, ADelayCountsFromTheStartOfTheAnimationBefore) {
    mView->SetAnimation(0, "rest", true);
    // The delay runs from the start of rest, not from the end of one of its rounds. At sixty
    // frames a second 1.2 seconds are 72 frames, and the checks stand at 71 and 73. Bow has no
    // delay and waits for grow to end.
    mView->QueueAnimation(0, "grow", false, 1.2f);
    mView->QueueAnimation(0, "bow", false);
    RunFrames(71);
    EXPECT_EQ(mView->CurrentAnimation(), "rest");
    RunFrames(2);
    EXPECT_EQ(mView->CurrentAnimation(), "grow");
    RunSeconds(5);
    EXPECT_THAT(mCompleted, ElementsAre("rest", "rest", "grow", "bow"));

    // By now the queue has run dry; an animation added then starts with the next frame.
    mView->QueueAnimation(0, "sway", true);
    RunFrames();
    EXPECT_EQ(mView->CurrentAnimation(), "sway");
}

TEST_F(SkeletonTest, OneLongFrameCompletesEachPlayThroughOnce) {
    // The names are played one after another and the last one loops. At speed 27 the frame of 0.1
    // covers 2.7 seconds, enough for grow, bow and two rounds of rest.
    const Ref<Node> quick = Build(
        R"(<node name="Quick"><SkeletonGraphic skeleton="Test/Skeleton/Plant" animation="grow bow rest" speed="27"/></node>)");
    // Passing the entry to the plant's own delegate gathers these completions in mCompleted.
    quick->Get<SkeletonGraphic>()->onComplete = [this](const TrackEntry& entry) { mView->onComplete(entry); };
    mEngine->RunFrame(0.1);
    EXPECT_THAT(mCompleted, ElementsAre("grow", "bow", "rest", "rest"));
}

TEST_F(SkeletonTest, AHandlerMaySetAnotherAnimationOrDestroyTheNode) {
    // Setting rest when grow ends also clears the queue, so bow is never heard of. The fixture's
    // handler was added first, so the round of rest is noted before the node goes.
    mView->onComplete += [this](const TrackEntry& entry) {
        entry.animation == "grow" ? mView->SetAnimation(0, "rest", true) : mPlant->DestroyNow();
    };
    mView->SetAnimation(0, "grow", false);
    mView->QueueAnimation(0, "bow", false);
    RunSeconds(4);
    EXPECT_THAT(mCompleted, ElementsAre("grow", "rest"));
}

TEST_F(SkeletonTest, UnknownNamesChangeNothing) {
    mView->SetSkin("sweet");
    mView->SetAnimation(0, "sway", true);
    mView->SetSkin("sour");
    mView->SetAnimation(0, "fly", true);
    mView->QueueAnimation(1, "fly", true);
    mPerch->Get<BoneFollower>()->SetBone("tail");
    // One error each for the skin, the animation set, the animation queued and the bone. Whatever
    // was in use before each call stays, and track 1 stays empty.
    EXPECT_EQ(TakeErrors().size(), 4u);
    EXPECT_EQ(mView->SkinName(), "sweet");
    EXPECT_EQ(mView->CurrentAnimation(), "sway");
    EXPECT_EQ(mView->CurrentAnimation(1), "");
    EXPECT_EQ(mPerch->Get<BoneFollower>()->BoneName(), "head");
}

TEST_F(SkeletonTest, MissingBonesAndPicturesAreReportedWithTheirLine) {
    AddResource("Broken.skeleton", R"(<skeleton>
        <bone name="a" picture="nothing"/>
        <skin name="s"><tint bone="b" color="rose"/></skin>
        <animation name="x"><key bone="c" scale="2"/></animation>
    </skeleton>)");
    Build(R"(<node name="Broken"><SkeletonGraphic skeleton="Broken" animation="x"/></node>)")
        ->Get<SkeletonGraphic>()
        ->LocalBounds();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Broken.skeleton:2: there is no picture \"nothing\""),
                                          HasSubstr("Broken.skeleton:3: there is no bone \"b\""),
                                          HasSubstr("Broken.skeleton:4: there is no bone \"c\"")));
}

// Must sit on the skeleton's own node to be called by its events, as the fixture below arranges.
struct Listener : Behaviour {
    Listener() {
        Answer("Hear", [this](std::string_view word) { onHear(word); });
    }

    Delegate<void(std::string_view)> onHear;
};

// Notes events by their argument, and completions by their track.
class SkeletonTrackTest : public EngineTest {
protected:
    SkeletonTrackTest() {
        // With a mix of 0 a change of animation shows in full at once. The hand is 100 from the
        // arm's joint, so its place tells the arm's rotation and offset directly.
        AddResource("Arm.skeleton", R"(<skeleton mix="0">
            <bone name="arm"><bone name="hand" pos="100,0"/></bone>
            <animation name="lift" length="1"><key bone="arm" rotation="90" offset="5,0"/></animation>
            <animation name="point" length=".5"><key bone="arm" rotation="180"/></animation>
            <animation name="free" length=".5"/>
            <animation name="clap" length=".1">
              <event at="0" call="Hear" argument="a"/>
              <event at=".05" call="Hear" argument="b"/>
              <event call="Hear" argument="c"/>
            </animation>
        </skeleton>)");
        mArm = Build(R"(<node name="Arm"><SkeletonGraphic skeleton="Arm"/></node>)");
        mView = mArm->Get<SkeletonGraphic>();
        mView->onComplete += [this](const TrackEntry& entry) { mHeard += std::to_string(entry.track); };
        mArm->Add<Listener>()->onHear += [this](std::string_view word) { mHeard += word; };
    }

    Vec2 Hand() const { return mView->BonePlacement("hand")->origin; }

    Ref<Node> mArm;
    Ref<SkeletonGraphic> mView;
    std::string mHeard;
};

TEST_F(SkeletonTrackTest, ALaterTrackWinsOnlyWhatItKeysAndKeepsItsOwnQueue) {
    // Track 3 is filled before track 0; it is the number that decides which one wins, not the
    // order of the calls.
    mView->SetAnimation(3, "point", false);
    mView->QueueAnimation(3, "free", false);
    mView->SetAnimation(0, "lift", true);
    RunSeconds(0.25);
    // Point turns the hand to -100 but keys no offset, so the 5 from lift on track 0 still counts.
    EXPECT_THAT(Hand(), IsNear({-95, 0}));
    RunSeconds(0.5);
    // Free keys nothing, so the quarter turn of lift comes through although track 3 is still
    // playing.
    EXPECT_THAT(Hand(), IsNear({5, 100}));
    RunSeconds(1.5);
    // Point ends at 0.5, lift and free both at 1, and lift again at 2. Where two end together the
    // lower track reports first.
    EXPECT_EQ(mHeard, "3030");
}

TEST_F(SkeletonTrackTest, EventsComeOnceARoundAndInOrderAtAnyFrameRate) {
    for (const int frames : {1, 32}) {
        mView->SetAnimation(0, "clap", true);
        for (int frame = 0; frame < frames; ++frame)
            mEngine->RunFrame(0.27 / frames);
        // In 0.27 seconds a clip of 0.1 goes round twice and then passes its events at 0 and 0.05.
        // The "c" at the very end comes before the completion, and the new round's "a" after it.
        // Emptying mHeard keeps the two frame rates apart.
        EXPECT_EQ(std::exchange(mHeard, {}), "abc0abc0ab") << frames;
    }
}

TEST_F(SkeletonTrackTest, NothingFollowsAnEventThatDestroysTheNode) {
    mArm->Get<Listener>()->onHear += [this](std::string_view word) {
        if (word == "b")
            mArm->DestroyNow();
    };
    mView->SetAnimation(0, "clap", true);
    mView->SetAnimation(1, "clap", true);
    // The frame is long enough for both tracks to go round several times. Track 0 is worked
    // through first, so after its "b" neither its own "c" nor anything from track 1 may follow.
    mEngine->RunFrame(0.3);
    EXPECT_EQ(mHeard, "ab");
}

using SkeletonPixelTest = PixelTest;

TEST_F(SkeletonPixelTest, AReplacedMaterialDrawsAllPicturesUntilItIsTakenOff) {
    const auto view = BuildOnCanvas(R"(<node name="Plant"><SkeletonGraphic skeleton="Test/Skeleton/Plant"/></node>)")
                          ->GetBelow<SkeletonGraphic>();
    view->SetSkin("sweet");
    view->SetMaterial(Resources::Load<Material>("UI/Materials/gray"));
    DrawFrame();
    // One point lies on the head and one on a petal, so both pictures must be grey. The lower
    // limit on green keeps plain black from passing as grey.
    for (const Pixel pixel : {PixelAt(0, 170), PixelAt(0, 125)}) {
        EXPECT_GT(pixel.g, 100);
        EXPECT_THAT(pixel, LooksLike({pixel.g, pixel.g, pixel.g, 255}));
    }

    view->SetMaterial(nullptr);
    DrawFrame();
    EXPECT_THAT(PixelAt(0, 170), LooksLike({0xFF, 0x8F, 0xB1, 255}));
}

TEST_F(SkeletonPixelTest, ASkinSwapsAndTintsPicturesInPlace) {
    // The node itself is off screen and has no size; only the flower's head reaches in.
    const Ref<Node> canvas =
        BuildOnCanvas(R"(<node name="Plant" pos="0,-700"><SkeletonGraphic skeleton="Test/Skeleton/Plant"/></node>)");
    DrawFrame();
    EXPECT_THAT(PixelAt(0, -530), LooksLike({0xFF, 0xD8, 0x6B, 255}));
    EXPECT_THAT(PixelAt(0, -575), LooksLike({255, 255, 255, 255})) << "a petal lies over the stalk";

    canvas->GetBelow<SkeletonGraphic>()->SetSkin("sweet");
    DrawFrame();
    EXPECT_THAT(PixelAt(0, -530), LooksLike({0xFF, 0x8F, 0xB1, 255}));
    EXPECT_THAT(PixelAt(0, -575), LooksLike({0xC7, 0xA6, 0xF2, 255}));
}

} // namespace
