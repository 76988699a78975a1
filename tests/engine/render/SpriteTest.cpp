#include "Pictures.h"
#include "engine/render/graphics/Image.h"
#include "engine/render/pictures/Png.h"
#include "engine/render/pictures/SpriteAtlas.h"
#include "support/PixelTest.h"

namespace {

class SpriteTest : public PixelTest {
protected:
    // A frame of 100 x 60 whose drawn part, 20 units square and two pixels to a unit, lies near its top left.
    SpriteTest() {
        Bitmap page({64, 64});
        page.Paste(Quarters(40), {8, 4});
        mPage = Png::Encode(page);
        AddResource("Atlases/probe.png", mPage);
        AddResource("Atlases/probe.sprites", "header\nUI/Probe/Deep/probe_tile\tAtlases/probe\t100\t60\t10\t5\t20\t20"
                                             "\t8\t4\t40\t40\t0\t0\t0\t0\t30\t10\t0\n");
    }

    Ref<Node> ShowTile() { return BuildOnCanvas(R"(<node name="Tile"><Image sprite="probe_tile"/></node>)"); }

    std::string mPage;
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

TEST_F(SpriteTest, PageIsSentWhenDrawnAndFreedWithItsLastUser) {
    const Ref<Node> canvas = ShowTile();
    const std::weak_ptr<Texture> page = Sprite::Named("probe_tile")->texture;
    RunFrames();
    EXPECT_FALSE(page.lock()->IsOnDevice());
    DrawFrame();
    Resources::ReleaseUnused();
    EXPECT_TRUE(page.lock()->IsOnDevice());

    canvas->Destroy();
    RunFrames();
    Resources::ReleaseUnused();
    EXPECT_TRUE(page.expired());
}

TEST_F(SpriteTest, OutlivesItsWindowAndShowsInTheNext) {
    ShowTile();
    DrawFrame();
    mWindow.reset();
    mEngine->RunFrame(kFrame, true);
    mWindow.emplace(WindowOptions{.size = IVec2(768, 1280), .isOffScreen = true});
    DrawFrame();
    EXPECT_EQ(PixelAt(-38, 23), kRed);
}

TEST_F(SpriteTest, DamagedPageIsLoggedOnceAndShowsNothing) {
    AddResource("Atlases/probe.png", mPage.substr(0, mPage.size() - 40));
    ShowTile();
    DrawFrame();
    DrawFrame();
    EXPECT_EQ(PixelAt(-38, 23), kBlack);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Atlases/probe")));
}

} // namespace
