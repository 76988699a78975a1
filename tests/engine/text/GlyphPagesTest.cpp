/*
 * Checks how glyphs are rasterised and kept on shared pages. Find hands out a glyph for a font,
 * id, size and outline, and Trim, called between frames, drops pages beyond a limit. Between
 * StartNoting and LoadNoted, Find merely records what is wanted, and LoadNoted rasterises it in
 * one go. The pages belong to the whole program, so each test that uses them begins with Clear.
 */
#include "engine/text/fonts/GlyphPages.h"

#include "engine/render/pictures/Texture.h"
#include "engine/text/fonts/Font.h"
#include "engine/text/fonts/Fonts.h"
#include "support/PixelTest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The first glyph of a text and the font it comes from. The font must stay declared before the id,
// whose initialiser shapes with it; at(0) throws if shaping yields nothing.
struct Letter {
    explicit Letter(std::string_view text)
        : font(*Fonts::For(text, SystemLanguage::English)), id(font.Shape(text, 0, text.size()).at(0).id) {}

    const Font& font;
    unsigned id;
};

// The pages are on a graphics device, from which their pixels are read back.
class GlyphPagesOnScreenTest : public PixelTest {};

} // namespace

TEST(GlyphPagesTest, AnOutlineClosesATightLoopAndHasRoundCorners) {
    const Letter o("o");
    const auto centreOf = [](const GlyphImage& image) {
        // Coverage is stored row by row, so the middle is half the rows times the width, plus half
        // a row.
        return image.coverage[image.size.y / 2 * image.size.x + image.size.x / 2];
    };
    const GlyphImage plain = o.font.Rasterise(o.id, 40, 0);
    const GlyphImage grown = o.font.Rasterise(o.id, 40, 18);
    // The middle of an "o" is its hole: empty without an outline, and filled once 18 pixels grow
    // in from all around.
    EXPECT_EQ(centreOf(plain), 0);
    EXPECT_EQ(centreOf(grown), 255);
    // The outline adds 18 pixels on each side, 36 in both directions.
    EXPECT_EQ(grown.size, plain.size + 36);
    // Pixel (4, 4) lies near the corner. An outline grown as a square would cover it, a round one
    // leaves it empty.
    EXPECT_EQ(grown.coverage[4 * grown.size.x + 4], 0);
}

TEST(GlyphPagesTest, PagesDoNotGrowWithoutBound) {
    GlyphPages::Clear();
    const Letter w("W");
    std::size_t mostPages = 0;
    // Each of the 170 sizes is a new glyph. Trim brings the pages back to the limit and the Find
    // after it may open one more, hence a peak of exactly the limit plus one.
    for (int size = 150; size < 320; ++size) {
        GlyphPages::Trim();
        GlyphPages::Find(w.font, w.id, size, 0);
        mostPages = std::max(mostPages, GlyphPages::PageCount());
    }
    EXPECT_EQ(mostPages, GlyphPages::kUsualPageLimit + 1);
}

TEST(GlyphPagesTest, AFrameThatNeedsManyPagesKeepsThem) {
    GlyphPages::Clear();
    const Letter w("W");
    // The second frame asks for the same 80 sizes, so Trim finds the pages in use and must keep
    // them even above the limit.
    for (int frame = 0; frame < 2; ++frame) {
        for (int size = 240; size < 320; ++size)
            GlyphPages::Find(w.font, w.id, size, 0);
        GlyphPages::Trim();
    }
    EXPECT_GT(GlyphPages::PageCount(), GlyphPages::kUsualPageLimit);
}

// As in a frame that is composed twice: the glyphs are noted, then spread side by side, and come out as they would at
// once.
TEST_F(GlyphPagesOnScreenTest, NotedGlyphsAreRasterisedTogetherAndAlike) {
    const Letter w("W");
    const Letter o("o");
    const auto pixelsOf = [](const PagedGlyph& glyph) {
        const Vec2 size(glyph.page->Size());
        // Texture coordinates count upwards and bitmap rows downwards: on a page 400 pixels high,
        // uv.max.y = 0.75 gives row 100. Rounding removes the float error.
        const IVec2 topLeft(glm::round(Vec2(glyph.uv.min.x, 1 - glyph.uv.max.y) * size));
        return glyph.page->Pixels().Cropped(topLeft, IVec2(glm::round(glyph.uv.Size() * size)));
    };
    GlyphPages::Clear();
    const PagedGlyph& first = GlyphPages::Find(w.font, w.id, 60, 0.2f);
    // Area and pixels are copied now, because the reference points into pages that the next Clear
    // empties.
    const Rect atOnce = first.area;
    const Bitmap pixelsAtOnce = pixelsOf(first);
    // Keeps the comparison below from passing on two blank pictures.
    ASSERT_TRUE(std::ranges::any_of(pixelsAtOnce.Pixels(), [](Pixel pixel) { return pixel.a == Pixel::kFull; }));
    GlyphPages::Clear();

    GlyphPages::StartNoting();
    // Both letters are asked for twice, yet they must count as two glyphs. While noting, a glyph
    // has no page.
    for (int i = 0; i < 2; ++i)
        for (const Letter* letter : {&w, &o})
            EXPECT_FALSE(GlyphPages::Find(letter->font, letter->id, 60, 0.2f).page);
    EXPECT_TRUE(GlyphPages::LoadNoted());
    EXPECT_EQ(GlyphPages::GlyphCount(), 2u);
    const PagedGlyph& noted = GlyphPages::Find(w.font, w.id, 60, 0.2f);
    ASSERT_TRUE(noted.page);
    EXPECT_EQ(noted.area, atOnce);
    EXPECT_TRUE(std::ranges::equal(pixelsOf(noted).Pixels(), pixelsAtOnce.Pixels()));

    // With nothing noted, LoadNoted reports that it had nothing to do.
    GlyphPages::StartNoting();
    EXPECT_FALSE(GlyphPages::LoadNoted());
}

// A page is as large as a sheet of pictures, and nothing but the device reads its glyphs.
TEST_F(GlyphPagesOnScreenTest, APageKeepsNoCopyOfItsGlyphsInMainMemory) {
    GlyphPages::Clear();
    const Letter w("W");
    const PagedGlyph& glyph = GlyphPages::Find(w.font, w.id, 60, 0);
    ASSERT_TRUE(glyph.page);
    EXPECT_FALSE(glyph.page->HoldsPixels());
}
