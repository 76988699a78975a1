/*
 * Presses and drags tiles in a horizontal list and checks whether each touch ends as a click, a
 * scroll or an icon pulled out of its tile. The fixture builds a canvas, fills the list with ten
 * tiles from a blueprint and notes four of the list's events. The tests then compare those notes
 * with the icon's parent and position and with the state of the ScrollRect.
 */
#include "framework/FrameworkTest.h"
#include "framework/lists/ScrollItem.h"
#include "framework/lists/ScrollLayer.h"
#include "framework/lists/ScrollViewHelper.h"
#include "support/Finger.h"

using namespace GameFramework;

namespace {

// A row of ten tiles, each 100 wide, of which four show. Icons can be pulled out upwards.
class ScrollViewTest : public FrameworkTest {
protected:
    ScrollViewTest() {
        // The members further down are initialised before this body runs, so mList is ready. The
        // blueprint has to be there before Init names it.
        AddResource("Tile.xml", R"(
            <use blueprint="UI/Blueprints/Common/Tile" size="100"><ScrollItem allowedDragDirection="Up" moveMinDistance=".5"/></use>)");
        // The first sprite is the icon at rest, the second the one it wears while it is pulled
        // out.
        mList->Init("Tile", ScrollViewBase::DataList(10, {Sprite::Named("coin"), Sprite::Named("gift_box"), true, {}}));
        mList->OnItemTouchBegin += Note("press");
        mList->OnItemClick += Note("click");
        mList->OnItemDragOut += Note("out");
        mList->OnItemBack += Note("back");
        RunFrames();
    }

    // The index counts the tiles as they are now. After a removal it means another tile, so tests
    // that remove one keep a Ref to the icon first.
    Ref<ScrollItemBase> Tile(int index) const { return mList->GetScrollItems().at(index); }
    Ref<Node> Icon(int index) const { return Tile(index)->icon->GetNode(); }

    Ref<Node> mCanvas = Build(R"(
        <node name="canvas"><Canvas/><CanvasScaler/><Raycaster/>
          <node name="list" size="400,100"><ScrollLayer/><ScrollRect axis="x" inertia="false"/>
            <node name="Viewport" stretch="both"><RectMask/>
              <node name="Content" stretch="y" anchor="left" pivot="left"><HorizontalLayout/><SizeFitter axis="x"/></node>
            </node>
            <node name="EventMask" stretch="both"><Image color="clear"/></node>
          </node>
        </node>)");
    Ref<ScrollLayer> mList = mCanvas->GetBelow<ScrollLayer>();
    Ref<ScrollRect> mScroll = mCanvas->GetBelow<ScrollRect>();
    Finger mFinger{*mEngine};
};

TEST_F(ScrollViewTest, ATapClicksUnlessEventsAreOff) {
    mFinger.Tap(Icon(1));
    // The second tap falls while the icon is still on its way back and is ignored, hence one
    // "press" and one "click".
    mFinger.Tap(Icon(1));
    RunSeconds(0.2);
    EXPECT_EQ(TakeNotes(), "press click back ");

    mList->SetEventEnable(false);
    mFinger.Tap(Icon(1));
    EXPECT_EQ(mNotes, "");
}

TEST_F(ScrollViewTest, ADragAlongTheListStaysAScroll) {
    mFinger.Press(Icon(3));
    mFinger.MoveBy({-300, 0}, 15);
    // Upwards is the direction in which icons come out, but this drag has already become a scroll
    // and must stay one.
    mFinger.MoveBy({0, 400}, 5);
    mFinger.Release();
    RunSeconds(0.5);
    EXPECT_EQ(mNotes, "press back ");
    // The tiles are 1000 wide and the list 400, so 600 can be scrolled, and 300 of that is half.
    EXPECT_NEAR(mScroll->NormalizedPosition().x, 0.5, 0.05);
    EXPECT_TRUE(Icon(3)->IsWithin(Tile(3)->GetNode()));
}

TEST_F(ScrollViewTest, AnIconThatIsPulledOutFollowsTheFingerAndGlidesHome) {
    const Vec2 home = Icon(1)->WorldPosition();
    const Ref<Image> placeholder = Tile(1)->GetNode().Find("CloneIcon")->Get<Image>();
    mFinger.Press(Icon(1));
    mFinger.MoveBy({0, 300}, 10);
    // 100 units of finger movement are one unit in the world here, so 300 become 3.
    EXPECT_THAT(Icon(1)->WorldPosition(), IsNear(home + Vec2(0, 3)));
    // While it is out, the icon hangs on the canvas, its clone fills the slot and the list cannot
    // scroll. All three are undone on the way back.
    EXPECT_TRUE(Icon(1)->Parent() == mCanvas && placeholder->IsEnabled() && !mScroll->IsEnabled());
    EXPECT_EQ(Tile(1)->icon->GetSprite()->name, "gift_box");

    mFinger.Release();
    RunSeconds(0.2);
    EXPECT_EQ(mNotes, "press out back ");
    EXPECT_THAT(Icon(1)->WorldPosition(), IsNear(home));
    EXPECT_TRUE(Icon(1)->IsWithin(Tile(1)->GetNode()) && !placeholder->IsEnabled() && mScroll->IsEnabled());
    EXPECT_EQ(Tile(1)->icon->GetSprite()->name, "coin");
}

TEST_F(ScrollViewTest, AnIconEndsInItsSlotEvenWhenThatHasMovedMeanwhile) {
    const Ref<Node> icon = Icon(2);
    const Vec2 slot = icon->LocalPosition();
    mFinger.Press(icon);
    mFinger.MoveBy({0, 300}, 10);
    mFinger.Release();
    // Every later tile moves one place to the left while the icon is in the air. A glide to the
    // slot's old place in the world would miss, which is why the local position is compared.
    mList->RemoveScrollItem(0);
    RunSeconds(0.5);
    EXPECT_THAT(icon->LocalPosition(), IsNear(slot));
}

TEST_F(ScrollViewTest, ADropThatRemovesItsTileLeavesTheListWorking) {
    const Ref<Node> icon = Icon(0);
    mList->OnItemTouchEnd += [&](ScrollItemBase&, Vec2) {
        // The tile is removed in the middle of its own drop, while its icon hangs on the canvas.
        // The icon must go with it all the same, and the ScrollRect must be switched on again.
        mList->RemoveScrollItem(0);
        return true;
    };
    mFinger.Press(icon);
    mFinger.MoveBy({0, 300}, 10);
    mFinger.Release();
    EXPECT_FALSE(icon);
    EXPECT_TRUE(mScroll->IsEnabled());
    EXPECT_EQ(mList->contentRoot->ChildCount(), 9);

    const Ref<ScrollItemBase> inserted = mList->InsertScrollItem({}, 2);
    EXPECT_EQ(inserted, Tile(2));
    EXPECT_EQ(Tile(2)->GetNode().SiblingIndex(), 2);
    // Nine tiles and the inserted one make ten, so 10 is the first index that does not exist.
    EXPECT_THROW(mList->RemoveScrollItem(10), Failure);
}

TEST_F(ScrollViewTest, ANewMoveReplacesARunningOneAndCentresItsTile) {
    mList->MoveComplete();
    RunSeconds(0.25);
    EXPECT_NEAR(mScroll->NormalizedPosition().x, 1, 0.001);

    ScrollViewHelper::ScrollRectMoveItemToCenter(*mScroll, 4, 0.1f);
    RunSeconds(1);
    // Had the move to the end gone on, the list would not rest with tile 4 in the middle.
    EXPECT_THAT(Tile(4)->GetNode().WorldPosition(), IsNear({0, 0}));
    // Centring tile 0 would need a scroll of 50 - 200 = -150, which is held at 0.
    EXPECT_EQ(ScrollViewHelper::CalculateCenterOnItem(*mScroll, Tile(0)->GetNode()), Vec2(0));
}

} // namespace
