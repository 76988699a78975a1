/*
 * Builds small node trees with row, column, grid and fitter components and checks the resulting
 * sizes and positions against sums done by hand. Changes are picked up by running a frame, or at
 * once by settling or rebuilding explicitly. Pivots are chosen so that a container's origin lies
 * on a known edge, with y pointing up.
 */
#include "engine/ui/Layout.h"

#include "engine/text/Text.h"
#include "engine/ui/LineLayout.h"
#include "support/TouchTest.h"

namespace {

using LayoutTest = TouchTest;

TEST_F(LayoutTest, ARowFitsAroundItsActiveChildrenAndFollowsChanges) {
    Show(R"(<node name="Row" pivot="bottom-left">
              <HorizontalLayout spacing="10" padding="1,2,3,4" align="top"/><SizeFitter/>
              <node name="Backdrop" stretch="both"/>
              <node name="A" size="100,40"/>
              <node name="Off" size="500" active="false"/>
              <node name="B" size="50,20" pivot="top-left"/>
            </node>)");
    // The padding reads left 1, top 2, right 3, bottom 4. Width is 1 + 100 + 10 + 50 + 3 = 164 and
    // height 2 + 40 + 4 = 46; the stretched backdrop and the inactive node add nothing.
    EXPECT_THAT(Find("Row")->Size(), IsNear({164, 46}));
    EXPECT_THAT(Find("A")->LocalPosition(), IsNear({51, 24}));
    // B is placed by its top left corner: x = 1 + 100 + 10 = 111, y = 46 - 2 = 44. A, with its
    // pivot in the middle, sits at 1 + 50 and 4 + 20.
    EXPECT_THAT(Find("B")->LocalPosition(), IsNear({111, 44}));
    EXPECT_THAT(Find("Backdrop")->AnchoredPosition(), IsNear({0, 0}));

    Find("Row")->Get<HorizontalLayout>()->SetSpacing(30);
    RunFrames();
    EXPECT_THAT(Find("Row")->Size(), IsNear({184, 46}));

    Find("A")->Destroy();
    RunFrames();
    // With one child left no spacing counts, so the width is 50 + 4.
    EXPECT_THAT(Find("Row")->Size(), IsNear({54, 26}));
    EXPECT_THAT(Find("B")->LocalPosition(), IsNear({1, 24}));
}

TEST_F(LayoutTest, NestedLayoutsSettleAtOnceAndAreThenLeftAlone) {
    Show(R"(<node name="Column" pivot="top" size="300,0"><VerticalLayout/><SizeFitter axis="y"/>
              <node name="Row"><HorizontalLayout/><SizeFitter/><node name="Icon" size="40"/></node>
              <node name="Last" stretch="x" margin="20,0,0,0" size="0,10"/>
            </node>)");
    Find("Icon")->SetSize({40, 100});
    // No frame runs here, so one call has to carry the icon's new height through the row into the
    // column: 100 + 10 = 110.
    Layout::Settle();
    EXPECT_THAT(Find("Column")->Size(), IsNear({300, 110}));
    // The left margin of 20 narrows the node to 280 and moves its middle 10 to the right; its y is
    // 100 for the row plus half of its own 10.
    EXPECT_THAT(Find("Last")->LocalPosition(), IsNear({10, -105}));

    // Moving a child by hand doesn't trigger a new layout, so the icon stays put until the
    // rebuild, which also reaches the row nested in the column.
    Find("Icon")->SetLocalPosition({7, 7});
    RunFrames();
    EXPECT_THAT(Find("Icon")->LocalPosition(), IsNear({7, 7}));
    Layout::Rebuild(*Find("Column"));
    EXPECT_THAT(Find("Icon")->LocalPosition(), IsNear({0, 0}));
}

TEST_F(LayoutTest, APlateGrowsWithItsText) {
    Show(R"(<node name="Plate"><HorizontalLayout padding="20"/><SizeFitter/>
              <node name="Label"><Text/><SizeFitter/></node>
            </node>)");
    const Ref<Text> label = Find("Label")->Get<Text>();
    label->SetText("Hi");
    RunFrames();
    const Vec2 before = Find("Plate")->Size();
    label->SetText("Hi there, little fairy");
    RunFrames();
    EXPECT_GT(Find("Plate")->Size().x, before.x * 2);
    // The plate is as wide as the text plus 20 of padding on both sides; the longer text must stay
    // on one line for the height to be unchanged.
    EXPECT_THAT(Find("Plate")->Size(), IsNear({label->PreferredSize().x + 40, before.y}));
}

TEST_F(LayoutTest, AGridFillsRowsUnlessTheirNumberIsFixed) {
    const struct {
        std::string settings;
        float height;
        Vec2 fourth;
    } cases[] = {
        {"", 110, {50, -85}},
        {R"(columns="2")", 110, {160, -85}},
        {R"(columns="9")", 50, {380, -25}},
        {R"(rows="3")", 170, {160, -25}},
    };
    for (const auto& [settings, height, fourth] : cases) {
        Show(R"(<node name="Grid" pivot="top-left" size="320,0"><SizeFitter axis="y"/>
                  <GridLayout cell="100,50" spacing="10" align="top-left" )" +
             settings + R"(/>
                  <node name="1"/><node name="2"/><node name="3"/><node name="4"/></node>)");
        EXPECT_THAT(Find("Grid")->Size(), IsNear({320, height})) << settings;
        EXPECT_THAT(Find("4")->LocalPosition(), IsNear(fourth)) << settings;
        EXPECT_THAT(Find("4")->Size(), IsNear({100, 50}));
    }
}

} // namespace
