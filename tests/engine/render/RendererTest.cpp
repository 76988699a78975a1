#include "engine/render/Renderer.h"
#include "Pictures.h"
#include "engine/core/Screen.h"
#include "engine/core/errors/Failure.h"
#include "engine/render/canvas/Camera.h"
#include "engine/render/canvas/DrawList.h"
#include "engine/render/device/BatchMerger.h"
#include "engine/render/device/Composer.h"
#include "engine/render/device/Device.h"
#include "engine/render/graphics/Image.h"
#include "engine/render/graphics/Painter.h"
#include "engine/render/materials/Material.h"
#include "engine/render/pictures/RenderTexture.h"
#include "support/PixelTest.h"

#include <GLES3/gl3.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace {

using RendererTest = PixelTest;

// Whether a triangle of the batch covers the point, within the batch's scissor, in pixels of the target; only those
// of the tint, if one is given.
bool Fills(const VertexStream& stream, const Batch& batch, Vec2 point, std::optional<Pixel> tint = std::nullopt) {
    const Rect& scissor = batch.clip.scissor;
    if (!(point.x > scissor.min.x && point.x < scissor.max.x && point.y > scissor.min.y && point.y < scissor.max.y))
        return false;
    const auto side = [](Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    for (std::uint32_t i = 0; i < batch.indexCount; i += 3) {
        const std::uint32_t* corner = &stream.Indices()[batch.firstIndex + i];
        const Vec2 a = stream.Vertices()[corner[0]].position;
        const Vec2 b = stream.Vertices()[corner[1]].position;
        const Vec2 c = stream.Vertices()[corner[2]].position;
        if (tint && stream.Vertices()[corner[0]].color != *tint)
            continue;
        const float ab = side(a, b, point), bc = side(b, c, point), ca = side(c, a, point);
        if ((ab > 0 && bc > 0 && ca > 0) || (ab < 0 && bc < 0 && ca < 0))
            return true;
    }
    return false;
}

struct Sketch : Graphic {
    explicit Sketch(std::function<void(Painter&)> paint) : paint(std::move(paint)) {}
    void Draw(Painter& painter) override { paint(painter); }

    std::function<void(Painter&)> paint;
};

TEST_F(RendererTest, GroupsFadeAllBelowThem) {
    BuildOnCanvas(R"(<node name="A"><CanvasGroup alpha="0.5"/>
        <node name="B" size="600"><CanvasGroup alpha="0.5"/><Image color="#FF0000"/></node></node>)");
    DrawFrame();
    EXPECT_THAT(PixelAt(0, 0), LooksLike({64, 0, 0, 255}));
}

TEST_F(RendererTest, AdditiveAndNormalQuadsShareADrawCallAndHiddenOnesCostNone) {
    const Ref<Node> canvas = BuildOnCanvas(R"(<node name="Light" size="10"/>
        <node name="Far" size="10" pos="400,0"><Image material="UI/Materials/gray"/></node>
        <node name="Clear" size="10"><Image alpha="0" material="UI/Materials/gray"/></node>)");
    canvas->Find("Light")->Add<Sketch>([](Painter& painter) {
        painter.FillRect({Vec2(-5), Vec2(5)}, {1, 0, 0});
        painter.SetAdditive(true);
        painter.FillRect({Vec2(-5), Vec2(5)}, {0, 1, 0, 0.5f});
    });
    DrawFrame();
    EXPECT_THAT(PixelAt(0, 0), LooksLike({255, 128, 0, 255}));
    EXPECT_EQ(Renderer::DrawCallCount(), 2);
}

// Graphics drawn one after another in the same colour share its tint only where nothing else changes it.
TEST_F(RendererTest, EachGraphicIsTintedByItsOwnAlphaAndLightAlsoInTheColourOfTheOneBefore) {
    const Ref<Node> canvas = BuildOnCanvas(R"(<node name="Plain" size="40" pos="-200,0"><Image color="#FF0000"/></node>
        <node name="Faded" size="40" pos="-100,0"><CanvasGroup alpha="0.5"/><Image color="#FF0000"/></node>
        <node name="Plain" size="40" pos="0,0"><Image color="#FF0000"/></node>
        <node name="Light" size="40" pos="100,0"/>
        <node name="Plain" size="40" pos="200,0"><Image color="#FF0000"/></node>
        <node name="Shaded" size="40" pos="0,200"/>
        <node name="Plain" size="40" pos="0,-200"><Image color="#FF0000"/></node>)");
    const Color halfRed{1, 0, 0, 0.5f};
    canvas->Find("Light")->Add<Sketch>([&](Painter& painter) {
        painter.FillRect({Vec2(-20), Vec2(20)}, halfRed);
        painter.SetAdditive(true);
        painter.FillRect({Vec2(-20), {20, 0}}, halfRed);
    });
    canvas->Find("Shaded")->Add<Sketch>([](Painter& painter) {
        painter.SetSoftAndShaded({0.5f, 0.5f, 0.5f});
        painter.FillRect({Vec2(-20), Vec2(20)}, {1, 0, 0});
    });
    DrawFrame();
    const Pixel half{128, 0, 0, 255};
    EXPECT_EQ(PixelAt(-200, 0), kRed);
    EXPECT_THAT(PixelAt(-100, 0), LooksLike(half));
    EXPECT_EQ(PixelAt(0, 0), kRed);
    EXPECT_THAT(PixelAt(100, 10), LooksLike(half));
    EXPECT_THAT(PixelAt(100, -10), LooksLike(kRed));
    EXPECT_EQ(PixelAt(200, 0), kRed);
    EXPECT_THAT(PixelAt(0, 200), LooksLike(half));
    EXPECT_EQ(PixelAt(0, -200), kRed);
}

TEST_F(RendererTest, WhatDoesNotOverlapIsDrawnTogetherAndTheRestKeepsItsOrder) {
    const Ref<Node> canvas = BuildOnCanvas("");
    const auto addSquare = [&](float x, float size, const Color& color) {
        const Ref<Node> node = Node::Create("Square", canvas);
        node->SetAnchoredPosition({x, 0});
        node->SetSize(Vec2(size));
        const Ref<Image> image = node->Add<Image>();
        image->SetColor(color);
        return image;
    };
    for (const float x : {-200.f, 0.f, 200.f}) {
        addSquare(x, 120, {1, 0, 0});
        addSquare(x, 80, {0, 1, 0})->SetMaterial(Resources::Load<Material>("UI/Materials/gray")->Copy());
        addSquare(x, 40, {0, 0, 1});
    }
    DrawFrame();
    EXPECT_EQ(Renderer::DrawCallCount(), 4) << "the backdrop and three layers";

    const Pixel grey = PixelAt(30, 0);
    canvas->Children()[7]->Get<Image>()->GetMaterial()->SetColor({0, 0, 0});
    DrawFrame();
    EXPECT_EQ(Renderer::DrawCallCount(), 6);
    for (const int x : {-200, 0, 200}) {
        EXPECT_EQ(PixelAt(x + 50, 0), kRed);
        EXPECT_EQ(PixelAt(x + 30, 0), x == 200 ? kBlack : grey);
        EXPECT_EQ(PixelAt(x, 0), kBlue);
    }
}

// A dialog's frame hides most of the scene, which a renderer without a graphics card would otherwise fill in vain.
TEST_F(RendererTest, WhatAnOpaquePanelHidesIsNotDrawn) {
    BuildOnCanvas(R"(<node name="Scene" size="200"><Image color="#00FF00" material="UI/Materials/gray"/></node>
        <node name="Panel" size="400"><Image color="#FF0000"/></node>)");
    DrawFrame();
    EXPECT_EQ(Renderer::DrawCallCount(), 1) << "the panel joins the backdrop";
    EXPECT_EQ(PixelAt(0, 0), kRed);
    EXPECT_EQ(PixelAt(250, 0), kBlack);
}

TEST_F(RendererTest, AShadeBeneathAnOpaquePanelIsDrawnAllAroundIt) {
    BuildOnCanvas(R"(<node name="Shade" stretch="both"><Image color="#FFFFFF" alpha=".5"/></node>
        <node name="Panel" size="400,200" pos="50,-100"><Image color="#FF0000"/></node>)");
    DrawFrame();
    EXPECT_EQ(PixelAt(50, -100), kRed);
    for (const IVec2 around : {IVec2(-160, -100), IVec2(260, -100), IVec2(50, 10), IVec2(50, -210), IVec2(-300, 500)})
        EXPECT_THAT(PixelAt(around.x, around.y), LooksLike({128, 128, 128, 255})) << around.x << "," << around.y;
}

// Cut in its own triangles, the shade's four pieces take one draw call, and fill each pixel as the whole shade would:
// none twice along the seams, and none left out or added where its edges or the panel's lie between pixels.
TEST_F(RendererTest, AShadeCutAroundAnOpaquePanelTakesOneDrawCallAndFillsWhatItWouldWhole) {
    constexpr Rect kShade{{-239.85f, -370.8f}, {260.75f, 329.4f}};
    constexpr Rect kPanel{{-119.6f, -89.75f}, {180.8f, 170.45f}};
    const auto node = [](std::string_view name, const Rect& rect, std::string_view image) {
        return fmt::format(R"(<node name="{}" size="{},{}" pos="{},{}"><Image {}/></node>)", name, rect.Width(),
                           rect.Height(), rect.Centre().x, rect.Centre().y, image);
    };
    BuildOnCanvas(node("Shade", kShade, R"(color="#80C0FF" alpha=".4")") + node("Panel", kPanel, R"(color="#FF0000")"));
    DrawFrame();

    const Pixel shade = PixelAt(-200, 300);
    ASSERT_NE(shade, kBlack);
    int wrong = 0;
    for (int y = -400; y < 360; ++y) {
        for (int x = -280; x < 300; ++x) {
            const Vec2 centre = Vec2(x, y) + 0.5f;
            const auto isIn = [&](const Rect& rect) {
                return rect.min.x < centre.x && centre.x < rect.max.x && rect.min.y < centre.y && centre.y < rect.max.y;
            };
            const Pixel expected = isIn(kPanel) ? kRed : isIn(kShade) ? shade : kBlack;
            if (PixelAt(x, y) != expected && ++wrong <= 5)
                ADD_FAILURE() << "at " << x << "," << y;
        }
    }
    EXPECT_EQ(wrong, 0);

    DrawList list;
    list.Gather();
    VertexStream stream;
    Composer().Compose(list, Rect::At(Screen::Corner(), Screen::Size()), stream);
    // The shade's is the only tint that lets anything through.
    const auto vertex = std::ranges::find_if(stream.Vertices(), [](const StreamVertex& v) { return v.color.a < 255; });
    ASSERT_NE(vertex, stream.Vertices().end());
    const Pixel tint = vertex->color;
    int shades = 0;
    const Vec2 centre = Vec2(Screen::WindowSize()) / 2.0f;
    for (const Batch& batch : stream.Batches()) {
        for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
            if (stream.Vertices()[stream.Indices()[i]].color == tint) {
                ++shades;
                break;
            }
        }
        for (const Vec2 inside : {Vec2(0), Vec2(-140, -120), Vec2(140, 120)})
            EXPECT_FALSE(Fills(stream, batch, centre + kPanel.Centre() + inside, tint))
                << "the shade is filled beneath the panel";
    }
    EXPECT_EQ(shades, 1) << "the shade's pieces are drawn apart";
}

// Around a dialog's frame, a figure poking out to the left is drawn twice, and between the two a picture of another
// kind pokes out below. The left and the lower pieces share the cells of the merger's grid at the frame's corner, but
// not a pixel, since their scissors do not meet: the figure takes one draw call. Where the other picture is drawn
// whole, across both, or changes a mask, the figure's second drawing must stay above it.
TEST(BatchMergerTest, OnlyWhatScissorsLetMeetKeepsPiecesApart) {
    constexpr Rect kViewport{Vec2(0), {768, 1280}};
    constexpr Rect kLeft{{0, 100}, {100, 1000}};
    constexpr Rect kBelow{{0, 0}, {768, 100}};
    Texture figure(Bitmap({1, 1}));
    Texture other(Bitmap({1, 1}));
    const auto addQuad = [](VertexStream& stream, Texture& texture, const Rect& area) {
        stream.BatchFor(&texture, nullptr, false);
        const std::uint32_t first = stream.VertexCount();
        StreamVertex* vertex = stream.AddVertices(4);
        vertex[0].position = area.min;
        vertex[1].position = {area.max.x, area.min.y};
        vertex[2].position = area.max;
        vertex[3].position = {area.min.x, area.max.y};
        std::ranges::copy(
            std::initializer_list<std::uint32_t>{first, first + 1, first + 2, first, first + 2, first + 3},
            stream.AddIndices(6));
    };
    struct Case {
        Clip otherClip;
        std::size_t batches;
    };
    // One merger for all, as a renderer keeps one from frame to frame.
    BatchMerger merger;
    for (const auto& [otherClip, batches] :
         {Case{{kBelow}, 2}, Case{{kViewport}, 3}, Case{{kBelow, 0, Clip::Action::EnterMask}, 3}, Case{{kBelow}, 2}}) {
        VertexStream stream;
        stream.Begin(kViewport);
        stream.SetClip({kLeft});
        addQuad(stream, figure, {{10, 100}, {90, 104}});
        stream.SetClip(otherClip);
        addQuad(stream, other, {{10, 96}, {90, 104}});
        stream.SetClip({kLeft});
        addQuad(stream, figure, {{10, 100}, {90, 104}});
        merger.Merge(stream);
        const std::string name = fmt::format("{} {}", otherClip.scissor.max.y, static_cast<int>(otherClip.action));
        ASSERT_EQ(stream.Batches().size(), batches) << name;
        EXPECT_EQ(stream.Batches().front().texture, &figure) << name;
        EXPECT_EQ(stream.Batches().back().texture, batches == 2 ? &other : &figure) << name;
    }

    // Past eight scissors in a frame, the rest share a grid, and still keep the other picture between the two.
    VertexStream stream;
    stream.Begin(kViewport);
    for (int i = 0; i < 8; ++i) {
        const Rect strip{{0, 1000 + 10.0f * i}, {768, 1010 + 10.0f * i}};
        stream.SetClip({strip});
        addQuad(stream, other, strip);
    }
    stream.SetClip({kLeft});
    addQuad(stream, figure, {{10, 100}, {90, 104}});
    stream.SetClip({{{0, 50}, {768, 150}}});
    addQuad(stream, other, {{10, 96}, {90, 104}});
    stream.SetClip({kLeft});
    addQuad(stream, figure, {{10, 100}, {90, 104}});
    merger.Merge(stream);
    ASSERT_EQ(stream.Batches().size(), 8 + 3);
    EXPECT_EQ(stream.Batches().back().texture, &figure) << "the figure's second drawing comes last";

    // What a frame drew, the next does not find, in two places, nor in a viewport turned on its side, whose grid has
    // as many cells in rows of another length: there the figure joins its first drawing.
    std::array<Texture, 5> stacked{Texture(Bitmap({1, 1})), Texture(Bitmap({1, 1})), Texture(Bitmap({1, 1})),
                                   Texture(Bitmap({1, 1})), Texture(Bitmap({1, 1}))};
    constexpr std::array<Rect, 2> kStacks{Rect{{300, 300}, {400, 400}}, Rect{{600, 1100}, {700, 1200}}};
    const auto stack = [&](const Rect& viewport) {
        stream.Begin(viewport);
        for (const Rect& place : kStacks)
            for (Texture& texture : stacked)
                addQuad(stream, texture, place);
        merger.Merge(stream);
    };
    const auto figureJoinsItsFirstDrawing = [&](const Rect& viewport, std::span<const Rect> places) {
        stream.Begin(viewport);
        addQuad(stream, figure, {{10, 600}, {50, 640}});
        addQuad(stream, other, {{10, 10}, {50, 50}});
        for (const Rect& place : places)
            addQuad(stream, figure, place);
        merger.Merge(stream);
        return stream.Batches().size() == 2;
    };
    stack(kViewport);
    EXPECT_TRUE(figureJoinsItsFirstDrawing(kViewport, kStacks));
    stack(kViewport);
    // In rows of 81 cells, where the lower stack's first cell lay in rows of 49.
    constexpr Rect kTurned{Vec2(0), {1280, 768}};
    const Rect wherePlacesMeet{{144, 176}, {200, 190}};
    EXPECT_TRUE(figureJoinsItsFirstDrawing(kTurned, std::span(&wherePlacesMeet, 1)));
}

// A shade is filled in its colour alone: a renderer without a graphics card would read a white picture for every pixel.
TEST_F(RendererTest, APlainColourIsFilledWithoutReadingAPicture) {
    BuildOnCanvas(R"(<node name="Panel" size="200"><Image color="#FF0000"/></node>
        <node name="Shade" stretch="both"><Image color="#FFFFFF" alpha=".5"/></node>)");
    DrawFrame();
    EXPECT_THAT(PixelAt(0, 0), LooksLike({255, 128, 128, 255}));
    EXPECT_THAT(PixelAt(200, 0), LooksLike({128, 128, 128, 255}));
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    ASSERT_NE(program, 0);
    EXPECT_EQ(glGetUniformLocation(program, "_MainTex"), -1) << "the shade, drawn last, samples a picture";
}

// A card with round corners is opaque only within them, so it is blended all over and may be cut like a shade.
TEST_F(RendererTest, APictureOpaqueInPartBeneathAnOpaquePanelIsDrawnOnlyAroundIt) {
    auto card = std::make_shared<Sprite>();
    card->texture = std::make_shared<Texture>(Framed(64, 8, kNothing, kWhite));
    card->size = Vec2(64);
    card->drawn = {Vec2(0), Vec2(64)};
    card->uv = Texture::kWhole;
    card->opaque = {Vec2(8), Vec2(56)};
    const Ref<Node> canvas = BuildOnCanvas(R"(<node name="Card" size="640"/>
        <node name="Panel" size="400"><Image color="#FF0000"/></node>)");
    canvas->Find("Card")->Add<Image>()->SetSprite(card);
    DrawFrame();
    EXPECT_EQ(PixelAt(0, 0), kRed);
    EXPECT_EQ(PixelAt(220, 0), kWhite);
    EXPECT_EQ(PixelAt(0, 300), kBlack);

    DrawList list;
    list.Gather();
    VertexStream stream;
    Composer().Compose(list, Rect::At(Screen::Corner(), Screen::Size()), stream);
    const Vec2 centre = Vec2(Screen::WindowSize()) / 2.0f;
    for (const Batch& batch : stream.Batches()) {
        if (!batch.isOpaque) {
            EXPECT_FALSE(batch.clip.scissor.Contains(centre)) << "the card is filled beneath the panel";
        }
    }
}

// A dialog's frame stands over the figures of a scene, each small, drawn from a picture and poking out a little
// beneath it.
TEST_F(RendererTest, SmallGraphicsMostlyBeneathAnOpaquePanelAreDrawnOnlyAroundItAndTogether) {
    std::string nodes;
    for (int x = -250; x <= 250; x += 100)
        nodes +=
            fmt::format(R"(<node name="Figure" size="60" pos="{},-180"><Image color="#FFFFFF" alpha=".5"/></node>)", x);
    const Ref<Node> canvas =
        BuildOnCanvas(nodes + R"(<node name="Panel" size="600,400"><Image color="#FF0000"/></node>)");
    const std::shared_ptr<Sprite> figure = Sprite::From(Bitmap(IVec2(8), kWhite));
    for (const auto& child : canvas->Children())
        if (child->Name() == "Figure")
            child->Get<Image>()->SetSprite(figure);
    DrawFrame();
    for (int x = -250; x <= 250; x += 100) {
        EXPECT_THAT(PixelAt(x, -205), LooksLike({128, 128, 128, 255})) << x;
        EXPECT_EQ(PixelAt(x, -180), kRed) << x;
    }

    DrawList list;
    list.Gather();
    VertexStream stream;
    Composer().Compose(list, Rect::At(Screen::Corner(), Screen::Size()), stream);
    int blended = 0;
    const Vec2 centre = Vec2(Screen::WindowSize()) / 2.0f;
    for (const Batch& batch : stream.Batches()) {
        if (batch.isOpaque)
            continue;
        ++blended;
        for (const Vec2 inside : {Vec2(0), Vec2(-250, -150), Vec2(250, -150), Vec2(-250, 150), Vec2(250, 150)})
            EXPECT_FALSE(Fills(stream, batch, centre + inside))
                << "the figures are filled beneath the panel at " << inside.x << "," << inside.y;
    }
    EXPECT_EQ(blended, 1) << "the figures' pieces below the panel are drawn apart";
}

// A scene's painted backdrop lies under a dialog's frame: the renderer fills a picture about as slowly opaque as
// blended, so what the frame hides is left out, and what is around it comes out as when it is drawn whole.
TEST_F(RendererTest, AnOpaquePictureBeneathAnOpaquePanelIsDrawnOnlyAroundIt) {
    const Ref<Node> canvas = BuildOnCanvas(R"(<node name="Backdrop" stretch="both"><Image/></node>
        <node name="Panel" size="400,300" pos="50,-100"><Image color="#FF0000"/></node>)");
    const std::shared_ptr<Sprite> backdrop = Sprite::From(Quarters(64));
    backdrop->isOpaque = true;
    backdrop->opaque = {Vec2(0), backdrop->size};
    canvas->Find("Backdrop")->Get<Image>()->SetSprite(backdrop);
    DrawFrame();
    EXPECT_EQ(PixelAt(50, -100), kRed);
    const std::pair<IVec2, Pixel> around[] = {{{-300, 500}, kRed},   {{-154, 40}, kRed},    {{300, 500}, kGreen},
                                              {{254, 40}, kGreen},   {{100, 54}, kGreen},   {{-300, -500}, kBlue},
                                              {{-154, -100}, kBlue}, {{-100, -254}, kBlue}, {{300, -500}, kWhite},
                                              {{100, -254}, kWhite}};
    for (const auto& [at, pixel] : around)
        EXPECT_EQ(PixelAt(at.x, at.y), pixel) << at.x << "," << at.y;

    DrawList list;
    list.Gather();
    VertexStream stream;
    Composer().Compose(list, Rect::At(Screen::Corner(), Screen::Size()), stream);
    const Vec2 panel = Vec2(Screen::WindowSize()) / 2.0f + Vec2(50, -100);
    const auto isOverPanel = [&](const Batch& batch) {
        const Rect& scissor = batch.clip.scissor;
        return panel.x > scissor.min.x && panel.x < scissor.max.x && panel.y > scissor.min.y && panel.y < scissor.max.y;
    };
    ASSERT_FALSE(stream.Batches().empty());
    for (const Batch& batch : stream.Batches())
        EXPECT_FALSE(batch.texture && isOverPanel(batch)) << "the backdrop is filled beneath the panel";
}

// Without a graphics card a long batch is drawn in pieces, which must hold whole triangles and keep their order.
TEST_F(RendererTest, EveryTriangleOfALongBatchIsDrawnInItsOrder) {
    constexpr int kColumns = 60;
    constexpr int kRows = 100;
    constexpr float kSide = 12;
    constexpr std::uint16_t kTriangle[] = {0, 1, 2};
    const auto cornerOf = [](int column, int row) { return Vec2(column - kColumns / 2, row - kRows / 2) * kSide; };
    BuildOnCanvas(R"(<node name="Cells" size="720,1200"/>)")->Find("Cells")->Add<Sketch>([&](Painter& painter) {
        for (int column = 0; column < kColumns; ++column) {
            for (int row = 0; row < kRows; ++row) {
                // A square's six indices and then a triangle's three, so that the batch is no whole number of quads.
                const Vec2 corner = cornerOf(column, row);
                painter.FillRect({corner, corner + kSide}, {1, 0, 0});
                const PaintVertex lowerLeft[] = {{corner, Vec2(0), {0, 1, 0}},
                                                 {corner + Vec2(kSide, 0), Vec2(0), {0, 1, 0}},
                                                 {corner + Vec2(0, kSide), Vec2(0), {0, 1, 0}}};
                painter.DrawTriangles(nullptr, lowerLeft, kTriangle);
            }
        }
    });
    DrawFrame();
    EXPECT_EQ(Renderer::DrawCallCount(), 2) << "the backdrop and the cells";
    int wrong = 0;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            const IVec2 corner = cornerOf(column, row);
            wrong += PixelAt(corner.x + 3, corner.y + 3) != kGreen;
            wrong += PixelAt(corner.x + 9, corner.y + 9) != kRed;
        }
    }
    EXPECT_EQ(wrong, 0);
}

// The pieces of indices between the flushes of a renderer without a graphics card. A hand-over counts as one of them,
// and the indices are counted afresh after it; one with nothing new since the last flush is none. Without such
// flushes each batch is one piece.
TEST_F(RendererTest, IndicesAreCutWhereTheDeviceIsFlushed) {
    using Pieces = std::vector<std::uint32_t>;
    constexpr std::uint32_t kBetween = Device::kIndicesBetweenFlushes;
    const auto piecesOf = [](bool flushesEarly, std::uint32_t before, std::uint32_t after) {
        Device::IndexCutter cutter(flushesEarly);
        Pieces pieces;
        const auto note = [&](std::uint32_t, std::uint32_t count) { pieces.push_back(count); };
        cutter.Draw(0, before, note);
        cutter.HandOver();
        cutter.Draw(before, after, note);
        return pieces;
    };
    EXPECT_EQ(piecesOf(true, kBetween / 2, kBetween), (Pieces{kBetween / 2, kBetween}));
    EXPECT_EQ(piecesOf(true, kBetween / 2, 5 * kBetween),
              (Pieces{kBetween / 2, kBetween, kBetween, kBetween, 2 * kBetween}));
    EXPECT_EQ(piecesOf(true, kBetween, 4 * kBetween), (Pieces{kBetween, kBetween, kBetween, kBetween, kBetween}));
    EXPECT_EQ(piecesOf(false, kBetween / 2, 2 * kBetween), (Pieces{kBetween / 2, 2 * kBetween}));
}

// The software renderer is handed a frame of many draw calls after its fourth, so that it fills them while the rest
// is set up; a frame of fewer, and a drawing into a texture, are handed over only when done.
TEST_F(RendererTest, AFrameOfManyDrawCallsIsHandedOverOnceEarlyOn) {
    Texture picture(Bitmap({2, 2}, Pixel::From(Color::White())));
    RenderTexture texture({64, 64});
    const auto flushesDrawing = [&](std::size_t batchCount, RenderTexture* target) {
        VertexStream stream;
        stream.Begin({Vec2(0), Vec2(64)});
        Painter painter(stream, {}, 1, nullptr);
        // A plain colour and a picture by turns, one over the other, are a batch each.
        for (std::size_t i = 0; i < batchCount; ++i)
            painter.DrawQuad(i % 2 ? &picture : nullptr, {Vec2(0), Vec2(64)}, Texture::kWhole, Color::White());
        EXPECT_EQ(stream.Batches().size(), batchCount);
        Device::TakeFlushCount();
        Device::Current()->Draw(target, stream);
        return Device::TakeFlushCount();
    };
    const std::size_t least = Device::kLeastBatchesToHandOverEarly;
    EXPECT_EQ(flushesDrawing(least, nullptr), 1);
    EXPECT_EQ(flushesDrawing(least - 1, nullptr), 0);
    EXPECT_EQ(flushesDrawing(least, &texture), 0);
}

TEST_F(RendererTest, AFrameShowsOnceTheNextIsComposedOrSoonerWhenAsked) {
    std::vector<Pixel> shown; // the window's middle each time it is shown
    Renderer::SetPresenter([&] {
        const Bitmap window = Renderer::ReadWindow();
        shown.push_back(window.At(window.Width() / 2, window.Height() / 2));
    });
    Image& dot =
        *BuildOnCanvas(R"(<node name="Dot" size="10"><Image color="#FF0000"/></node>)")->Find("Dot")->Get<Image>();
    DrawFrame();
    EXPECT_THAT(shown, testing::IsEmpty());
    dot.SetColor({0, 1, 0});
    DrawFrame();
    EXPECT_THAT(shown, testing::ElementsAre(kRed)) << "the red frame, before the green one was drawn over it";
    EXPECT_EQ(PixelAt(0, 0), kGreen);
    Renderer::ShowFrame();
    Renderer::ShowFrame();
    mEngine->RunFrame(kFrame, /*shouldDraw=*/false);
    Renderer::ShowFrame();
    EXPECT_THAT(shown, testing::ElementsAre(kRed, kGreen));
    Renderer::SetPresenter({});
}

TEST_F(RendererTest, AFailingGraphicLeavesTheRestDrawn) {
    const Ref<Node> canvas =
        BuildOnCanvas(R"(<node name="Bad" size="10"/><node name="Good" size="10"><Image/></node>)");
    canvas->Find("Bad")->Add<Sketch>([](Painter&) { throw Failure("out of paint"); });
    DrawFrame();
    EXPECT_EQ(PixelAt(0, 0), kWhite);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("out of paint")));
}

TEST_F(RendererTest, RectMasksCutTogetherAlsoWhenTurned) {
    BuildOnCanvas(R"(<node name="Outer" size="400,100"><RectMask/>
        <node name="Diamond" size="200" rotation="45"><RectMask/><node name="Fill" size="900"><Image/></node></node>
        <node name="Free" size="20" pos="0,300"><Image maskable="false"/></node></node>)");
    DrawFrame();
    EXPECT_THAT((std::array{PixelAt(130, 0), PixelAt(130, 30), PixelAt(0, 49), PixelAt(0, 50), PixelAt(0, 300)}),
                testing::ElementsAre(kWhite, kBlack, kWhite, kBlack, kWhite));
}

TEST_F(RendererTest, ShapeMasksNestAndLeaveNothingBehindForTheNext) {
    const Ref<Node> canvas = BuildOnCanvas(R"(
        <node name="Ring" size="200"><Image/><Mask showGraphic="false"/>
          <node name="Under" size="900"><Image color="#0000FF"/></node>
          <node name="Bar" size="40,900" rotation="90"><Image alpha="0"/><Mask/>
            <node name="Red" size="900"><Image color="#FF0000"/></node></node>
          <node name="After" size="20,900"><Image color="#00FF00"/></node></node>
        <node name="Other" size="20" pos="-75,75"><Image/><Mask/>
          <node name="White" size="900"><Image/></node></node>)");
    canvas->Find("Ring")->Get<Image>()->SetSprite(Sprite::From(Framed(200, 50, kWhite, kNothing)));
    for (int frame = 0; frame < 2; ++frame) {
        DrawFrame();
        EXPECT_THAT((std::array{PixelAt(30, 0), PixelAt(150, 0), PixelAt(75, 0), PixelAt(75, 75), PixelAt(0, 75),
                                PixelAt(-75, 75), PixelAt(-75, 55)}),
                    testing::ElementsAre(kBlack, kBlack, kRed, kBlue, kGreen, kWhite, kBlue));
    }
}

TEST_F(RendererTest, ACameraDrawsOnlyItsOwnCanvasesIntoATexture) {
    BuildOnCanvas("");
    const Ref<Node> stage = Build(R"(<node name="Stage"><node name="Eye" pos="50,0"><Camera/></node>
        <node name="Own"><Canvas camera="Eye"/><CanvasScaler/>
          <node name="Hole" size="400" pos="0,320"><Image/><Mask showGraphic="false"/>
            <node name="Veil" size="2000"><Image color="#FF0000" alpha="0.5"/></node></node></node></node>)");
    RenderTexture photo({128, 128});
    stage->Find("Eye")->Get<Camera>()->RenderInto(photo);
    const Bitmap& pixels = photo.Pixels();
    EXPECT_THAT(pixels.At(82, 32), LooksLike({255, 0, 0, 128}));
    EXPECT_EQ(pixels.At(86, 32), kNothing);
    EXPECT_EQ(pixels.At(64, 96), kNothing);
}

// Glyph pages keep only coverage. Read back or drawn, and filtered as it is stretched, it must look as the same white
// kept in colour does: sent into part of a texture made clear, as a glyph page is, or as all of a new one. The block
// is five pixels wide, so that its rows are not a multiple of four bytes long.
TEST_F(RendererTest, CoverageLooksAsWhiteKeptInColourDoes) {
    Bitmap white({5, 3});
    for (int y = 0; y < white.Height(); ++y)
        for (int x = 0; x < white.Width(); ++x)
            white.At(x, y) = {255, 255, 255, static_cast<std::uint8_t>(std::min(255, 10 + x * 60 + y * 5))};
    const auto lookOf = [&](Texture::Keeps keeps, IVec2 size, IVec2 place) {
        RenderTexture kept(size, keeps);
        if (size != white.Size())
            Device::Current()->SendClear(kept);
        Device::Current()->Send(white, kept, place);
        RenderTexture stretched({32, 32});
        stretched.Fill(&kept);
        return std::pair(Bitmap(kept.Pixels()), Bitmap(stretched.Pixels()));
    };
    for (const auto& [size, place] : {std::pair(IVec2(7, 5), IVec2(2, 1)), std::pair(white.Size(), IVec2(0))}) {
        const auto [inColour, colourStretched] = lookOf(Texture::Keeps::Colour, size, place);
        const auto [inCoverage, coverageStretched] = lookOf(Texture::Keeps::Coverage, size, place);
        EXPECT_EQ(inColour.Cropped(place, white.Size()), white);
        if (size != white.Size()) {
            EXPECT_EQ(inColour.At(size.x - 1, size.y - 1), Pixel{});
        }
        EXPECT_EQ(inCoverage, inColour);
        EXPECT_EQ(coverageStretched, colourStretched);
    }
}

// A glyph page is made clear by what is sent to it. Made clear again, a texture keeps nothing of what it held. It is
// seven pixels wide, so that rows of coverage are not a multiple of four bytes long.
TEST_F(RendererTest, ATextureSentClearHoldsNothing) {
    for (const Texture::Keeps keeps : {Texture::Keeps::Colour, Texture::Keeps::Coverage}) {
        RenderTexture texture({7, 3}, keeps);
        Device::Current()->Send(Bitmap(texture.Size(), Pixel::From(Color::White())), texture, {0, 0});
        Device::Current()->SendClear(texture);
        EXPECT_EQ(texture.Pixels(), Bitmap(texture.Size()))
            << (keeps == Texture::Keeps::Colour ? "colour" : "coverage");
    }
}

long ResidentBytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// Freed memory stays with the game while a scene runs, so that frames need not fault it in again; a change of scene
// gives it back.
TEST_F(RendererTest, WhatAFinishedSceneFreedIsGivenBack) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer holds freed memory back itself, to catch late uses of it";
#endif
    constexpr int kBlocks = 64;
    constexpr std::size_t kBlockBytes = 1 << 20;
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < kBlocks; ++i)
        std::memset(blocks.emplace_back(new char[kBlockBytes]).get(), 1, kBlockBytes);
    blocks.clear();
    const long kept = ResidentBytes();
    Renderer::ReleasePictures();
    EXPECT_GT(kept - ResidentBytes(), long(kBlocks * kBlockBytes * 3 / 4));
}

// Whether a mapping of this process asks for large pages, which the system marks "hg" among its flags.
bool AsksForLargePages() {
    std::ifstream maps("/proc/self/smaps");
    for (std::string line; std::getline(maps, line);)
        if (line.starts_with("VmFlags:") && (line + " ").find(" hg ") != std::string::npos)
            return true;
    return false;
}

// The start's memory faults in by the large page. It is watched in a process of its own, as handing memory back after
// a scene gives back the top of the heap, where those pages are.
TEST(RendererMemoryTest, TheHeapAsksForLargePagesAtTheStart) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer's allocator does not grow the heap";
#endif
    std::string modes;
    std::getline(std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled"), modes);
    if (modes.empty() || modes.find("[never]") != std::string::npos)
        GTEST_SKIP() << "This system gives no large pages";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Renderer::KeepFreedMemory();
            std::_Exit(AsksForLargePages() ? EXIT_SUCCESS : EXIT_FAILURE);
        },
        testing::ExitedWithCode(EXIT_SUCCESS), "");
}

struct WideWindowTest : PixelTest {
    WideWindowTest() : PixelTest({800, 400}) {}
};

TEST_F(WideWindowTest, ShowsTheGameBetweenBars) {
    BuildOnCanvas(R"(<node name="Huge" size="9000"><Image/></node>)");
    DrawFrame();
    const auto bar = LooksLike(Pixel::From(Renderer::kBarColor));
    EXPECT_THAT((std::array{PixelAt(-151, 0), PixelAt(-150, 0), PixelAt(149, 0), PixelAt(150, 0)}),
                testing::ElementsAre(bar, kWhite, kWhite, bar));
}

// What a bar shows of a backdrop: the same hue, clearly darker, but not black.
MATCHER_P(IsDimmed, bright, "") {
    const auto dimmed = [](int channel, int of) {
        return of == 0 ? channel <= 2 : channel > of / 4 && channel < of * 4 / 5;
    };
    return dimmed(arg.r, bright.r) && dimmed(arg.g, bright.g) && dimmed(arg.b, bright.b);
}

// The game is 300 pixels wide, between bars of 250, and 480 canvas units are 150 pixels.
TEST_F(WideWindowTest, BarsMirrorTheBackdropAboutTheGamesEdgesButNothingThatCanBeTouched) {
    BuildOnCanvas(R"(<node name="Backdrop" stretch="both"><BarBackdrop/>
        <node name="West" pos="-240,0" size="480,1280"><Image color="#FF0000" raycast="false"/></node>
        <node name="East" pos="240,0" size="480,1280"><Image color="#00FF00" raycast="false"/></node>
        <node name="Button" pos="-400,0" size="160,1280"><Image color="#0000FF"/></node></node>)");
    DrawFrame();
    const Pixel red{255, 0, 0, 255};
    EXPECT_THAT((std::array{PixelAt(-140, 0), PixelAt(-160, 0), PixelAt(160, 0)}),
                testing::ElementsAre(LooksLike({0, 0, 255, 255}), IsDimmed(red), IsDimmed(Pixel{0, 255, 0, 255})));
}

// A tree 50 pixels wide stands in the middle of a room as wide as the game. Mirrored whole, the bar would show it
// again 125 to 175 pixels outside the west edge; there the bar has faded into its plain colour, while next to the
// edge the room's floor still carries on.
TEST_F(WideWindowTest, BarsFadeOutBeforeTheyWouldShowTheMiddleOfTheGameAgain) {
    BuildOnCanvas(R"(<node name="Room" stretch="both"><BarBackdrop/>
        <node name="Floor" stretch="both"><Image color="#FFFFFF" raycast="false"/></node>
        <node name="Tree" size="160,1280"><Image color="#FF0000" raycast="false"/></node></node>)");
    DrawFrame();
    EXPECT_THAT((std::array{PixelAt(-155, 0), PixelAt(-300, 0)}),
                testing::ElementsAre(IsDimmed(Pixel{255, 255, 255, 255}), LooksLike(Pixel::From(Renderer::kBarColor))));
}

// An open landscape, with nothing in its middle that would read as a copy, may be mirrored across the whole bar.
TEST_F(WideWindowTest, ALandscapeThatMayBeMirroredWholeCarriesOnAcrossTheBar) {
    BuildOnCanvas(R"(<node name="Meadow" stretch="both"><BarBackdrop mirror="whole"/>
        <node name="Grass" stretch="both"><Image color="#FFFFFF" raycast="false"/></node>
        <node name="Hill" size="160,1280"><Image color="#FF0000" raycast="false"/></node></node>)");
    DrawFrame();
    EXPECT_THAT(PixelAt(-300, 0), IsDimmed(Pixel{255, 0, 0, 255}));
}

// A landscape 500 pixels wide shows as it is up to its edge, 100 pixels into the bar, and mirrored beyond it.
TEST_F(WideWindowTest, BarsShowWhatABackdropHasBeyondTheGameAndMirrorItPastItsEnd) {
    BuildOnCanvas(R"(<node name="Land" size="1600,1280"><BarBackdrop/>
        <node name="Sky" size="1600,1280"><Image color="#FFFFFF" raycast="false"/></node>
        <node name="Tree" pos="-704,0" size="160,1280"><Image color="#FF0000" raycast="false"/></node>
        <node name="Sign" pos="640,0" size="160,1280"><Image color="#0000FF"/></node></node>)");
    DrawFrame();
    const Pixel red{255, 0, 0, 255};
    const Pixel white{255, 255, 255, 255};
    EXPECT_THAT((std::array{PixelAt(-200, 0), PixelAt(-260, 0), PixelAt(-170, 0), PixelAt(-310, 0), PixelAt(200, 0)}),
                testing::ElementsAre(IsDimmed(red), IsDimmed(red), IsDimmed(white), IsDimmed(white), IsDimmed(white)));
}

// A figure 50 pixels wide stands 25 pixels inside the game's west edge, where the bar would mirror her 25 to 75 pixels
// outside it.
TEST_F(WideWindowTest, BarsLeaveOutAFigureThatStandsOnTheBackdrop) {
    BuildOnCanvas(R"(<node name="Backdrop" stretch="both"><BarBackdrop/>
        <node name="Ground" stretch="both"><Image color="#FFFFFF" raycast="false"/></node>
        <node name="Heroine" pos="-320,0" size="160,1280"><NotInBars/><Image color="#FF0000" raycast="false"/></node></node>)");
    DrawFrame();
    EXPECT_THAT((std::array{PixelAt(-100, 0), PixelAt(-200, 0)}),
                testing::ElementsAre(LooksLike({255, 0, 0, 255}), IsDimmed(Pixel{255, 255, 255, 255})));
}

// A dialog's shade, half clear black over the whole game, dims the backdrop in the bars as much as in the game.
TEST_F(WideWindowTest, AShadeOverTheWholeGameDimsTheBarsAlike) {
    BuildOnCanvas(R"(<node name="Backdrop" stretch="both"><BarBackdrop/>
        <node name="Ground" stretch="both"><Image color="#FFFFFF" raycast="false"/></node></node>
        <node name="Shade" stretch="both"><Image color="#00000080"/></node>)");
    DrawFrame();
    const Pixel inGame = PixelAt(0, 0);
    const Pixel inBar = PixelAt(-250, 0);
    EXPECT_LT(inGame.r, 160);
    // The bars' own dimming alone leaves white at about 112; the shade halves that again.
    EXPECT_LT(inBar.r, 80);
    EXPECT_GT(inBar.r, 20);
}

} // namespace
