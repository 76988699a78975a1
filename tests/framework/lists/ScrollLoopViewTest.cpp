/*
 * Drags a list that shows many rows on a few reused nodes, and checks that every row in view has
 * the right node in the right place. Make builds the list and records through OnItemVisible which
 * row each node was last filled with. Fling drags and then compares that record and the positions
 * in each frame. Make has to come before anything that uses mList, and SetMaxItemCount after it,
 * so that the first fillings are recorded as well.
 */
#include "framework/lists/ScrollLoopView.h"

#include "framework/FrameworkTest.h"
#include "support/Finger.h"

#include <map>

using namespace GameFramework;

namespace {

// A view of five items, each 100 long.
class ScrollLoopViewTest : public FrameworkTest {
protected:
    ScrollLoopViewTest() { AddResource("Item.xml", R"(<node name="Item" size="100"><Image/></node>)"); }

    void Make(std::string_view axis = "y", std::string_view layout = "top") {
        // A test may call Make several times. The earlier canvas has to go, or two lists would lie
        // under the finger.
        if (mList)
            mList->GetNode().Parent()->DestroyNow();
        const Ref<Node> canvas = Build(fmt::format(R"(
            <node name="Canvas"><Canvas/><CanvasScaler/><Raycaster/>
              <node name="List" size="500"><Image/><RectMask/><ScrollRect axis="{}"/>
                <ScrollLoopView item="Item" container="Content" layout="{}"/>
                <node name="Content"/>
              </node>
            </node>)",
                                                   axis, layout));
        mList = canvas->GetBelow<ScrollLoopView>();
        mList->OnItemVisible += [this](Ref<Node> node, int index) {
            mFilledWith[&*node] = index;
            ++mFillings;
        };
    }

    // The unit vector towards higher rows: down in a vertical list, right in a horizontal one.
    // With it the same sums serve both axes.
    Vec2 Onwards() const { return mList->IsVertical() ? Vec2(0, -1) : Vec2(1, 0); }
    Ref<Node> Content() const { return mList->GetNode().Find("Content"); }
    // Where the start of a node lies, from the start of the view.
    float StartOf(const Node& node) const {
        const Vec2 centre = mList->GetNode().ToLocal(node.ToWorld(node.LocalRect().Centre()));
        // The view is 500 long and measured from its middle, hence the 250. The bool picks the
        // axis, 1 being y. For row 0 of an unscrolled vertical list the centre is at y = 200,
        // which gives -200 + 250 - 50 = 0.
        return glm::dot(centre, Onwards()) + 250 - node.Size()[mList->IsVertical()] / 2;
    }

    // Every row that is in view has a node in its place, which the owner has filled with that row.
    testing::AssertionResult ShowsTheRightRows(int count) {
        const float scrolled = -StartOf(*Content());
        // Rows of which less than about one unit shows are not asked for. Scrolled by 250, the
        // loop runs from 251 / 100 = 2 to 7, as 700 < 749; scrolled by 200, from 2 to 6. Pulled
        // back past the start, the value is negative and max keeps the first row at 0.
        for (int row = std::max(0, int((scrolled + 1) / 100)); row < count && row * 100 < scrolled + 499; ++row) {
            const Ref<Node> node = mList->GetItemObject(row);
            if (!node || !node->IsActive() || mFilledWith[&*node] != row ||
                std::abs(StartOf(*node) + scrolled - row * 100) > 1)
                return testing::AssertionFailure() << "row " << row << " at " << scrolled;
        }
        return testing::AssertionSuccess();
    }

    // A direction of 1 pulls the content against Onwards and so towards the end, -1 back to the
    // start. The ASSERT leaves just this method; a caller that must stop as well needs
    // ASSERT_NO_FATAL_FAILURE.
    void Fling(float direction, int count) {
        const Vec2 middle = Finger::Place(mList->GetNode()).point;
        mFinger.Drag(middle + Onwards() * direction * 200.0f, middle - Onwards() * direction * 200.0f, 3);
        for (int frame = 0; frame < 20; ++frame) {
            RunFrames();
            ASSERT_TRUE(ShowsTheRightRows(count));
        }
    }

    Ref<ScrollLoopView> mList;
    std::map<Node*, int> mFilledWith;
    int mFillings = 0;
    Finger mFinger{*mEngine};
};

TEST_F(ScrollLoopViewTest, TenThousandRowsAreDraggedToTheEndAndBackOnSixNodes) {
    constexpr int kRows = 10'000;
    Make();
    mList->SetMaxItemCount(kRows);
    const std::vector<Ref<Node>> pool = mList->GetAllItemObject();
    for (const int direction : {1, -1})
        for (int flings = 0; !mList->IsEnd(direction); ++flings) {
            // Ends the test if the list stops moving before it reports its end, instead of looping
            // for ever.
            ASSERT_LT(flings, kRows);
            ASSERT_NO_FATAL_FAILURE(Fling(direction, kRows));
        }
    EXPECT_EQ(mList->GetAllItemObject(), pool);
    // Five rows fill the view, and the sixth is needed when the first and last are both cut off.
    EXPECT_EQ(Content()->ChildCount(), 6);
    EXPECT_EQ(mFilledWith.size(), 6u);
}

TEST_F(ScrollLoopViewTest, EveryLayoutShowsTheRightRowsAlsoWhenFlungPastItsEnds) {
    for (const char* axis : {"x", "y"})
        for (const char* layout : {"top", "centre", "bottom"}) {
            SCOPED_TRACE(fmt::format("{} {}", axis, layout));
            Make(axis, layout);
            mList->SetMaxItemCount(23);
            EXPECT_NEAR(StartOf(*Content()), 0, 0.1);
            for (const int direction : {1, -1}) {
                // 23 rows are 2300 long, of which 1800 can be scrolled. Four flings drag 1600, and
                // the glide after each brings the rest.
                for (int flings = 0; flings < 4; ++flings)
                    Fling(direction, 23);
                EXPECT_TRUE(mList->IsEnd(direction) && !mList->IsEnd(-direction));
            }
        }
}

TEST_F(ScrollLoopViewTest, AStepRefillsOneNodeAndAJumpBringsItsRowIntoView) {
    for (const char* layout : {"top", "centre", "bottom"}) {
        Make("y", layout);
        mList->SetMaxItemCount(100);
        mFillings = 0;
        mList->MoveOne(1);
        RunFrames();
        // Six nodes held rows 0 to 5 and now hold 1 to 6, so row 6 alone is new.
        EXPECT_EQ(mFillings, 1);
        EXPECT_NEAR(StartOf(*mList->GetItemObject(1)), 0, 0.1);

        mList->MoveToIndex(50);
        // A jump forwards makes its row the last whole one in view: 500 - 100 = 400. Row 1 is then
        // far outside and has no node.
        EXPECT_NEAR(StartOf(*mList->GetItemObject(50)), 400, 0.1);
        EXPECT_FALSE(mList->GetItemObject(1));

        mFillings = 0;
        mList->SetMaxItemCount(100);
        // Setting the same count again fills all six nodes afresh, yet keeps the scroll position.
        EXPECT_EQ(mFillings, 6);
        EXPECT_NEAR(StartOf(*mList->GetItemObject(50)), 400, 0.1);
    }
}

TEST_F(ScrollLoopViewTest, AShortListHidesSpareNodesUntilItGrowsAndScrolls) {
    Make();
    mList->SetMaxItemCount(3);
    RunFrames();
    mList->AddNew(20);
    // Growing to 23 rows does not wake the spare nodes by itself; the fling after it has to.
    EXPECT_EQ(std::ranges::count_if(mList->GetAllItemObject(), [](Ref<Node> node) { return node->IsActive(); }), 3);
    Fling(1, 23);
}

TEST_F(ScrollLoopViewTest, PullingPastTheThresholdShowsAndHidesOnce) {
    Make();
    mList->SetMaxItemCount(20);
    mList->SetRefreshFlag(-100, Note("show"), Note("hide"));
    mFinger.Press(mList->GetItemObject(0));
    // Many of the 20 steps lie beyond the threshold, but "show" may come just once.
    mFinger.MoveBy({0, -600}, 20);
    EXPECT_EQ(TakeNotes(), "show ");
    mFinger.Release();
    RunSeconds(2);
    EXPECT_EQ(TakeNotes(), "hide ");
}

} // namespace
