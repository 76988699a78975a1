#include "engine/text/Text.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Blueprint.h"
#include "engine/text/fonts/GlyphPages.h"
#include "support/PixelTest.h"

using testing::ContainsRegex;
using testing::ElementsAre;

using TextTest = EngineTest;
using TextDrawingTest = PixelTest;

TEST_F(TextTest, AttributesOverrideTheStyleAndTheStyleItsBase) {
    AddResource("UI/TextStyles.styles", R"(<styles>
        <style name="plain" size="50" color="#FF0000" outline="0.1"/>
        <style name="left" base="plain" align="top-left"/></styles>)");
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

    node->SetSize({oneLine.x - 10, 500});
    EXPECT_EQ(text->Layout().lineCount, 2u);
    EXPECT_THAT(text->PreferredSize(), IsNear(oneLine * Vec2(1, 2)));
    text->SetFontSize(text->FontSize() / 2);
    EXPECT_EQ(text->Layout().lineCount, 1u);

    text->SetText("骨");
    const unsigned simplified = text->Layout().glyphs.at(0).id;
    Text::SetLanguage(SystemLanguage::ChineseTraditional);
    EXPECT_NE(text->Layout().glyphs.at(0).id, simplified);
}

TEST_F(TextDrawingTest, DrawsFillOverOutlineOverShadow) {
    const Ref<Text> text =
        BuildOnCanvas(R"(<node name='Sign'><Text size="200" color="#FF0000" outline="0.1" outlineColor="#00FF00"
        shadow="0,-0.1" shadowColor="#0000FF" text="l&lt;color=white>I"/></node>)")
            ->GetBelow<Text>();
    DrawFrame();
    const Rect ink = text->Layout().ink;
    const int x = ink.max.x - 10;
    EXPECT_THAT(PixelAt(ink.min.x + 10, 0), LooksLike({255, 0, 0, 255}));
    EXPECT_THAT(PixelAt(x, 0), LooksLike({255, 255, 255, 255}));
    EXPECT_THAT(PixelAt(ink.max.x + 17, 0), LooksLike({0, 255, 0, 255}));
    EXPECT_THAT(PixelAt(ink.max.x + 23, 0), LooksLike({0, 0, 0, 255}));
    EXPECT_THAT(PixelAt(x, ink.min.y - 30), LooksLike({0, 0, 255, 255}));
}

TEST_F(TextDrawingTest, AnAnimatedScaleUsesAFewSizesOnly) {
    const Ref<Text> text = BuildOnCanvas(R"(<node name='Sign'><Text text="a"/></node>)")->GetBelow<Text>();
    for (float scale = 0; scale < 1.2f; scale += 0.05f) {
        text->GetNode().SetScale(scale);
        DrawFrame();
    }
    EXPECT_EQ(GlyphPages::GlyphCount(), 2u);
}
