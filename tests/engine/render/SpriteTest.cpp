#include "Pictures.h"
#include "engine/core/errors/Failure.h"
#include "engine/render/graphics/Image.h"
#include "engine/render/materials/Material.h"
#include "engine/render/pictures/SpriteAtlas.h"
#include "engine/render/pictures/SpriteIndex.h"
#include "support/PixelTest.h"

#include <zstd.h>

namespace {

// As the content build stores pictures: one frame for each band of this many rows, or for all rows.
std::string Compressed(const Bitmap& bitmap, int bandRows = 0) {
    const std::size_t rowBytes = bitmap.Width() * sizeof(Pixel);
    const int rows = bandRows > 0 ? bandRows : bitmap.Height();
    std::string packed;
    for (int top = 0; top < bitmap.Height(); top += rows) {
        const std::size_t byteCount = rowBytes * std::min(rows, bitmap.Height() - top);
        std::string band(ZSTD_compressBound(byteCount), '\0');
        packed += band.substr(
            0, ZSTD_compress(band.data(), band.size(), &bitmap.Pixels()[top * bitmap.Width()], byteCount, 1));
    }
    return packed;
}

// Where each frame of a copy begins.
std::vector<std::size_t> FramesOf(std::string_view packed) {
    std::vector<std::size_t> starts;
    for (std::size_t start = 0; start < packed.size();
         start += ZSTD_findFrameCompressedSize(&packed[start], packed.size() - start))
        starts.push_back(start);
    return starts;
}

class SpriteTest : public PixelTest {
protected:
    // A frame of 100 x 60 whose drawn part, 20 units square and two pixels to a unit, lies near its top left. Its
    // smallest copy is blue, to be told from the others.
    explicit SpriteTest(IVec2 windowSize = {768, 1280}) : PixelTest(windowSize) {
        AddSprite("UI/Probe/Deep/probe_tile", "100\t60\t10\t5\t20\t20",
                  {Quarters(40), Quarters(20), Bitmap({10, 10}, kBlue)});
    }

    void AddSprite(const std::string& path, const std::string& frame, const std::vector<Bitmap>& copies) {
        std::vector<std::string> packed;
        for (const Bitmap& copy : copies)
            packed.push_back(Compressed(copy));
        AddPacked(path, frame, copies[0].Size(), packed);
    }

    void AddPacked(const std::string& path, const std::string& frame, IVec2 size,
                   const std::vector<std::string>& copies) {
        mTable += fmt::format("{}\t{}\t0\t0\t0\t0\t30\t10\t0\t0\t0\t0\t0\t{}\t{}\t{}", path, frame, size.x, size.y,
                              mPixels.size());
        for (const std::string& copy : copies)
            mTable += fmt::format("\t{}", (mPixels += copy).size());
        AddResource("Atlases/probe.sprites", mTable += '\n');
        AddResource("Atlases/probe.pixels", mPixels);
    }

    void AddSquare(const std::string& name, int side, Pixel color) {
        AddSprite(name, fmt::format("{0}\t{0}\t0\t0\t{0}\t{0}", side),
                  {Bitmap(IVec2(side), color), Bitmap(IVec2(side / 2), color), Bitmap(IVec2(side / 4), color)});
    }

    Ref<Node> ShowTile() { return BuildOnCanvas(R"(<node name="Tile"><Image sprite="probe_tile"/></node>)"); }

    std::string mTable = "header\n";
    std::string mPixels;
};

TEST_F(SpriteTest, IsTheSameByNamePathAndAtlas) {
    const auto sprite = Sprite::Named("probe_tile");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->pivot, Vec2(30, 50));
    EXPECT_EQ(Resources::Load<Sprite>("ui/probe/deep/PROBE_TILE"), sprite);
    EXPECT_EQ(Resources::Load<SpriteAtlas>("UI/Probe")->GetSprite("probe_tile"), sprite);
    EXPECT_FALSE(SpriteAtlas("UI/Pro").GetSprite("probe_tile"));
    EXPECT_FALSE(Sprite::Named("probe_lost"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("probe_lost")));
}

TEST_F(SpriteTest, TrimmedPartKeepsItsPlaceInTheFrame) {
    EXPECT_EQ(ShowTile()->Find("Tile")->Size(), Vec2(100, 60));
    DrawFrame();
    EXPECT_EQ(PixelAt(-38, 23), kRed);
    EXPECT_EQ(PixelAt(-23, 7), kWhite);
    EXPECT_EQ(PixelAt(-42, 23), kBlack);

    const auto texture = Resources::Load<Texture>("UI/Probe/Deep/probe_tile");
    EXPECT_EQ(texture->Size(), IVec2(200, 120));
    EXPECT_EQ(texture->NativeSize(), Vec2(100, 60));
    EXPECT_EQ(texture->Pixels().Cropped({20, 10}, {40, 40}), Quarters(40));
}

TEST_F(SpriteTest, TextureIsFreedWithItsLastUser) {
    const Ref<Node> canvas = ShowTile();
    const std::weak_ptr<Texture> texture = Sprite::Named("probe_tile")->texture;
    DrawFrame();
    Resources::ReleaseUnused();
    EXPECT_FALSE(texture.expired());

    canvas->Destroy();
    RunFrames();
    Resources::ReleaseUnused();
    EXPECT_TRUE(texture.expired());
}

TEST_F(SpriteTest, ShownSmallItIsDrawnFromASmallCopy) {
    ShowTile()->Find("Tile")->SetScale(0.4f);
    DrawFrame();
    EXPECT_EQ(PixelAt(-14, 8), kBlue);
}

// Read ahead and then damaged on the disk, a picture shows as it was read. A copy that the frame does not show is not
// taken for the one that it shows, and what was read ahead is let go with that frame.
TEST_F(SpriteTest, APictureReadAheadIsShownWithoutBeingReadAgainInTheCopyThatWasRead) {
    constexpr Pixel kBackdrop = kBlack;
    for (const auto& [scale, readCopy, at, shown] : {std::tuple(1.0f, 0, IVec2(-38, 23), kRed),
                                                     {0.4f, 2, IVec2(-14, 8), kBlue},
                                                     {0.4f, 0, IVec2(-14, 8), kBackdrop}}) {
        SCOPED_TRACE(fmt::format("shown at {}, copy {} read ahead", scale, readCopy));
        const std::string pixels = mPixels;
        const Ref<Node> canvas = ShowTile();
        canvas->Find("Tile")->SetScale(scale);
        const std::shared_ptr<Texture> texture = Sprite::Named("probe_tile")->texture;
        Renderer::ReadAhead(*texture, readCopy);
        std::filesystem::resize_file(texture->Stored()->file->location, 0);
        DrawFrame();
        EXPECT_EQ(PixelAt(at.x, at.y), shown);
        EXPECT_EQ(TakeErrors().size(), shown == kBackdrop ? 1 : 0) << "the damage is told where it is read";

        canvas->Destroy();
        RunFrames();
        Renderer::ReleasePictures();
        AddResource("Atlases/probe.pixels", pixels);
    }
}

TEST_F(SpriteTest, SpritesShareADrawCallAndKeepTheirOwnEdges) {
    AddSquare("probe_red", 8, kRed);
    AddSquare("probe_blue", 8, kBlue);
    BuildOnCanvas(R"(<node name="Red" size="200"><Image sprite="probe_red"/></node>
        <node name="Blue" size="100"><Image sprite="probe_blue"/></node>)");
    DrawFrame();
    EXPECT_EQ(Renderer::DrawCallCount(), 2) << "the backdrop and the sprites";
    for (const IVec2 corner : {IVec2(1, 1), IVec2(1, -1), IVec2(-1, 1), IVec2(-1, -1)}) {
        EXPECT_EQ(PixelAt(98 * corner.x, 98 * corner.y), kRed);
        EXPECT_EQ(PixelAt(48 * corner.x, 48 * corner.y), kBlue);
    }
}

TEST_F(SpriteTest, ABakedMaterialRecoloursEachUserItsOwnWayInOneDrawCall) {
    AddSquare("probe_red", 8, kRed);
    const Ref<Node> canvas = BuildOnCanvas(R"(<node name="Plain" size="300"><Image sprite="probe_red"/></node>
        <node name="Green" size="200"><Image sprite="probe_red"/></node>
        <node name="Blue" size="100"><Image sprite="probe_red"/></node>)");
    for (const auto& [name, hue] : {std::pair("Green", 120), {"Blue", 240}}) {
        const std::shared_ptr<Material> material = Resources::Load<Material>("UI/Materials/ChangeHSV")->Copy();
        material->SetVector("_ChangeHSV", {hue, 0, 0, 0});
        canvas->Find(name)->Get<Image>()->SetMaterial(material);
    }
    DrawFrame();
    EXPECT_EQ(Renderer::DrawCallCount(), 4) << "two bakings, the backdrop and the sprites";
    DrawFrame();
    EXPECT_EQ(Renderer::DrawCallCount(), 2) << "the backdrop and the sprites";
    EXPECT_EQ(PixelAt(125, 0), kRed);
    EXPECT_THAT(PixelAt(75, 0), LooksLike({0, 255, 0, 255}));
    EXPECT_THAT(PixelAt(0, 0), LooksLike(kBlue));
}

// A small one goes onto a sheet with a border, a large one onto a texture of its own; both come out as the material
// draws them, to the half-transparent row and column at their top and right edges.
TEST_F(SpriteTest, ABakedPictureIsRecolouredToItsEdgesWhereverItIsKept) {
    for (const int side : {8, 600}) {
        Bitmap picture(IVec2(side), kRed);
        for (int i = 0; i < side; ++i)
            picture.At(side - 1, i) = picture.At(i, 0) = {255, 0, 0, 128};
        AddSprite(fmt::format("probe_edged_{}", side), fmt::format("{0}\t{0}\t0\t0\t{0}\t{0}", side),
                  {picture, Bitmap(IVec2(side / 2), kRed), Bitmap(IVec2(side / 4), kRed)});
    }
    // Eight pixels to a texel for the small one, one for the large one.
    const Ref<Node> canvas =
        BuildOnCanvas(R"(<node name="Small" size="64" pos="-300,400"><Image sprite="probe_edged_8"/></node>
        <node name="Large" size="600" pos="0,-200"><Image sprite="probe_edged_600"/></node>)");
    const std::shared_ptr<Material> material = Resources::Load<Material>("UI/Materials/ChangeHSV")->Copy();
    material->SetVector("_ChangeHSV", {120, 0, 0, 0});
    for (const char* name : {"Small", "Large"})
        canvas->Find(name)->Get<Image>()->SetMaterial(material);

    DrawFrame();
    const Pixel green{0, 255, 0, 255};
    const Pixel halfGreen{0, 128, 0, 255};
    EXPECT_THAT(PixelAt(-300, 400), LooksLike(green));
    EXPECT_THAT(PixelAt(-272, 400), LooksLike(halfGreen));
    EXPECT_THAT(PixelAt(-300, 428), LooksLike(halfGreen));
    EXPECT_THAT(PixelAt(-300, 372), LooksLike(green));
    EXPECT_THAT(PixelAt(0, -200), LooksLike(green));
    EXPECT_THAT(PixelAt(299, -200), LooksLike(halfGreen));
    EXPECT_THAT(PixelAt(0, 99), LooksLike(halfGreen));
    EXPECT_THAT(PixelAt(0, -499), LooksLike(green));
    EXPECT_THAT(PixelAt(301, -200), LooksLike(kBlack));

    // Where the pictures of another scene lay before, nothing of them shows through. The small first sheet is not
    // kept, so the tile is shown after a change of scene, on a sheet that the next change empties for the next one.
    canvas->Find("Small")->Get<Image>()->SetSprite(Sprite::Named("probe_tile"));
    canvas->Find("Large")->SetActive(false);
    Renderer::ReleasePictures();
    DrawFrame();
    Renderer::ReleasePictures();
    canvas->Find("Small")->Get<Image>()->SetSprite(Sprite::Named("probe_edged_8"));
    DrawFrame();
    EXPECT_THAT(PixelAt(-272, 400), LooksLike(halfGreen));
    EXPECT_THAT(PixelAt(-300, 428), LooksLike(halfGreen));
}

TEST_F(SpriteTest, MorePicturesThanTheDeviceKeepsAreAllShownRight) {
    // Small and large in turn: enough to fill three sheets, and to use up the room for large ones.
    constexpr int kCount = 90;
    const auto colorOf = [](int i) { return Pixel{static_cast<std::uint8_t>(i), 0, 0, 255}; };
    for (int i = 0; i < kCount; ++i)
        AddSquare(fmt::format("probe_{}", i), i % 2 == 0 ? 512 : 600, colorOf(i));
    const Ref<Node> canvas = BuildOnCanvas(R"(<node name="Changing" size="400" pos="0,400"><Image/></node>
        <node name="Tile"><Image sprite="probe_tile"/></node>)");
    for (int i = 0; i < kCount + 2; ++i) {
        canvas->Find("Changing")->Get<Image>()->SetSprite(Sprite::Named(fmt::format("probe_{}", i % kCount)));
        if (i == kCount + 1)
            Renderer::ReleasePictures();
        DrawFrame();
        ASSERT_EQ(PixelAt(0, 400), colorOf(i % kCount));
        ASSERT_EQ(PixelAt(-38, 23), kRed) << i;
    }
}

// The pictures that a frame is the first to show are read together, and all show in that frame: small and large, a
// baked one, the same picture twice, and a damaged one among them.
TEST_F(SpriteTest, ManyNewPicturesShowTogetherInTheFirstFrameThatWantsThem) {
    constexpr int kCount = 12;
    const auto colorOf = [](int i) { return Pixel{static_cast<std::uint8_t>(20 * i), 0, 255, 255}; };
    std::string nodes;
    for (int i = 0; i < kCount; ++i) {
        AddSquare(fmt::format("probe_{}", i), i == 3 ? 600 : 64, colorOf(i));
        nodes += fmt::format(R"(<node name="N{0}" size="40" pos="{1},{2}"><Image sprite="probe_{0}"/></node>)", i,
                             -300 + 50 * i, 200);
    }
    AddPacked("probe_damaged", "64\t64\t0\t0\t64\t64", IVec2(64), {"damaged", "", ""});
    nodes += R"(<node name="Damaged" size="40" pos="-100,-200"><Image sprite="probe_damaged"/></node>)";
    nodes += R"(<node name="Again" size="40" pos="0,-200"><Image sprite="probe_2"/></node>
        <node name="Baked" size="40" pos="100,-200"><Image sprite="probe_1"/></node>)";
    const Ref<Node> canvas = BuildOnCanvas(nodes);
    const std::shared_ptr<Material> material = Resources::Load<Material>("UI/Materials/ChangeHSV")->Copy();
    material->SetVector("_ChangeHSV", {120, 0, 0, 0});
    canvas->Find("Baked")->Get<Image>()->SetMaterial(material);

    DrawFrame();
    for (int i = 0; i < kCount; ++i)
        EXPECT_EQ(PixelAt(-300 + 50 * i, 200), colorOf(i)) << i;
    EXPECT_EQ(PixelAt(-100, -200), kBlack);
    EXPECT_EQ(PixelAt(0, -200), colorOf(2));
    EXPECT_NE(PixelAt(100, -200), colorOf(1));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Atlases/probe")));
    DrawFrame();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// Such a frame is composed twice, but the graphic failed only once in it.
TEST_F(SpriteTest, AGraphicThatFailsInAFrameThatReadsNewPicturesIsToldOfOnce) {
    struct Failing : Graphic {
        void Draw(Painter&) override { throw Failure("out of paint"); }
    };
    const Ref<Node> canvas = ShowTile();
    canvas->Find("Tile")->Add<Failing>();
    DrawFrame();
    EXPECT_EQ(PixelAt(-38, 23), kRed);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("out of paint")));
}

TEST_F(SpriteTest, APictureWiderThanTheFirstSheetShowsFromTheNext) {
    // Neither its full nor its half-size copy fits on the first sheet, which is smaller than the others.
    constexpr int kWidth = 2046;
    AddSprite("probe_strip", fmt::format("{}\t40\t0\t0\t{}\t40", kWidth, kWidth),
              {Bitmap({kWidth, 40}, kBlue), Bitmap({kWidth / 2, 20}, kBlue), Bitmap({kWidth / 4 + 1, 10}, kBlue)});
    BuildOnCanvas(R"(<node name="Tile"><Image sprite="probe_tile"/></node>
        <node name="Strip" size="2046,40" pos="0,300"><Image sprite="probe_strip"/></node>)");
    for (int frame = 0; frame < 2; ++frame) {
        DrawFrame();
        EXPECT_EQ(PixelAt(0, 300), kBlue);
        EXPECT_EQ(PixelAt(-38, 23), kRed) << "on frame " << frame;
    }
}

// A window of more pixels shows larger copies of the same pictures, which must still draw together.
class DenseScreenTest : public SpriteTest, public testing::WithParamInterface<int> {
protected:
    DenseScreenTest() : SpriteTest(IVec2(768, 1280) * GetParam()) {}
};

TEST_P(DenseScreenTest, AScreenFullOfPicturesDrawsInAsFewCallsAsOnASmallerWindow) {
    // Tiles in front of backs, each a bit over twice as large as it is shown at one pixel to a unit, so that a window
    // twice as dense takes the full copies: more than one sheet of 2048 x 2048 holds, and the largest of a shared size.
    constexpr IVec2 kGrid{4, 5};
    constexpr IVec2 kShown{160, 256};
    constexpr float kStored = 2.5f;
    std::string nodes = R"(<node name="Book" size="400"><Image sprite="probe_book"/></node>)";
    AddSquare("probe_book", 1000, kGreen);
    for (int i = 0; i < kGrid.x * kGrid.y; ++i) {
        const IVec2 back = IVec2(kStored * Vec2(kShown));
        AddSprite(fmt::format("probe_back_{}", i), fmt::format("{0}\t{1}\t0\t0\t{0}\t{1}", back.x, back.y),
                  {Bitmap(back, kRed), Bitmap(back / 2, kRed), Bitmap(back / 4, kRed)});
        AddSquare(fmt::format("probe_front_{}", i), 200, kBlue);
        const Vec2 centre = (Vec2(i % kGrid.x, i / kGrid.x) - Vec2(kGrid - 1) / 2.f) * Vec2(kShown);
        nodes += fmt::format(R"(<node name="Back" size="{0},{1}" pos="{2},{3}"><Image sprite="probe_back_{4}"/></node>
            <node name="Front" size="80" pos="{2},{3}"><Image sprite="probe_front_{4}"/></node>)",
                             kShown.x, kShown.y, centre.x, centre.y, i);
    }
    BuildOnCanvas(nodes);
    // As after a change of scene, past the splash's small first sheet.
    Renderer::ReleasePictures();
    DrawFrame();
    EXPECT_EQ(Renderer::DrawCallCount(), 2) << "the backdrop and the pictures";
    EXPECT_EQ(PixelAt(GetParam() * 80, 0), kBlue);
    EXPECT_EQ(PixelAt(GetParam() * 140, 0), kRed);
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPixelsToAUnit, DenseScreenTest, testing::Values(1, 2));

TEST_F(SpriteTest, OutlivesItsWindowAndShowsInTheNext) {
    ShowTile();
    DrawFrame();
    mWindow.reset();
    mEngine->RunFrame(kFrame, true);
    mWindow.emplace(WindowOptions{.size = IVec2(768, 1280), .isOffScreen = true});
    DrawFrame();
    EXPECT_EQ(PixelAt(-38, 23), kRed);
}

// A large picture is unpacked on several threads, band by band. Bands of three rows leave a short one at the end.
TEST_F(SpriteTest, APictureStoredInBandsComesOutWhole) {
    const Bitmap picture = Quarters(40);
    AddPacked("UI/Probe/probe_banded", "40\t40\t0\t0\t40\t40", picture.Size(),
              {Compressed(picture, 3), Compressed(Quarters(20), 3), Compressed(Quarters(10))});
    EXPECT_EQ(Resources::Load<Texture>("UI/Probe/probe_banded")->Pixels(), picture);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(SpriteTest, BandsThatDoNotMakeUpTheWholePictureAreDamaged) {
    const std::string whole = Compressed(Quarters(40), 4);
    const std::vector<std::size_t> frames = FramesOf(whole);
    ASSERT_EQ(frames.size(), 10U);
    const std::string lacking = whole.substr(0, frames[4]) + whole.substr(frames[5]);
    const std::string doubled = whole + whole.substr(frames[9]);
    const std::string cut = whole.substr(0, whole.size() - 1);
    for (const std::string& packed : {lacking, doubled, cut}) {
        mTable = "header\n";
        mPixels.clear();
        AddPacked("UI/Probe/probe_banded", "40\t40\t0\t0\t40\t40", {40, 40}, {packed, packed, packed});
        EXPECT_EQ(SpriteIndex::Current().Find("UI/Probe/probe_banded")->picture->Read(0), Bitmap(IVec2(40)));
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Atlases/probe")));
    }
}

TEST_F(SpriteTest, DamagedPictureIsLoggedOnceAndShowsNothing) {
    AddResource("Atlases/probe.pixels", mPixels.substr(0, 20));
    ShowTile();
    DrawFrame();
    DrawFrame();
    EXPECT_EQ(PixelAt(-38, 23), kBlack);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Atlases/probe")));
}

} // namespace

// A frame that draws the same quads as the one before sends no indices and finds every picture where it was; only
// what changes the list of quads sends them again.
TEST_F(SpriteTest, AFrameLikeTheOneBeforeSendsNoIndicesAndLooksUpNoPicture) {
    AddSquare("probe_red", 8, kRed);
    AddSquare("probe_blue", 8, kBlue);
    const Ref<Node> canvas = BuildOnCanvas(R"(<node name="Red" size="200"><Image sprite="probe_red"/></node>
        <node name="Blue" size="100"><Image sprite="probe_blue"/></node>
        <node name="Small" size="50" active="false"><Image sprite="probe_red"/></node>)");
    DrawFrame();
    ASSERT_GT(Renderer::SentIndexCount(), 0u);
    struct Change {
        const char* what;
        std::function<void()> make;
        bool sendsIndices;
    };
    const Change changes[] = {
        {"nothing", [] {}, false},
        {"a turn", [&] { canvas->Find("Red")->SetRotation(30); }, false},
        {"another image", [&] { canvas->Find("Small")->SetActive(true); }, true},
        {"nothing again", [] {}, false},
    };
    for (const Change& change : changes) {
        change.make();
        DrawFrame();
        EXPECT_EQ(Renderer::SentIndexCount() > 0, change.sendsIndices) << change.what;
        EXPECT_EQ(Renderer::PictureLookUpCount(), 0) << change.what;
    }
    EXPECT_EQ(PixelAt(0, 0), kRed);
    EXPECT_EQ(PixelAt(48, 0), kBlue);
    EXPECT_EQ(PixelAt(98, 0), kRed);
}
