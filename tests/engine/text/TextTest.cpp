/*
 * Checks the text component as built from blueprints: which style or attribute wins, how mistakes
 * are reported, when a layout is renewed, and which colours reach the screen. To show that a
 * changing label reuses its memory, operator new and delete are replaced for the whole program,
 * and NewsDuring counts the calls made by one piece of work.
 */
#include "engine/text/Text.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Blueprint.h"
#include "engine/text/fonts/GlyphPages.h"
#include "support/PixelTest.h"

#include <cstdlib>
#include <new>
#include <tuple>

using testing::ContainsRegex;
using testing::ElementsAre;

using TextTest = EngineTest;
using TextDrawingTest = PixelTest;

namespace {

// AddressSanitizer keeps its own new, with which it finds a delete that does not match. There nothing is counted.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kCountsNew = false;
#else
constexpr bool kCountsNew = true;
#endif

// Set while a test counts the uses of new on its own thread.
thread_local long* tNews = nullptr;

// The counter is attached just while the work runs, and just for this thread. Calls must not be
// nested, since the inner one would detach the counter of the outer.
template <class Work>
long NewsDuring(Work work) {
    long news = 0;
    tNews = &news;
    work();
    tNews = nullptr;
    return news;
}

// All that a layout tells, in a form that compares.
auto Described(const TextLayout& layout) {
    // Tuples compare member by member, and gtest can then compare two layouts in one expectation.
    // Of a quad, the box and the name are taken.
    std::vector<std::tuple<const Font*, unsigned, Vec2, std::optional<Color>>> glyphs;
    for (const PlacedGlyph& glyph : layout.glyphs)
        glyphs.emplace_back(glyph.font, glyph.id, glyph.origin, glyph.color);
    std::vector<std::tuple<Rect, std::size_t, std::size_t, std::size_t>> boxes;
    for (const GlyphBox& box : layout.glyphBoxes)
        boxes.emplace_back(box.box, box.sourceBegin, box.sourceEnd, box.line);
    std::vector<std::tuple<Rect, std::string>> quads;
    for (const QuadBox& quad : layout.quadBoxes)
        quads.emplace_back(quad.box, quad.quad.name);
    return std::tuple(layout.fontSize, layout.lineCount, layout.overflows, layout.ink, glyphs, boxes, quads);
}

} // namespace

#ifndef __SANITIZE_ADDRESS__

// The engine's tests are one program, and this serves all of them; it changes nothing but the count. The other forms
// of new and delete come down to these two.
void* operator new(std::size_t size) {
    if (tNews)
        ++*tNews;
    // malloc may answer a request for 0 bytes with null, which would look like a lack of memory,
    // so at least 1 byte is asked for.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

// Kept out of line, where the compiler would take free for a mismatch with the new that it sees beside it.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

// The size is not needed by free; this form stands beside the plain one so that either releases
// what malloc gave.
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif

TEST_F(TextTest, AttributesOverrideTheStyleAndTheStyleItsBase) {
    AddResource("UI/TextStyles.styles", R"(<styles>
        <style name="plain" size="50" color="#FF0000" outline="0.1"/>
        <style name="left" base="plain" align="top-left"/></styles>)");
    // The size 20 of the attribute beats the 50 of "plain". Red and the outline come through
    // "left" from "plain", the alignment from "left" itself, and alpha replaces just the fourth
    // part of the colour.
    const auto text = Build(R"(<node name='Sign'><Text style="left" size="20" alpha="0.5"/></node>)")->Get<Text>();
    EXPECT_EQ(text->FontSize(), 20);
    EXPECT_EQ(text->GetColor(), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(text->Format().alignment, Vec2(0, 1));
    EXPECT_EQ(text->GetLettering().outline, 0.1f);
}

TEST_F(TextTest, MistakesAreReportedWithFileAndLine) {
    AddResource("UI/TextStyles.styles", "<styles>\n<style name='a' outline='4'/>\n<style name='a'/></styles>");
    AddResource("Sign.xml", "<node name='Sign'>\n<Text style='b' text='\U00013000'/></node>");
    Resources::Load<Blueprint>("Sign")->Check();
    // The order counts: the mistakes in the styles come before those of the blueprint. The dot in
    // "U.13000" stands for the plus sign, which has a meaning of its own in a regex.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(ContainsRegex("TextStyles.styles:2: outline"),
                            ContainsRegex("TextStyles.styles:3: .*already"), ContainsRegex("Sign.xml:2: .*style \"b\""),
                            ContainsRegex("Sign.xml:2: .*U.13000")));
}

TEST_F(TextTest, TheLayoutFollowsBoxTextSizeAndLanguage) {
    const Ref<Node> node = Build(R"(<node name='Sign'><Text text="rose rose"/></node>)");
    const Ref<Text> text = node->Get<Text>();
    EXPECT_EQ(text->Layout().fontSize, text->FontSize()) << "a node without a size sets no limit";
    const Vec2 oneLine = text->PreferredSize();

    // Ten units too narrow for one line. The preferred width stays that of the unbroken text,
    // while the preferred height now counts two lines.
    node->SetSize({oneLine.x - 10, 500});
    EXPECT_EQ(text->Layout().lineCount, 2u);
    EXPECT_THAT(text->PreferredSize(), IsNear(oneLine * Vec2(1, 2)));
    text->SetFontSize(text->FontSize() / 2);
    EXPECT_EQ(text->Layout().lineCount, 1u);

    text->SetText("骨");
    const unsigned simplified = text->Layout().glyphs.at(0).id;
    // The language is set for all texts at once, so the layout has to notice a change that was not
    // made on this component.
    Text::SetLanguage(SystemLanguage::ChineseTraditional);
    EXPECT_NE(text->Layout().glyphs.at(0).id, simplified);
}

TEST_F(TextTest, ALabelThatChangesIsLaidOutAgainInTheRoomItHad) {
    // Comes first to make every buffer grow: it has more characters and lines than the texts after
    // it, with colour, quad, several scripts and a missing glyph besides.
    constexpr std::string_view kLongest =
        "<color=red>12:59:59</color> Abracadabraabracadabraabracadabra\n"
        "ที่สวน 每天浇水 <quad name=coin size=40 pivotY=0.5 width=1 /> Butterfly \U00013000";
    const std::string shorter[] = {
        "12:59:58",
        "<color=blue>0:00:09</color> ที่",
        "每天 <quad name=coin size=40 pivotY=0.5 width=1 /> 浇水",
        "Abracadabraabracadabraabracadabra",
        "a\nb c",
        "",
        "12:59:57",
    };
    const char* const kBlueprint = "<node name='Clock' size='200,80'><Text/></node>";
    const Ref<Text> text = Build(kBlueprint)->Get<Text>();
    text->SetText(kLongest);
    text->PreferredSize();
    ASSERT_GT(text->Layout().lineCount, 2u);
    ASSERT_TRUE(text->MissingGlyph());

    for (const std::string& shown : shorter) {
        // All three calls are counted together, so work that is put off until the layout is asked
        // for does not escape the count.
        const long news = NewsDuring([&] {
            text->SetText(shown);
            text->PreferredSize();
            text->Layout();
        });
        if (kCountsNew) {
            EXPECT_EQ(news, 0) << shown;
        }
        // A new component has no past. Equality with it shows that no glyph, line, colour or quad
        // of the longer text was left behind in the reused memory.
        const Ref<Text> fresh = Build(kBlueprint)->Get<Text>();
        fresh->SetText(shown);
        EXPECT_EQ(Described(text->Layout()), Described(fresh->Layout())) << shown;
        EXPECT_EQ(text->MissingGlyph(), std::nullopt) << shown;
    }
}

TEST_F(TextDrawingTest, DrawsFillOverOutlineOverShadow) {
    // The tag's "<" is written as &lt; because XML allows no bare one in an attribute. The first
    // letter is red by the attribute, the second white by the tag.
    const Ref<Text> text =
        BuildOnCanvas(R"(<node name='Sign'><Text size="200" color="#FF0000" outline="0.1" outlineColor="#00FF00"
        shadow="0,-0.1" shadowColor="#0000FF" text="l&lt;color=white>I"/></node>)")
            ->GetBelow<Text>();
    DrawFrame();
    const Rect ink = text->Layout().ink;
    const int x = ink.max.x - 10;
    EXPECT_THAT(PixelAt(ink.min.x + 10, 0), LooksLike({255, 0, 0, 255}));
    EXPECT_THAT(PixelAt(x, 0), LooksLike({255, 255, 255, 255}));
    // At size 200 an outline of 0.1 is 20 wide: 17 beyond the ink is still green, 23 beyond is
    // background.
    EXPECT_THAT(PixelAt(ink.max.x + 17, 0), LooksLike({0, 255, 0, 255}));
    EXPECT_THAT(PixelAt(ink.max.x + 23, 0), LooksLike({0, 0, 0, 255}));
    // The shadow is moved down by 20 and includes the outline, so it reaches 40 below the ink. At
    // 30 the outline has ended and the shadow still shows.
    EXPECT_THAT(PixelAt(x, ink.min.y - 30), LooksLike({0, 0, 255, 255}));
}

TEST_F(TextDrawingTest, AnAnimatedScaleUsesAFewSizesOnly) {
    const Ref<Text> text = BuildOnCanvas(R"(<node name='Sign'><Text text="a"/></node>)")->GetBelow<Text>();
    // Some two dozen scales are drawn, yet two rasterised glyphs must do for all; a glyph for each
    // scale would fill the pages during every animation.
    for (float scale = 0; scale < 1.2f; scale += 0.05f) {
        text->GetNode().SetScale(scale);
        DrawFrame();
    }
    EXPECT_EQ(GlyphPages::GlyphCount(), 2u);
}
