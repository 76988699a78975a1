/*
 * Plays visits to the painting studio by finger and compares pixels of the canvas, the saved PNG
 * and the worn dress. Places are uv on the picture, turned into window points through the
 * picture's camera, so the same constant serves for touching and for reading back. Painting comes
 * first, then StartDecorating, and DiyNextButton makes the final picture and saves it. The failure
 * tests break the file system on purpose and check that the earlier picture and her dress stay as
 * they were.
 */
#include "StudioTest.h"

#include "diy/DiyScene.h"
#include "engine/render/pictures/Png.h"
#include "engine/storage/Files.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr Pixel kCloth{255, 255, 255, 255};
constexpr Pixel kSkyPaint{128, 209, 255, 255};

// Places on the ball gown's picture: two on bare cloth, and one beside the dress.
constexpr Vec2 kOnSwag{0.3f, 0.47f};
constexpr Vec2 kOnSkirt{0.45f, 0.27f};
constexpr Vec2 kBesideDress{0.08f, 0.8f};

class DiySceneTest : public StudioTest {
protected:
    // Needs DressPaint on the scene at the time of the call, since the point is worked out from
    // where the picture stands then.
    static Vec2 OnScreen(Vec2 uv) {
        const Ref<Node> picture = Find("DiyRoot")->Find("DressPaint");
        return WorldToScreen(picture->ToWorld(picture->LocalRect().PointAt(uv)), Camera::Of(*picture));
    }

    static Pixel At(const Bitmap& picture, Vec2 uv) { return Pixel::From(picture.SampleBilinear(uv)); }
    static Bitmap Painting() { return Find("DressPaint")->Get<RawImagePaintCanvas>()->MakeResult()->Pixels(); }
    static Bitmap WornPicture() { return Find("Figure")->Find("Dress")->Get<Image>()->GetSprite()->texture->Pixels(); }
    static Ref<Node> TopSticker() { return Find("StickerRoot")->ChildRefs().back(); }

    void TakeSkyPaint() {
        mFinger.Tap(Find("PaintTypeScrollView")->Find("1"));
        Tap("color_sky");
    }

    void Drop(Ref<Node> sticker, Vec2 uv) { mFinger.Drag(sticker, OnScreen(uv)); }
};

TEST_F(DiySceneTest, SheWearsTheVeryPictureThatWasSeenOnTheStandAlsoAfterARestart) {
    StartPainting();
    TakeSkyPaint();
    mFinger.Tap(OnScreen(kOnSwag));
    StartDecorating();
    Tap("sticker_heart");
    Drop(TopSticker(), kOnSkirt);
    Tap("DiyNextButton");

    // Taken from disk, so the comparisons below are with what was really written.
    const Bitmap saved = Png::Read(SavedFile()).value();
    const Bitmap& blank = Resources::Load<Texture>(DiyTemplate::Tem("template_ball")->Texture)->Pixels();
    // Paint and stickers may change colours only; the outline of the dress, held in alpha, must
    // match the blank template at every pixel.
    EXPECT_TRUE(std::ranges::equal(saved.Pixels(), blank.Pixels(), {}, &Pixel::a, &Pixel::a));
    EXPECT_THAT(At(saved, kOnSwag), LooksLike(kSkyPaint));
    // The tip of the heart shows both where it was stamped and how large.
    const Bitmap heart = Resources::Load<Texture>("sticker_heart")->Pixels();
    // 480 * 1.4 is 672, and 112 / 672 is a sixth. The spot (0.5, 0.7) of the heart is thus looked
    // for 0.2 / 6, about 0.033 in uv, above the place of the drop.
    const float shareOfPicture = 112 / (480 * 1.4f);
    for (const Vec2 spot : {Vec2(0.5f, 0.27f), Vec2(0.5f, 0.7f), Vec2(0.2f, 0.58f)})
        EXPECT_THAT(At(saved, kOnSkirt + (spot - 0.5f) * shareOfPicture), LooksLike(At(heart, spot), 24));

    RunSeconds(6);
    EXPECT_TRUE(WornPicture() == saved);
    std::vector<std::string> steps;
    for (const AnalyticsEvent& event : mApp->EventsNamed("gt_diy_process"))
        steps.push_back(event["state"]);
    // The blank after "decorate" is part of the value that is sent, so trimming either side breaks
    // the match.
    EXPECT_THAT(steps, ElementsAre("start", "color", "decorate ", "end"));

    // After a restart the picture can no longer come from memory, so this match shows that it was
    // loaded from the file.
    Restart();
    EnterScene("DressUpScene");
    EXPECT_TRUE(WornPicture() == saved);
}

TEST_F(DiySceneTest, AScribbleOfOneStepAcrossTheDressHasNoGapsAndTheEraserTakesItOff) {
    StartPainting();
    TakeSkyPaint();
    Tap("PaintBrushSize0");
    const Bitmap blank = Painting();
    // One step makes the finger jump the whole width at once, so the canvas itself must fill in
    // the dabs between.
    mFinger.Drag(OnScreen({0, kOnSkirt.y}), OnScreen({1, kOnSkirt.y}), 1);

    const Bitmap painted = Painting();
    // Red alone tells paint from cloth, 128 against 255. Steps of 0.002 give about 350 samples,
    // close enough to catch a narrow gap.
    for (float u = 0.15f; u < 0.85f; u += 0.002f)
        ASSERT_LT(At(painted, {u, kOnSkirt.y}).r, kSkyPaint.r + 3) << u;
    // Just above the stroke the cloth must be exactly as before, so the smallest brush did not
    // spill over.
    EXPECT_EQ(At(painted, kOnSkirt + Vec2(0, 0.03f)), At(blank, kOnSkirt + Vec2(0, 0.03f)));

    Tap("Eraser");
    mFinger.Tap(OnScreen(kOnSkirt));
    EXPECT_THAT(At(Painting(), kOnSkirt), LooksLike(kCloth));
}

TEST_F(DiySceneTest, AFingerThatSlidesOffEverythingDrawsNoLineToTheCorner) {
    StartPainting();
    TakeSkyPaint();
    const Bitmap blank = Painting();
    const Vec2 start = OnScreen({0.5f, 0.5f});
    // A single step from the middle of the dress to just under the top edge of the window, which
    // lies off the picture.
    mFinger.Drag(start, Vec2(start.x + 80, kWindowSize.y - 2), 1);

    const Bitmap painted = Painting();
    EXPECT_NE(At(painted, {0.52f, 0.62f}), At(blank, {0.52f, 0.62f}));
    // Rows count from the top, so in 960 rows those from 560 down have v below about 0.42. The
    // finger went up; only a line drawn toward the corner at uv zero would cross them.
    EXPECT_TRUE(painted.Cropped({0, 560}, {960, 400}) == blank.Cropped({0, 560}, {960, 400}));
}

TEST_F(DiySceneTest, AStickerFliesOffOnceWhenItIsTappedOrDroppedBesideTheDress) {
    StartPainting();
    StartDecorating();
    Tap("sticker_heart");
    const Ref<Node> dropped = TopSticker();
    Drop(dropped, kBesideDress);
    RunFrames(6);
    // The drop beside the dress has already sent the sticker off, so this is a second call in
    // mid-flight.
    dropped->Get<RawImageDecoration>()->DeleteDecoration();
    RunSeconds(0.1);
    // The drop is 0.3 * 672 = 201.6 above the centre, and one hop adds 100, which makes 301.6. A
    // hop started over from mid-flight would go higher.
    const float hopY = (kBesideDress.y - 0.5f) * 480 * 1.4f + 100;
    EXPECT_LE(dropped->AnchoredPosition().y, hopY + 1);

    Tap("sticker_star");
    const Ref<Node> kept = TopSticker();
    Drop(kept, kOnSkirt);
    Tap("sticker_daisy");
    mFinger.Tap(TopSticker());
    RunSeconds(1);
    EXPECT_THAT(Find("StickerRoot")->ChildRefs(), ElementsAre(kept));
}

TEST_F(DiySceneTest, AtTheLimitTheLowestLiveStickerIsReusedInItsPlace) {
    StartPainting();
    StartDecorating();
    const int limit = std::stoi(GlobalDefinition::GetConstantValue("DiyDecorationCount"));
    Tap("sticker_heart");
    const Ref<Node> flying = TopSticker();
    Drop(flying, kOnSwag);
    Tap("sticker_heart");
    const Ref<Node> lowest = TopSticker();
    Drop(lowest, kOnSkirt);
    const Vec2 place = lowest->LocalPosition();
    // A tile takes the next tap once its icon is home.
    for (int count = 2; count < limit; ++count) {
        Tap("sticker_heart");
        RunSeconds(0.2);
    }

    mFinger.Tap(flying);
    // Puts the departing sticker below the others, where a search for the lowest that ignored its
    // state would pick it.
    flying->SetSiblingIndex(0);
    // The sticker flying off no longer counts, so this heart is a new one and fills the limit
    // again. The star after it is one too many and has to reuse the lowest live sticker.
    Tap("sticker_heart");
    Tap("sticker_star");
    ASSERT_TRUE(flying);
    // The reused sticker comes to the top of the pile but keeps its place on the dress.
    EXPECT_EQ(TopSticker(), lowest);
    EXPECT_EQ(lowest->Get<RawImage>()->GetTexture(), Resources::Load<Texture>("sticker_star"));
    EXPECT_EQ(lowest->LocalPosition(), place);
    RunSeconds(1);
    EXPECT_EQ(Find("StickerRoot")->ChildCount(), limit);
}

TEST_F(DiySceneTest, ADressThatCannotBeSavedIsNotCelebratedAndCanBeFinishedLater) {
    StartPainting();
    StartDecorating();
    Tap("sticker_heart");
    Drop(TopSticker(), kOnSkirt);
    // A file stands where the folder should be.
    const std::filesystem::path folder = SavedFile().parent_path();
    ASSERT_TRUE(Files::Write(folder, "in the way"));
    Tap("DiyNextButton");

    EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
    EXPECT_EQ(Find("Tips")->GetBelow<Text>()->GetText(), GlobalDefinition::GetText("@6505"));
    EXPECT_FALSE(GlobalDefinition::needWearDiyTemplate);
    EXPECT_FALSE(Find("unlockbest"));
    RunSeconds(4);

    std::filesystem::remove(folder);
    // The sticker moves from the skirt to the swag after the failed attempt. Bare cloth on the
    // skirt at the end shows that the failure left no stamp in the painting.
    Drop(TopSticker(), kOnSwag);
    Tap("DiyNextButton");
    EXPECT_EQ(GlobalDefinition::needWearDiyTemplate, DiyTemplate::Tem("template_ball"));
    EXPECT_THAT(At(Png::Read(SavedFile()).value(), kOnSkirt), LooksLike(kCloth));
}

TEST_F(DiySceneTest, TheEarlierPictureOutlastsASaveThatFails) {
    // An 8 by 8 picture of one colour cannot be confused with a painting made here, so equality at
    // the end means the file was not replaced.
    const Bitmap old(IVec2(8), kSkyPaint);
    ASSERT_TRUE(Files::Write(SavedFile(), Png::Encode(old)));
    StartPainting();
    Tap("MakeBtn");
    RunSeconds(7);
    StartDecorating();
    // The disk fills up under the new file.
    std::filesystem::create_symlink("/dev/full", SavedFile().string() + ".tmp");
    // On Linux a write to /dev/full fails as if no space were left. The old picture survives
    // because the new one goes to the .tmp name first.
    Tap("DiyNextButton");

    EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
    EXPECT_FALSE(GlobalDefinition::needWearDiyTemplate);
    EXPECT_TRUE(Png::Read(SavedFile()) == old);
}

TEST_F(DiySceneTest, LeavingHalfwayKeepsTheOldPictureAndHerDress) {
    const Bitmap old(IVec2(8), kSkyPaint);
    ASSERT_TRUE(Files::Write(SavedFile(), Png::Encode(old)));
    StartPainting();
    Tap("MakeBtn");
    RunSeconds(7);
    StartDecorating();
    Tap("Return");
    RunSeconds(1);
    Tap("Ok");
    RunSeconds(5);

    EXPECT_EQ(Find("Figure")->Find("Dress")->Get<Image>()->GetSprite()->name, "dress_tulip");
    EXPECT_TRUE(Png::Read(SavedFile()) == old);
}

TEST_F(DiySceneTest, TheHandShowsHowWhenSheWaitsAndGoesAtHerTouch) {
    StartPainting();
    EXPECT_TRUE(Find("cursor"));
    // A finger held still for six seconds is still a touch, so the hand must stay away until she
    // has let go and waited.
    mFinger.Press(OnScreen(kOnSkirt));
    RunSeconds(6);
    EXPECT_FALSE(Find("cursor"));
    mFinger.Release();
    RunSeconds(5.5);
    EXPECT_TRUE(Find("cursor"));
}

} // namespace
