/*
 * Checks a text that sets pictures between its words and answers taps on its links. The fixture
 * builds it on a small canvas and replaces the static sprite loader with one that notes each
 * requested name. The tests set a text, then compare the Image nodes below it, or the clicks it
 * reports, with the glyph boxes of its layout.
 */
#include "framework/text/InlineImageText.h"

#include "engine/render/canvas/Camera.h"
#include "engine/render/graphics/Image.h"
#include "framework/FrameworkBehaviourTypes.h"
#include "support/EngineTest.h"
#include "support/Finger.h"

using namespace GameFramework;
using testing::ElementsAre;

namespace {

// The size and the pivot given here come back in the first test as the size and pivot of the
// picture's node.
std::string Quad(const std::string& name) {
    return "<quad name=" + name + " size=40 pivotY=0.25 width=1 />";
}

class InlineImageTextTest : public EngineTest {
protected:
    InlineImageTextTest() {
        RegisterFrameworkBehaviours();
        // The loader captures this fixture, so it must be cleared before the fixture dies.
        // "unknown" stands for a sprite that cannot be found.
        InlineImageText::funLoadSprite = [this](const std::string& name) {
            mLoaded.push_back(name);
            return name == "unknown" ? nullptr : Sprite::From(Bitmap({1, 1}), name);
        };
        mText = Build(R"(<node name="Screen"><Canvas/><CanvasScaler/><Raycaster/>
            <node name="Words" size="260,400" pivot="0,1"><InlineImageText align="top-left"/></node></node>)")
                    ->GetBelow<InlineImageText>();
    }

    ~InlineImageTextTest() override { InlineImageText::funLoadSprite.Clear(); }

    std::vector<Ref<Image>> Images() const { return mText->GetNode().GetAllBelow<Image>(); }

    // Glyph boxes are in the text's local space, so a point goes through world space to the screen
    // before the finger uses it.
    void Tap(Vec2 localPoint) { Finger(*mEngine).Tap(WorldToScreen(mText->GetNode().ToWorld(localPoint), nullptr)); }

    Ref<InlineImageText> mText;
    std::vector<std::string> mLoaded;
};

} // namespace

TEST_F(InlineImageTextTest, APictureFollowsItsWordsInEveryLanguage) {
    // Combining marks, line breaks and tags make bytes, characters and glyphs differ in number, so
    // a picture placed by a wrong count would miss its words.
    for (const std::string words : {"a b\nc ", "ที่นี่น้ำ", "Tiếng", "<color=red>花儿</color>", "<a href=x>꽃</a>"}) {
        mText->SetText(Quad("rose") + words + Quad("coin"));
        RunFrames();
        const std::vector<GlyphBox> boxes = mText->Layout().glyphBoxes;
        // The last box is the coin itself; the one before it ends the words.
        const Rect before = boxes[boxes.size() - 2].box;
        const Node& picture = Images().at(1)->GetNode();
        // The picture is 40 wide with its pivot in the middle, so its position lies 20 to the
        // right of the last letter's edge.
        EXPECT_NEAR(picture.LocalPosition().x, before.max.x + 20, 0.01f) << words;
        EXPECT_NEAR(picture.LocalPosition().y, before.Centre().y, 5) << words;
        EXPECT_THAT(picture.Size(), IsNear({40, 40}));
        EXPECT_EQ(picture.Pivot(), Vec2(0.5f, 0.25f));
    }
    // Ten pictures were shown over five texts, but each name was loaded once.
    EXPECT_THAT(mLoaded, ElementsAre("rose", "coin"));
}

TEST_F(InlineImageTextTest, ImagesAreReusedAndReplacedWhenLost) {
    mText->SetText(Quad("rose") + Quad("coin") + Quad("unknown"));
    EXPECT_FALSE(Images().at(2)->IsEnabled());
    mText->SetText("plain");
    // An image without use is switched off and kept for a later text.
    EXPECT_FALSE(Images().at(0)->IsEnabled());

    mText->SetText(Quad("egg"));
    // Three images existed and one is destroyed from outside. Two remain, and the first of them
    // has to take over "egg".
    Images().at(0)->GetNode().DestroyNow();
    RunFrames();
    ASSERT_EQ(Images().size(), 2u);
    EXPECT_EQ(Images()[0]->GetSprite()->name, "egg");
    EXPECT_TRUE(Images()[0]->IsEnabled());
    EXPECT_FALSE(Images()[1]->IsEnabled());
}

TEST_F(InlineImageTextTest, ALinkAnswersOnEachOfItsLinesAndNowhereElse) {
    std::vector<std::string> clicks;
    mText->onHrefClick = [&](const std::string& href) { clicks.push_back(href); };
    mText->SetText("ที่นี่ <a href=rules>garden rules</a>!<a href=x y>");
    RunFrames();
    const std::vector<GlyphBox> boxes = mText->Layout().glyphBoxes;
    const GlyphBox first = boxes.at(3), last = boxes.at(13);
    // The link must break across two lines, or both taps below would test the same one.
    ASSERT_NE(first.line, last.line);

    for (const Vec2 beside : {boxes[1].box.Centre(), boxes[14].box.Centre(), boxes.back().box.Centre()})
        Tap(beside);
    EXPECT_THAT(clicks, ElementsAre());
    Tap(first.box.Centre());
    Tap(last.box.Centre());
    EXPECT_THAT(clicks, ElementsAre("rules", "rules"));
}
