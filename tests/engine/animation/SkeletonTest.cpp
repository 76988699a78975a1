#include "engine/animation/BoneFollower.h"
#include "engine/animation/SkeletonGraphic.h"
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

    Ref<Node> mPlant = Blueprint::Instantiate("Test/Skeleton/Plant");
    Ref<Node> mPerch = mPlant->Find("Perch");
    Ref<SkeletonGraphic> mView = mPlant->Get<SkeletonGraphic>();
    std::vector<std::string> mCompleted;
};

TEST_F(SkeletonTest, AFollowerRidesItsBoneThroughAMixAndBackToRest) {
    EXPECT_THAT(mPerch->LocalPosition(), IsNear({0, 170}));
    mView->SetAnimation(0, "bow", false);
    RunFrames();
    EXPECT_THAT(mPerch->LocalPosition(), IsNear({-170, 0})) << "a new skeleton has nothing to mix from";

    mView->SetAnimation(0, "rest", false);
    RunSeconds(0.1);
    EXPECT_NEAR(mPerch->Rotation(), 45, 0.1);
    RunSeconds(0.2);
    mPerch->Get<BoneFollower>()->SetBone("leaf");
    EXPECT_THAT(mPerch->LocalPosition(), IsNear({0, 40}));
}

TEST_F(SkeletonTest, AStaggeredLoopHasNoJump) {
    mView->SetAnimation(0, "sway", true);
    RunFrames();
    for (int frame = 0; frame < 250; ++frame) {
        const float before = mPerch->Rotation();
        RunFrames();
        ASSERT_NEAR(mPerch->Rotation(), before, 1) << frame;
    }
    EXPECT_THAT(mCompleted, ElementsAre("sway", "sway"));
}

TEST_F(SkeletonTest, ADelayCountsFromTheStartOfTheAnimationBefore) {
    mView->SetAnimation(0, "rest", true);
    mView->QueueAnimation(0, "grow", false, 1.2f);
    mView->QueueAnimation(0, "bow", false);
    RunFrames(71);
    EXPECT_EQ(mView->CurrentAnimation(), "rest");
    RunFrames(2);
    EXPECT_EQ(mView->CurrentAnimation(), "grow");
    RunSeconds(5);
    EXPECT_THAT(mCompleted, ElementsAre("rest", "rest", "grow", "bow"));

    mView->QueueAnimation(0, "sway", true);
    RunFrames();
    EXPECT_EQ(mView->CurrentAnimation(), "sway");
}

TEST_F(SkeletonTest, OneLongFrameCompletesEachPlayThroughOnce) {
    const Ref<Node> quick = Build(
        R"(<node name="Quick"><SkeletonGraphic skeleton="Test/Skeleton/Plant" animation="grow bow rest" speed="27"/></node>)");
    quick->Get<SkeletonGraphic>()->onComplete = [this](const TrackEntry& entry) { mView->onComplete(entry); };
    mEngine->RunFrame(0.1);
    EXPECT_THAT(mCompleted, ElementsAre("grow", "bow", "rest", "rest"));
}

TEST_F(SkeletonTest, AHandlerMaySetAnotherAnimationOrDestroyTheNode) {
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

using SkeletonPixelTest = PixelTest;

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
