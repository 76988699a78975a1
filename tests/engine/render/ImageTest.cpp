/*
 * Draws a single image and reads back pixels to check how it is fitted, sliced, filled and
 * filtered. Show replaces the previous canvas, sets sprite and size, and draws a frame, so pixels
 * can be read straight afterwards. Probe positions count from the centre of the picture with y
 * upwards. A test that changes something after Show has to draw again.
 */
#include "engine/render/graphics/Image.h"
#include "Pictures.h"
#include "support/PixelTest.h"

namespace {

class ImageTest : public PixelTest {
protected:
    Ref<Image> Show(std::shared_ptr<Sprite> sprite, Vec2 size, std::string_view attributes = {}) {
        // The previous image must go first, or it would still show behind the new one.
        if (mCanvas)
            mCanvas->DestroyNow();
        mCanvas = BuildOnCanvas(fmt::format(R"(<node name="It"><Image {}/></node>)", attributes));
        const Ref<Image> image = mCanvas->Find("It")->Get<Image>();
        image->SetSprite(std::move(sprite));
        image->GetNode().SetSize(size);
        DrawFrame();
        return image;
    }

    Ref<Node> mCanvas;
};

TEST_F(ImageTest, FitsOrCoversWithoutDistortion) {
    const auto sprite = Sprite::From(Framed(100, 10, kRed, kGreen));
    Show(sprite, {200, 100}, R"(aspect="fit")");
    // The square shrinks to 100 wide and ends at 50, with its red frame between 40 and 50.
    EXPECT_EQ(PixelAt(45, 0), kRed);
    EXPECT_EQ(PixelAt(55, 0), kBlack);
    Show(sprite, {200, 100}, R"(aspect="cover")");
    // Covering doubles the square to 200, so the frame is 20 thick and begins at 80.
    EXPECT_EQ(PixelAt(85, 0), kRed);
    // The frame at the top is cut off, so green reaches up to the edge at 50 and nothing is drawn
    // beyond it.
    EXPECT_EQ(PixelAt(0, 48), kGreen);
    EXPECT_EQ(PixelAt(0, 52), kBlack);
}

TEST_F(ImageTest, NineSliceBordersKeepTheirSizeUntilTheyDoNotFit) {
    const auto sprite = Sprite::From(Framed(60, 10, kRed, kGreen));
    sprite->borders = {20, 20, 20, 20};
    Show(sprite, {400, 200});
    // The frame stays 10 thick at any size: it begins at 190 across and at 90 up or down.
    EXPECT_THAT((std::array{PixelAt(191, 0), PixelAt(189, 0), PixelAt(0, -92), PixelAt(0, -89)}),
                testing::ElementsAre(kRed, kGreen, kRed, kGreen));
    Show(sprite, {400, 20});
    // Two borders of 20 do not fit into a height of 20, so all of them are halved, sideways too.
    // The frame is then 5 thick, from 195 across and from 5 upwards.
    EXPECT_THAT((std::array{PixelAt(197, 0), PixelAt(193, 0), PixelAt(0, 3), PixelAt(0, 7), PixelAt(0, 11)}),
                testing::ElementsAre(kRed, kGreen, kGreen, kRed, kBlack));
}

TEST_F(ImageTest, FillUncoversThePictureWithoutSqueezingIt) {
    // A radial fill starts at the top and runs clockwise unless told otherwise. An amount of 0.8
    // covers 288 degrees, which takes in the probes at 45, 135 and 225 degrees but not the upper
    // left one at 315.
    const std::pair<const char*, std::array<Pixel, 4>> cases[] = {
        {R"(fill="horizontal" amount="0.5")", {kRed, kBlack, kBlue, kBlack}},
        {R"(fill="horizontal" origin="right" amount="0.5")", {kBlack, kGreen, kBlack, kWhite}},
        {R"(fill="vertical" amount="0.5")", {kBlack, kBlack, kBlue, kWhite}},
        {R"(fill="vertical" origin="top" amount="0.5")", {kRed, kGreen, kBlack, kBlack}},
        {R"(fill="radial" amount="0")", {kBlack, kBlack, kBlack, kBlack}},
        {R"(fill="radial" amount="0.2")", {kBlack, kGreen, kBlack, kBlack}},
        {R"(fill="radial" amount="0.8")", {kBlack, kGreen, kBlue, kWhite}},
        {R"(fill="radial" origin="left" clockwise="false" amount="0.4")", {kBlack, kBlack, kBlue, kWhite}},
    };
    for (const auto& [attributes, expected] : cases) {
        Show(Sprite::From(Quarters(100)), {100, 100}, attributes);
        // The probes are upper left, upper right, lower left and lower right, which are red,
        // green, blue and white in the whole picture.
        EXPECT_EQ((std::array{PixelAt(-20, 20), PixelAt(20, 20), PixelAt(-20, -20), PixelAt(20, -20)}), expected)
            << attributes;
    }
}

TEST_F(ImageTest, TransparentEdgesShowNoDarkFringe) {
    const Ref<Image> image = Show(Sprite::From(Framed(64, 15, kNothing, kWhite)), {1, 1});
    // With white behind a white picture, any darker pixel must come from the colour of the
    // transparent edge bleeding in.
    mCanvas->Get<Image>()->SetColor(Color::White());
    image->GetNode().SetRotation(17);
    // One size enlarges the picture and the other shrinks it, as each filters the edge
    // differently.
    for (const float size : {500.0f, 13.0f}) {
        image->GetNode().SetSize(Vec2(size));
        EXPECT_GE(std::ranges::min(DrawFrame().Pixels(), {}, &Pixel::r).r, 254) << size;
    }
}

TEST_F(ImageTest, FineLinesDoNotShimmerWhenDrawnSmall) {
    Bitmap lines({200, 200}, kBlack);
    for (int x = 0; x < lines.Width(); x += 4)
        lines.Paste(Bitmap({1, 200}, kWhite), {x, 0});
    Show(Sprite::From(lines), {44, 44});
    // One column in four is white, so an even average is 255 / 4, about 64. Each drawn pixel spans
    // some 4.5 columns, and picking single ones would jump between black and white.
    for (int x = -15; x < 15; ++x)
        EXPECT_THAT(PixelAt(x, 0), LooksLike({64, 64, 64, 255}, 4)) << x;
}

TEST_F(ImageTest, ShowsAnUpdatedBlockOfItsTexture) {
    const Ref<Image> image = Show(Sprite::From(Quarters(100)), {100, 100});
    // Ten of the block's 20 columns lie beyond the right edge of the picture, and the rest must
    // still arrive. Rows count from the top, so it fills the upper right corner down to 30 above
    // the centre.
    image->GetSprite()->texture->Update(Bitmap({20, 20}, kBlue), {90, 0});
    DrawFrame();
    EXPECT_EQ(PixelAt(45, 45), kBlue);
    EXPECT_EQ(PixelAt(45, 25), kGreen);
}

} // namespace
