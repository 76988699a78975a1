/*
 * Drives a two-paper book with a simulated finger, with page-turn requests and with an automatic
 * timer, then judges it by drawn pixels, the current paper and a count of flips. Open builds the
 * book, Hold drags and leaves the finger down, and LetGo releases it, so a dragging test calls
 * them in that order. Positions in Hold and PixelAt are offsets from the spine, and a negative x
 * lies on the left page.
 */
#include "framework/FrameworkBehaviourTypes.h"
#include "framework/book/AutoFlip.h"
#include "support/Finger.h"
#include "support/PixelTest.h"

using namespace GameFramework;

namespace {

constexpr Pixel kFirstFront{255, 0, 0, 255};
constexpr Pixel kFirstBack{0, 255, 0, 255};
constexpr Pixel kSecondFront{0, 0, 255, 255};
constexpr Pixel kNothing{0, 0, 0, 255};

std::string Page(std::string_view name, std::string_view color) {
    return fmt::format(
        "<node name='{}' size='320,480'><Image color='{}' raycast='false'/><CanvasGroup/><RectMask/></node>", name,
        color);
}

// Two papers, 320 x 480 a page, with the spine in the middle of the window.
class CurlBookTest : public PixelTest {
protected:
    CurlBookTest() { RegisterFrameworkBehaviours(); }

    // Markup passed as more lands on the book's own node, which is why tests can fetch AutoFlip or
    // AddDynamicPages through mBook->GetNode().
    void Open(std::string_view more = "") {
        const Ref<Node> canvas = BuildOnCanvas(fmt::format(
            R"(<use blueprint="UI/Blueprints/Common/CurlBook"><Raycaster/>
                 <CurlBook><paper front="a" back="b"/><paper front="c" back="d"/></CurlBook>{}{}{}{}{}</use>)",
            more, Page("a", "#FF0000"), Page("b", "#00FF00"), Page("c", "#0000FF"), Page("d", "white")));
        mBook = canvas->GetBelow<CurlBook>();
        mBook->OnFlip += [this] { ++mFlips; };
        RunFrames();
    }

    // The finger stays down on return. The second of running time comes before the drawing, so
    // that pixels are read with the page at rest under the finger.
    void Hold(Vec2 from, Vec2 to) {
        const Vec2 middle{384, 640};
        mFinger.Press(middle + from);
        mFinger.MoveTo(middle + to, 10);
        RunSeconds(1);
        DrawFrame();
    }
    void LetGo() {
        mFinger.Release();
        RunSeconds(0.4);
        DrawFrame();
    }

    Ref<CurlBook> mBook;
    int mFlips = 0;
    Finger mFinger{*mEngine};
};

TEST_F(CurlBookTest, ADraggedCornerShowsItsBackAndThePageBeneath) {
    Open();
    Hold({300, -220}, {20, -120});
    EXPECT_THAT(PixelAt(100, 200), LooksLike(kFirstFront));
    EXPECT_THAT(PixelAt(60, -115), LooksLike(kFirstBack));
    EXPECT_THAT(PixelAt(300, -200), LooksLike(kSecondFront));
    LetGo();
    // The corner was let go at x = 20, still on the right of the spine, so the page falls back and
    // no flip is counted.
    EXPECT_EQ(mBook->currentPaper + mFlips, 0);
    EXPECT_THAT(PixelAt(300, -200), LooksLike(kFirstFront));
    EXPECT_THAT(PixelAt(-200, 0), LooksLike(kNothing));
}

TEST_F(CurlBookTest, PastTheSpineATurnCompletesEitherWay) {
    Open();
    Hold({300, -220}, {-380, 300});
    LetGo();
    EXPECT_EQ(mBook->currentPaper, 1);
    EXPECT_THAT(PixelAt(-200, 0), LooksLike(kFirstBack));
    EXPECT_THAT(PixelAt(200, 0), LooksLike(kSecondFront));

    Hold({-300, -220}, {60, -140});
    EXPECT_THAT(PixelAt(20, -135), LooksLike(kFirstFront));
    EXPECT_THAT(PixelAt(-300, -200), LooksLike(kNothing));
    // Switched off only after the drag has begun: a turn already under way must still complete.
    mBook->interactable = false;
    LetGo();
    EXPECT_EQ(mBook->currentPaper, 0);
    EXPECT_EQ(mFlips, 2);
}

TEST_F(CurlBookTest, RequestsTurnOnePageAtATimeAndNoneBeyondTheEnds) {
    Open("<AutoFlip AutoStartFlip='false' PageFlipTime='.5'/>");
    AutoFlip& flip = *mBook->GetNode().Get<AutoFlip>();
    flip.FlipLeftPage();
    // The second request of a round comes while the first page is still turning and is dropped.
    // Two papers therefore give 1, then 2, and the third round stays at 2.
    for (const int expected : {1, 2, 2}) {
        flip.FlipRightPage();
        flip.FlipRightPage();
        RunSeconds(0.5);
        EXPECT_EQ(mBook->currentPaper, expected);
        EXPECT_EQ(mFlips, expected);
    }
    // A number below the range is clamped to the first paper.
    mBook->SetCurrentPaper(-5);
    EXPECT_EQ(mBook->currentPaper, 0);
}

TEST_F(CurlBookTest, TheClockTurnsAllPagesIncludingAddedOnes) {
    AddResource("Page.xml", Page("added", "white"));
    Open("<AutoFlip/><AddDynamicPages FrontPageBlueprint='Page' BackPageBlueprint='Page'/>");
    mBook->GetNode().Get<AddDynamicPages>()->AddPaper(*mBook);
    // One flip has happened by 6.9 seconds and three by 18.9: the two papers from Open and the
    // added one. AutoFlip then disables itself.
    RunSeconds(6.9);
    EXPECT_EQ(mFlips, 1);
    RunSeconds(12);
    EXPECT_EQ(mFlips, 3);
    EXPECT_FALSE(mBook->GetNode().Get<AutoFlip>()->IsEnabled());
}

TEST_F(CurlBookTest, ATurnOutlastsANewLayoutAndGivesWayToAJump) {
    Open();
    Hold({300, -220}, {20, -120});
    mBook->UpdatePages();
    RunFrames();
    DrawFrame();
    EXPECT_THAT(PixelAt(60, -115), LooksLike(kFirstBack));

    mFinger.Release();
    // The release and the jump fall between the same two frames. The jump wins, and the abandoned
    // turn must not raise OnFlip later.
    mBook->SetCurrentPaper(2);
    RunSeconds(1);
    EXPECT_EQ(mBook->currentPaper, 2);
    EXPECT_FALSE(mBook->IsTurning() || mFlips > 0);
}

TEST_F(CurlBookTest, APageThatIsLetGoWhileTheBookIsHiddenFallsBack) {
    Open();
    Hold({300, -220}, {20, -120});
    // Hidden before the release, so the fall back to paper 0 has to be settled once the book is
    // active again.
    mBook->GetNode().SetActive(false);
    LetGo();
    mBook->GetNode().SetActive(true);
    RunSeconds(0.5);
    EXPECT_FALSE(mBook->IsTurning());
    EXPECT_EQ(mBook->currentPaper, 0);
}

} // namespace
