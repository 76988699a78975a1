/*
 * Checks the way from text to placed glyphs: shaping at a font size, breaking into lines,
 * shrinking, and aligning in a box whose y axis points up. Most boxes are cut to measure with
 * WidthOf, so the tests do not depend on the exact widths of the glyphs. Lines are compared as
 * strings put together again from the source range of each glyph box.
 */
#include "engine/text/layout/TextLayout.h"

#include "engine/text/fonts/Fonts.h"
#include "engine/text/layout/ShapedText.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr float kSize = 40;
// Wide and high enough to set no limit for the texts here.
constexpr float kWide = 10000;

ShapedText Shape(std::string_view text, SystemLanguage language = SystemLanguage::English) {
    return ShapedText::From(text, language, kSize);
}

TextLayout Lay(std::string_view text, Vec2 box, TextFormat format = {.size = kSize}) {
    return TextLayout::From(Shape(text), format, Rect::At({0, 0}, box));
}

float WidthOf(std::string_view text) {
    return TextLayout::PreferredSize(Shape(text), {.size = kSize}, kWide).x;
}

// Rebuilds each line from the source ranges of its boxes. Line breaks and the spaces at a line's
// end have no box and so do not appear; a line without boxes stays an empty string.
std::vector<std::string> LinesOf(std::string_view text, const TextLayout& layout) {
    std::vector<std::string> lines(layout.lineCount);
    for (const GlyphBox& glyph : layout.glyphBoxes)
        lines[glyph.line] += text.substr(glyph.sourceBegin, glyph.sourceEnd - glyph.sourceBegin);
    return lines;
}

std::vector<std::string> Wrap(std::string_view text, float width) {
    return LinesOf(text, Lay(text, {width, kWide}));
}

constexpr const char* kSentences[] = {
    "Water the flowers every day!", "Поливай цветы каждый день!", "Hãy tưới những bông hoa mỗi ngày!",
    "รดน้ำดอกไม้ที่สวนนี้ทุกวัน",           "매일 꽃에 물을 주세요!",     "每天都要给花儿浇水哦！",
    "每天都要給花兒澆水喔！",
};

} // namespace

TEST(TextLayoutTest, WrapsBetweenWordsAndAtLineEnds) {
    // The room ends inside "three", so the whole word moves down and the two spaces before it
    // vanish. "\r\n" is one break, and the "\n" after it makes the empty line.
    EXPECT_THAT(Wrap("one two  three\r\n\nfour", WidthOf("one two  th")), ElementsAre("one two", "three", "", "four"));
    // Thai puts no spaces between words, so the break has to be found from the words themselves.
    EXPECT_THAT(Wrap("ฉันชอบแมว", WidthOf("ฉันชอบแม")), ElementsAre("ฉันชอบ", "แมว"));
    // Korean breaks at the space, not between two syllables of a word.
    EXPECT_THAT(Wrap("물을 주세요", WidthOf("물을 주세")), ElementsAre("물을", "주세요"));
    // Chinese may break between characters, but the closing mark must not begin a line and so
    // takes the character before it along.
    EXPECT_THAT(Wrap("你好花！", WidthOf("你好花")), ElementsAre("你好", "花！"));
}

TEST(TextLayoutTest, ShrinksRatherThanBreakAWord) {
    // 40 * 0.76 is 30.4, and the text takes the whole size below it, 30.
    const TextLayout shrunk = Lay("Butterfly", {WidthOf("Butterfly") * 0.76f, kWide});
    EXPECT_EQ(shrunk.lineCount, 1u);
    EXPECT_EQ(shrunk.fontSize, 30);

    // At 38, the smallest size allowed, the word is still wider than the room for "Butter", so it
    // is broken after all. That counts as fitting, not as overflowing.
    const TextLayout broken = Lay("Butterfly", {WidthOf("Butter"), kWide}, {.size = kSize, .minSize = 38});
    EXPECT_THAT(LinesOf("Butterfly", broken), ElementsAre("Butter", "fly"));
    EXPECT_FALSE(broken.overflows);
}

TEST(TextLayoutTest, EachFitDoesOnlyWhatItSays) {
    const struct {
        TextFit fit;
        std::size_t lines;
        bool shrinks;
        bool overflows;
    } cases[] = {{TextFit::WrapThenShrink, 2, true, false},
                 {TextFit::Shrink, 1, true, false},
                 {TextFit::Wrap, 2, false, true},
                 {TextFit::None, 1, false, true}};
    // The width holds "rose r", and two lines at size 40 are higher than 90. So wrapping alone
    // overflows in height, no fit at all overflows in width, and wrapping first keeps two lines
    // and shrinks them.
    for (const auto& [fit, lines, shrinks, overflows] : cases) {
        const TextLayout layout = Lay("rose rose", {WidthOf("rose r"), 90}, {.size = kSize, .fit = fit});
        EXPECT_EQ(std::tuple(layout.lineCount, layout.fontSize < kSize, layout.overflows),
                  std::tuple(lines, shrinks, overflows));
    }
    // Too small a box, or one of negative size, overflows even after shrinking; an empty text has
    // nothing that could overflow.
    EXPECT_TRUE(Lay("rose rose", {20, 5}).overflows);
    EXPECT_TRUE(Lay("rose", {-20, 0}).overflows);
    EXPECT_FALSE(Lay("", {-1, 1}).overflows);
}

TEST(TextLayoutTest, EveryLanguageHasItsGlyphsAndStaysInsideItsBox) {
    for (const char* sentence : kSentences) {
        EXPECT_FALSE(Shape(sentence).missingGlyph) << sentence;
        for (const Vec2 box : {Vec2(300, 60), Vec2(120, 200), Vec2(600, 30)}) {
            const TextLayout layout = Lay(sentence, box);
            EXPECT_FALSE(layout.overflows) << sentence;
            // The box widened by 0.1 on each side for rounding. A glyph lies inside exactly when
            // joining its box to the room leaves the room unchanged.
            const Rect room{Vec2(-0.1f), box + 0.1f};
            for (const GlyphBox& glyph : layout.glyphBoxes)
                EXPECT_EQ(room.Union(glyph.box), room) << sentence;
        }
    }
}

TEST(TextLayoutTest, ABoxOfThePreferredSizeHoldsTheTextAtFullSize) {
    constexpr float kMargin = 0.1f;
    const TextFormat format{.size = kSize, .lineSpacing = 1.3f};
    for (const char* sentence : kSentences) {
        for (const float width : {kWide, 300.f}) {
            // The size found here goes straight back in as the box. If rounding made it a trace
            // too small, the layout would drop to a smaller font size.
            const Vec2 size = TextLayout::PreferredSize(Shape(sentence), format, width, kMargin);
            EXPECT_EQ(TextLayout::From(Shape(sentence), format, Rect::At(-size / 2.f, size), kMargin).fontSize, kSize);
        }
    }
}

TEST(TextLayoutTest, TheMarginIsKeptOnEverySide) {
    const TextFormat format{.size = kSize, .alignment = {0, 1}};
    const TextLayout layout = TextLayout::From(Shape("a"), format, Rect::At({0, 0}, {100, 60}), 0.5f);
    // The margin is a share of the font size: at 26 it is 13 on each side, which puts the top left
    // corner at x = 13 and y = 60 - 13 = 47.
    EXPECT_EQ(layout.fontSize, 26);
    EXPECT_LT(glm::distance(layout.glyphBoxes[0].box.PointAt({0, 1}), Vec2(13, 47)), 0.01f);
}

TEST(TextLayoutTest, AlignsEachLineAndSpacesThem) {
    const Vec2 box(400, 300);
    EXPECT_EQ(Lay("a", box, {.alignment = {0, 1}}).glyphBoxes[0].box.PointAt({0, 1}), Vec2(0, 300));
    EXPECT_LT(glm::distance(Lay("a", box).glyphBoxes[0].box.Centre(), box / 2.f), 0.01f);

    // Aligned to the bottom right. The space after "c" has no box, so "c" itself touches the right
    // edge at 400.
    const auto boxes = Lay("a\nbc ", box, {.size = kSize, .alignment = {1, 0}, .lineSpacing = 2}).glyphBoxes;
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_NEAR(boxes[0].box.max.x, 400, 0.01f);
    EXPECT_LT(glm::distance(boxes[2].box.PointAt({1, 0}), Vec2(400, 0)), 0.01f);
    // The lower line rests on 0, and a spacing of 2 lifts the first one by two line heights.
    EXPECT_NEAR(boxes[0].box.min.y, 2 * boxes[2].box.Height(), 0.01f);
}

TEST(TextLayoutTest, AQuadTakesItsRoomAndShrinksWithTheText) {
    const std::string text = "a<quad name=coin size=80 pivotY=0.5 width=1.5 />b";
    const TextLayout layout = Lay(text, {kWide, 40});
    ASSERT_EQ(layout.quadBoxes.size(), 1u);
    // The quad is 80 high in a box of 40, so everything is halved: the font to 20, the quad to 40
    // high and 40 * 1.5 = 60 wide.
    EXPECT_EQ(layout.fontSize, kSize / 2);
    EXPECT_LT(glm::distance(layout.quadBoxes[0].box.Size(), Vec2(60, 40)), 0.01f);
    EXPECT_NEAR(layout.quadBoxes[0].box.max.x, layout.glyphBoxes[2].box.min.x, 0.01f);
    // The quad has a glyph box of its own at index 1, which makes "b" the third box, but it adds
    // no glyph to draw.
    EXPECT_EQ(layout.glyphBoxes[2].sourceBegin, text.size() - 1);
    EXPECT_EQ(layout.glyphs.size(), 2u);
}

TEST(TextLayoutTest, ThaiMarksStackOnTheirLetter) {
    const ShapedText text = Shape("ที่");
    ASSERT_EQ(text.characters.size(), 1u);
    const auto glyphs = text.GlyphsOf(text.characters[0]);
    ASSERT_EQ(glyphs.size(), 3u);
    // Each mark must have its middle above the top of the ink below it, or the vowel and tone
    // marks would run into each other.
    EXPECT_GT(glyphs[1].ink.Centre().y, glyphs[0].ink.max.y);
    EXPECT_GT(glyphs[2].ink.Centre().y, glyphs[1].ink.max.y);
}

TEST(TextLayoutTest, TheLanguageChoosesTheFormOfASharedCharacter) {
    // The character has a single code point but is drawn differently by region, so the language
    // alone must lead to another glyph.
    const auto glyphIn = [](SystemLanguage language) {
        const ShapedText text = Shape("骨", language);
        return text.GlyphsOf(text.characters[0])[0].id;
    };
    EXPECT_NE(glyphIn(SystemLanguage::ChineseSimplified), glyphIn(SystemLanguage::ChineseTraditional));
    EXPECT_NE(glyphIn(SystemLanguage::ChineseSimplified), glyphIn(SystemLanguage::Korean));
    EXPECT_NE(glyphIn(SystemLanguage::ChineseTraditional), glyphIn(SystemLanguage::Korean));
}

// Children who learn from print letters read Comfortaa's handwritten т as m and д as g. Digits, spaces and
// punctuation follow the letters before them, or those after them at the start; Latin and Vietnamese stay round.
TEST(TextLayoutTest, CyrillicIsDrawnInPrintLettersAndLatinStaysInComfortaa) {
    const Font* round = Fonts::For("a", SystemLanguage::English);
    const Font* print = Fonts::For("т", SystemLanguage::Russian);
    // Were the two fonts the same, every character would be marked 'r' and the cases below would
    // say nothing about print letters.
    ASSERT_NE(print, round);
    const auto facesOf = [&](std::string_view sentence, SystemLanguage language) {
        std::string faces;
        // One letter for each character; a third font gives '?', which matches no expected string.
        for (const ShapedCharacter& character : Shape(sentence, language).characters)
            faces += character.font == round ? 'r' : character.font == print ? 'p' : '?';
        return faces;
    };
    // In the first case the 11 characters of "Petalwick: " stay round and the 10 after them are in
    // print, the 5 included. "300" has no letter to follow and stays round even in Russian.
    const struct {
        const char* sentence;
        SystemLanguage language;
        const char* faces;
    } kCases[] = {
        {"Petalwick: там 5, да!", SystemLanguage::Russian, "rrrrrrrrrrrpppppppppp"},
        {"5 дней", SystemLanguage::Russian, "pppppp"},
        {"300", SystemLanguage::Russian, "rrr"},
        {"Tươi, 5!", SystemLanguage::Vietnamese, "rrrrrrrr"},
    };
    for (const auto& example : kCases)
        EXPECT_EQ(facesOf(example.sentence, example.language), example.faces) << example.sentence;
}

TEST(TextLayoutTest, TellsOfAGlyphThatNoFontHas) {
    EXPECT_EQ(Shape("ok \U00013000").missingGlyph, U'\U00013000');
    // Characters that draw nothing, such as the zero-width space, tab and line break, must not be
    // reported as missing.
    EXPECT_EQ(Fonts::FirstMissing("a\u200B\t\n\u00A0ế花", SystemLanguage::English), std::nullopt);
    // The stray byte and the cut-off sequence fill bytes 1 to 3. Positions must go on counting
    // source bytes, so "z" is at 4.
    EXPECT_EQ(Lay("a\xFF\xE0\xB8z", {kWide, kWide}).glyphBoxes.back().sourceBegin, 4u);
}
