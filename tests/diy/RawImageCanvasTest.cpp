/*
 * Paints on small bitmaps without the studio and checks the results to the pixel. Show builds a
 * node with an image and adds a canvas to it; ShowForPainting also gives it a plain square brush,
 * so painted areas can be worked out by hand. Tests then call Paint or PaintDecoration and read
 * MakeResult, or draw a frame to see what is shown. Uv starts at the lower left while bitmap rows
 * count from the top, so v is turned over in the expected numbers.
 */
#include "diy/canvas/RawImageDecorateCanvas.h"
#include "diy/canvas/RawImageDecoration.h"
#include "diy/canvas/RawImagePaintCanvas.h"
#include "engine/render/Pictures.h"
#include "engine/render/device/Device.h"
#include "framework/FrameworkBehaviourTypes.h"
#include "support/PixelTest.h"

namespace {

using BrushType = RawImagePaintBrush::BrushType;

constexpr Color kRedPaint{1, 0, 0, 1};

std::shared_ptr<Texture> TextureOf(Bitmap bitmap) {
    return std::make_shared<Texture>(std::move(bitmap));
}

// The smallest rectangle, from the top left, around all pixels of that colour.
Rect AreaOf(const Bitmap& picture, Pixel color) {
    // Starts inside out, so the first matching pixel sets both corners. The upper bound is
    // exclusive, and with no match the area stays inside out.
    Rect area{Vec2(picture.Size()), Vec2(0)};
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.At(x, y) == color)
                area = {glm::min(area.min, Vec2(x, y)), glm::max(area.max, Vec2(x + 1, y + 1))};
    return area;
}

class RawImageCanvasTest : public PixelTest {
protected:
    // Runs ahead of the Add calls in Show, which need the behaviour types.
    RawImageCanvasTest() { GameFramework::RegisterFrameworkBehaviours(); }

    template <class Canvas>
    Ref<Canvas> Show(const char* material, Bitmap picture) {
        const Ref<Node> node = Node::Create("Dress", BuildOnCanvas(""));
        const Ref<RawImage> image = node->Add<RawImage>();
        image->SetMaterial(Resources::Load<Material>(material));
        image->SetTexture(TextureOf(std::move(picture)));
        // One unit to a pixel, so PixelAt offsets can be read as pixels from the bitmap's centre.
        image->SetNativeSize();
        const Ref<Canvas> canvas = node->Add<Canvas>();
        RunFrames();
        return canvas;
    }

    // With a square red brush of 32 pixels.
    Ref<RawImagePaintCanvas> ShowForPainting(Bitmap picture = Bitmap({256, 512}, kWhite)) {
        const auto canvas = Show<RawImagePaintCanvas>("Custom/PaintCanvas", std::move(picture));
        // The tip is 64 pixels wide and the scale 0.5, which gives the 32.
        canvas->brush = {TextureOf(Bitmap(IVec2(64), kWhite)), "Custom/Brush", 0.5f, kRedPaint};
        return canvas;
    }

    static Bitmap ResultOf(Ref<RawImageCanvas> canvas) { return canvas->MakeResult()->Pixels(); }
};

TEST_F(RawImageCanvasTest, DabsAndStrokesCoverJustWhatTheBrushPassesOnThePicture) {
    const auto canvas = ShowForPainting();
    const Bitmap blank = ResultOf(canvas);
    // Cleans the canvas after reading, so each case below starts from the bare picture.
    const auto takePainted = [&] {
        const Rect area = AreaOf(ResultOf(canvas), kRed);
        canvas->CleanPaint();
        return Vec4(area.min, area.max);
    };

    // The centre is at 0.25 * 256 = 64 across and (1 - 0.75) * 512 = 128 down. Half a brush, 16,
    // on each side gives 48 to 80 and 112 to 144.
    canvas->Paint({0.25f, 0.75f});
    EXPECT_EQ(takePainted(), Vec4(48, 112, 80, 144));
    // Centred on the top left corner, so only a quarter of the dab falls on the picture.
    canvas->Paint({0, 1});
    EXPECT_EQ(takePainted(), Vec4(0, 0, 16, 16));
    canvas->Paint({0.25f, 0.5f}, {0.75f, 0.5f});
    EXPECT_EQ(takePainted(), Vec4(48, 240, 208, 272));
    // The end lies far outside. The stroke starts at 128 - 16 = 112 and is cut at the right edge,
    // 256.
    canvas->Paint({0.5f, 0.5f}, {3, 0.5f});
    EXPECT_EQ(takePainted(), Vec4(112, 240, 256, 272));

    // A dab whose centre is off the picture paints nothing, even though half of it would reach
    // over the edge; nor does a stroke of no length.
    canvas->Paint({-0.001f, 0.5f});
    canvas->Paint({0.5f, 0.5f}, {0.5f, 0.5f});
    EXPECT_TRUE(ResultOf(canvas) == blank);
}

// Each draw into the layer is a drawing of its own for the device, so a stroke in one colour is one, which paints as
// its dabs would one by one.
TEST_F(RawImageCanvasTest, AStrokeInOneColourIsOneDrawCallThatPaintsAsItsDabsOneByOne) {
    const auto canvas = ShowForPainting();
    // Half transparent, so overlapping dabs build up and a difference in their number or spacing
    // shows in the pixels.
    canvas->brush.brushColor = {1, 0, 0, 0.5f};
    const Vec2 begin{0.25f, 0.6f};
    const Vec2 end{0.75f, 0.4f};
    // Throws away the count of earlier draws, so that the next reading covers the stroke alone.
    Device::Current()->TakeDrawCallCount();
    canvas->Paint(begin, end);
    EXPECT_EQ(Device::Current()->TakeDrawCallCount(), 1);
    const Bitmap stroke = ResultOf(canvas);

    canvas->CleanPaint();
    // The brush is 0.5 * 64 / 256 = 0.125 of the picture's width. Spacing and distance are both in
    // uv, though the picture is twice as high as wide.
    const float step = 0.5f * 64 / 256 / RawImagePaintBrush::kDabsPerWidth;
    // Rounded up, so dabs lie no farther apart than the step; the loop includes both ends and
    // paints steps + 1 of them.
    const int steps = static_cast<int>(std::ceil(glm::distance(begin, end) / step));
    for (int i = 0; i <= steps; ++i)
        canvas->Paint(begin + (end - begin) * (static_cast<float>(i) / steps));
    EXPECT_TRUE(ResultOf(canvas) == stroke);
}

TEST_F(RawImageCanvasTest, ACrayonChangesColourByThePixelsThatItHasTravelled) {
    const auto canvas = ShowForPainting();
    canvas->brush.brushType = BrushType::UseRangeColor;
    canvas->brush.SetRamp("1|255,0,0;0,0,255|1|256");
    canvas->lastPaintUV = {0.5f, 0.75f};
    // Runs straight down from row 128 to row 384, which is 256 pixels.
    canvas->Paint({0.5f, 0.75f}, {0.5f, 0.25f});

    const Bitmap result = ResultOf(canvas);
    // Later dabs cover earlier ones, so a row shows the last dab that reached it. Row 114 has only
    // the first dabs. Row 243 was last touched by a dab centred near row 259, 131 of 256 pixels
    // along, hence the even mix.
    EXPECT_THAT(result.At(128, 114), LooksLike(kRed));
    EXPECT_THAT(result.At(128, 243), LooksLike({128, 0, 128, 255}, 24));
    EXPECT_THAT(result.At(128, 384), LooksLike(kBlue));
}

TEST_F(RawImageCanvasTest, ThePaperLiesStillUnderTheBrush) {
    const auto canvas = ShowForPainting();
    canvas->brush.brushType = BrushType::UseTargetTexture;
    canvas->brush.brushColor = Color::White();
    canvas->brush.brushMat->SetTexture("_TargetTex", TextureOf(Quarters(512)));
    // The brush's width as a share of the picture: 32 pixels of 256.
    canvas->brush.brushMat->SetFloat("_BrushScale", 32.f / 256);

    // Wherever the dab's centre is, the quarters meet in the middle of the picture.
    for (const Vec2 uv : {Vec2(0.47f, 0.52f), Vec2(0.53f, 0.48f)}) {
        canvas->CleanPaint();
        // Both dabs reach over the middle, from opposite sides. A pattern that moved with the
        // brush would shift the quarters between the two rounds.
        canvas->Paint(uv);
        const Bitmap result = ResultOf(canvas);
        EXPECT_THAT(result.At(126, 254), LooksLike(kRed));
        EXPECT_THAT(result.At(129, 254), LooksLike(kGreen));
        EXPECT_THAT(result.At(126, 257), LooksLike(kBlue));
        EXPECT_THAT(result.At(129, 257), LooksLike(kWhite));
        EXPECT_THAT(result.At(60, 60), LooksLike(kWhite));
    }
}

TEST_F(RawImageCanvasTest, PaintStaysInsideTheDressAndIsShownUnderItsOutline) {
    constexpr Pixel kInk{80, 0, 80, 255};
    Bitmap dress = Framed(100, 20, kNothing, kInk);
    // Leaves a square of cloth from 30 to 70, with a ring of ink ten pixels wide around it and
    // nothing beyond.
    dress.Paste(Bitmap(IVec2(40), kWhite), IVec2(30));
    const auto canvas = ShowForPainting(dress);
    // 64 * 2 is 128 pixels, more than the whole picture, so the brush also passes over the ink and
    // the clear border.
    canvas->brush.brushScale = 2;
    canvas->Paint({0.5f, 0.5f});

    DrawFrame();
    EXPECT_THAT(PixelAt(0, 0), LooksLike(kRed));
    // 25 right of the centre is in the ring of ink. The ink darkens the red over it, channel by
    // channel: 80 of red stays, and the blue goes.
    EXPECT_THAT(PixelAt(25, 0), LooksLike({kInk.r, 0, 0, 255}));
    EXPECT_THAT(PixelAt(40, 0), LooksLike(kBlack));
    const Bitmap result = ResultOf(canvas);
    EXPECT_TRUE(std::ranges::equal(result.Pixels(), dress.Pixels(), {}, &Pixel::a, &Pixel::a));
}

TEST_F(RawImageCanvasTest, ThePrintingLiesOverThePaintThenTheStickersInOrderThenTheOutline) {
    const auto canvas = Show<RawImageDecorateCanvas>("Custom/DecorateCanvas", Framed(200, 10, kNothing, kWhite));
    Bitmap outline = Framed(200, 10, kNothing, kWhite);
    outline.Paste(Bitmap({4, 4}, kBlack), {98, 98});
    // Green fills the upper half only; the lower half stays clear so that the bare dress can show
    // there.
    Bitmap printing(IVec2(200));
    printing.Paste(Bitmap({200, 100}, kGreen), {0, 0});
    canvas->CanvasMaterial()->SetTexture("_TopTex", TextureOf(outline));
    canvas->CanvasMaterial()->SetTexture("_StampTex", TextureOf(printing));

    std::vector<Ref<RawImageDecoration>> stickers;
    for (const auto& [color, uv] : {std::pair(kRed, Vec2(0.5f, 0.5f)), std::pair(kBlue, Vec2(0.75f, 0.25f))}) {
        stickers.push_back(RawImageDecoration::Create(canvas->GetNode()));
        stickers.back()->Init("sticker_star", uv);
        // Plain squares replace the star, so that the edges of the stamps can be measured.
        stickers.back()->rawImage->SetTexture(TextureOf(Bitmap(IVec2(80), color)));
    }
    // 80 * 1.25 makes each stamp 100 pixels wide.
    canvas->brush.brushScale = 1.25f;
    canvas->PaintDecoration(stickers);

    const Bitmap result = ResultOf(canvas);
    // Red is centred on (100, 100) and starts at 50. Blue is centred on (150, 150) and starts at
    // 100, inside red, so it must lie on top. It would run to 200 but is cut at 190, where the
    // dress ends.
    EXPECT_EQ(AreaOf(result, kRed).min, Vec2(50));
    EXPECT_EQ(AreaOf(result, kBlue).min, Vec2(100));
    EXPECT_EQ(AreaOf(result, kBlue).max, Vec2(190));
    EXPECT_EQ(result.At(20, 20), kGreen);
    EXPECT_EQ(result.At(20, 180), kWhite);
    // Both stickers cover this pixel, and the outline still shows over them.
    EXPECT_EQ(result.At(100, 100), kBlack);
    EXPECT_EQ(result.At(5, 5).a, 0);
}

} // namespace
