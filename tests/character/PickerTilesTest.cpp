// The tiles of every picker in the game, as their blueprints make them: a wardrobe piece, a tab, a seed or decoration,
// and the studio's paints and templates.

#include "framework/lists/ScrollView.h"
#include "framework/utils/UiAtlas.h"
#include "support/game/GameTest.h"

using namespace GameFramework;

namespace {

class PickerTilesTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    PickerTilesTest() {
        // A tab's selected picture is its icon's name with "_s".
        const ScrollItemData data(UiAtlas::GetSprite(UiAtlas::AtlasType::Game, "tab_hat"), false);
        mList->Init(GetParam(), {data});
        mList->SetEventEnable(true);
        mList->OnItemClick += [this](ScrollItemBase&) { ++mClicks; };
        RunFrames();
    }

    Ref<Node> Icon() const { return mList->GetScrollItems().at(0)->icon->GetNode(); }

    Ref<Node> mCanvas = Build(R"(
        <node name="canvas"><Canvas/><CanvasScaler/><Raycaster/>
          <node name="list" size="400"><ScrollView/><ScrollRect axis="y" inertia="false"/>
            <node name="Viewport" stretch="both"><RectMask/>
              <node name="Content" stretch="x" anchor="top" pivot="top"><VerticalLayout/><SizeFitter axis="y"/></node>
            </node>
          </node>
        </node>)");
    Ref<ScrollView> mList = mCanvas->GetBelow<ScrollView>();
    int mClicks = 0;
};

// Otherwise a piece is put on and at once taken off again.
TEST_P(PickerTilesTest, ASecondTapWhileTheIconGlidesHomeIsNoClick) {
    mFinger.Tap(Icon());
    mFinger.Tap(Icon());
    RunSeconds(0.5);
    EXPECT_EQ(mClicks, 1);

    mFinger.Tap(Icon());
    EXPECT_EQ(mClicks, 2);
}

INSTANTIATE_TEST_SUITE_P(EveryPicker, PickerTilesTest,
                         testing::Values("UI/Blueprints/DressUp/DressUpScrollItem",
                                         "UI/Blueprints/DressUp/DressUpTypeScrollItem",
                                         "UI/Blueprints/Garden/FlowerScrollItem", "UI/Blueprints/Diy/DiyScrollItem",
                                         "UI/Blueprints/Diy/DiyTemplateScrollItem"));

} // namespace
