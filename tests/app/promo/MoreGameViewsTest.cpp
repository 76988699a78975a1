/*
 * Shows promos as a card in the wardrobe and as a splash over the game, in an off-screen window
 * whose pictures can be read back. A test edits mAdSet, chooses what /clip serves (a film, useless
 * bytes or a stalled reply) and calls Offer or ShowSplash. Opened pages and the requests on the
 * server then tell what a tap or a showing led to.
 */
#include "app/promo/PromoTest.h"
#include "character/dressup/DressUpMenuUI.h"
#include "engine/core/timing/Time.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/pictures/Png.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "support/PixelTest.h"
#include "support/TestClip.h"

using testing::IsEmpty, testing::SizeIs;

class MoreGameViewsTest : public PromoTest {
protected:
    MoreGameViewsTest() { Settings::SetInt("game_guide_enable", 0); }

    // The node can be there before its player has a texture, so both are awaited.
    void AwaitFilm() {
        Await([] { return Find("VideoPlayer") && Find("VideoPlayer")->Get<VideoPlayer>()->GetTexture(); });
    }

    // The picture is left beside those of the journeys.
    Bitmap Photograph(const std::string& name) {
        // A frame is run first, so that the window holds the present state when it is read.
        mEngine->RunFrame(0, true);
        const Bitmap picture = Renderer::ReadWindow();
        const std::filesystem::path folder = App::ExecutableFolder() / "journeys/promo";
        std::filesystem::create_directories(folder);
        Files::Write(folder / (name + ".png"), Png::Encode(picture));
        return picture;
    }

    // The format must be changed before Offer, which turns mAdSet into the server's reply at that
    // moment.
    void ShowSplash() {
        mAdSet["adFormat"] = "SPLASH";
        Offer();
        ASSERT_TRUE(Promos().ShowSplash([this] { ++mTimesClosed; }));
    }

    Window mWindow{WindowOptions{.size = IVec2(768, 1280), .isOffScreen = true}};
    int mTimesClosed = 0;
};

TEST_F(MoreGameViewsTest, TheWardrobeWaitsForAPromoPlaysItAndFreesItOnLeaving) {
    mServer.Answer("/clip", {TestClip().Bytes()});
    EnterScene("DressUpScene");
    RunSeconds(3);
    EXPECT_FALSE(Find("MoreGameHome"));
    EXPECT_FALSE(Find("MoreGameOppo"));

    // The promo arrives after the scene was entered, so the wardrobe has to pick it up by itself.
    Offer();
    AwaitFilm();
    const Ref<Node> card = Find("MoreGameHome");
    EXPECT_EQ(card->Find("Title")->Get<Text>()->GetText(), "Sunny Hill");
    const Vec2 film = Finger::Place(card->Find("VideoPlayer")).point;
    const Bitmap picture = Photograph("wardrobe");
    // Finger points count y from the bottom and picture rows from the top. With a height of 1280
    // and a film centred at y 500, row 825 is read, 45 rows below the centre.
    EXPECT_THAT(picture.At(film.x, picture.Height() - film.y + 45), LooksLike({91, 191, 107, 255}, 12));

    mFinger.Tap(card);
    EXPECT_THAT(mOpenedPages, SizeIs(1));
    // Leaving the wardrobe closes the card and lets the next ad set be fetched, so a promo is
    // ready again.
    EnterScene("MainScene");
    AwaitReplies();
    RunFrames();
    EXPECT_THAT(Requests("display"), SizeIs(1));
    EXPECT_TRUE(Promos().IsNativeReady());
}

TEST_F(MoreGameViewsTest, HidingStopsThePollAndTakesAwayTheStoresButton) {
    Settings::SetString("app_tag", "cn_oppo");
    Restart();
    EnterScene("DressUpScene");
    EXPECT_TRUE(Find("MoreGameOppo"));
    Find("DressUpMenuUI")->Get<DressUpMenuUI>()->HideMoreGame();
    Offer();
    // The offer comes after the hiding, and 3 seconds would give a poll that was still running
    // time to show the card.
    RunSeconds(3);
    EXPECT_FALSE(Find("MoreGameOppo"));
    EXPECT_FALSE(Find("MoreGameHome"));
}

TEST_F(MoreGameViewsTest, AHostileAdSetOpensNothingAndLeavesTheWardrobePlayable) {
    const TestClip clip;
    // Zero is the edge case for a duration by which time is divided into windows.
    mAdSet["frequencyDuration"] = 0;
    // The clip exists on disk, so a player that does not play shows that the file address was
    // refused, not that the film was missing.
    mAdSet["material"]["videoUrl"] = "file://" + clip.Path();
    mAdSet["material"]["url"] = "file:///bin/sh";
    // The title is markup for an oversized picture, and the description is far too long for its
    // box, so it must be cut with an ellipsis.
    mAdSet["material"]["title"] = "<quad name=coin size=9999 pivotY=0.5 width=1 />";
    mAdSet["material"]["description"] = std::string(40'000, 'W');
    Offer();
    EnterScene("DressUpScene");
    RunSeconds(2);
    Photograph("hostile");
    const Ref<Node> card = Find("MoreGameHome");
    EXPECT_FALSE(card->GetBelow<VideoPlayer>()->IsPlaying());
    const Ref<Text> description = card->Find("Description")->Get<Text>();
    EXPECT_THAT(description->GetText(), testing::EndsWith("WWW…"));
    EXPECT_FALSE(description->Overflows());
    mFinger.Tap(card);
    AwaitReplies();
    EXPECT_THAT(mOpenedPages, IsEmpty());
    // The click is still reported although its page is not opened.
    EXPECT_THAT(Requests("click"), SizeIs(1));

    mFinger.Tap(Find("Shop"));
    EXPECT_TRUE(Find("ShopUIPanel"));
}

TEST_F(MoreGameViewsTest, ThereIsOneNativeViewAtATime) {
    Answer("appLaunch", {R"({"code": 0, "data": [{"site": "a"}, {"site": "b"}]})"});
    Offer();
    // While b is on view every other way of showing is refused, even though a has an ad set
    // waiting. The host node that was refused is left inactive.
    EXPECT_TRUE(Promos().ShowNativeWithSite("b", nullptr));
    const Ref<Node> other = Node::Create("Other");
    EXPECT_FALSE(Promos().ShowNativeInNode(other));
    EXPECT_FALSE(other->IsActive());
    EXPECT_FALSE(Promos().ShowNative(nullptr));
    EXPECT_TRUE(Promos().IsNativeReady("a"));
    EXPECT_FALSE(Promos().IsNativeReady("b"));
}

TEST_F(MoreGameViewsTest, TheSplashOutlivesTheSceneAndIsClosedFromTheFilmsCorner) {
    mServer.Answer("/clip", {TestClip().Bytes()});
    ShowSplash();
    EnterScene("DressUpScene");
    const Ref<Node> film = MoreGameViewSplash::active->GetNode().Find("VideoPlayer");
    Await([film] { return film->Get<VideoPlayer>()->GetTexture() != nullptr; });
    RunSeconds(5);
    Photograph("splash");
    // The film is 4:3 and fills the width, leaving a bar above and below. In a node of 768 by 1280
    // it is 576 high, each bar is 352, and the button stands at -392, inside the film's corner.
    const float bar = (film->Size().y - film->Size().x * 3 / 4) / 2;
    EXPECT_THAT(film->Find("Close")->AnchoredPosition(), IsNear(Vec2(-40, -40 - bar)));

    mFinger.Tap(film);
    EXPECT_THAT(mOpenedPages, SizeIs(1));
    // The button lies on the film, so its tap must close the splash without also counting as a tap
    // on the film: the number of opened pages stays at one.
    mFinger.Tap(film->Find("Close"));
    EXPECT_EQ(mTimesClosed, 1);
    EXPECT_FALSE(film);
    EXPECT_THAT(mOpenedPages, SizeIs(1));
}

// A splash that could never be closed would keep her from the game for good, whatever the scene.
TEST_F(MoreGameViewsTest, ABrokenFilmLetsTheSplashBeClosedOnceTheDelayIsOver) {
    mServer.Answer("/clip", {"This is no film."});
    ShowSplash();
    const Ref<VideoPlayer> film = Find("VideoPlayer")->Get<VideoPlayer>();
    Await([film] { return !film->IsPlaying(); });
    RunSeconds(6);
    Photograph("splash-without-film");
    ASSERT_TRUE(Find("Close"));
    // Without a picture there are no bars to allow for, so the button stands 40 from both edges.
    EXPECT_THAT(Find("Close")->AnchoredPosition(), IsNear(Vec2(-40)));
    mFinger.Tap(Find("Close"));
    EXPECT_EQ(mTimesClosed, 1);
}

// The delay alone does not bring the button while the film is on its way, but she is not kept waiting for ever.
TEST_F(MoreGameViewsTest, AFilmThatIsOnItsWayIsAwaitedForAWhileAfterTheDelay) {
    mServer.Answer("/clip", {"", 200, LoopbackServer::Delivery::Stalled});
    ShowSplash();
    // The ad set's delay is 5 seconds. The button is missing at 14 seconds and there at 16, so the
    // extra wait ends 9 to 11 seconds after the delay.
    RunSeconds(5 + 9);
    ASSERT_TRUE(Find("VideoPlayer")->Get<VideoPlayer>()->IsPlaying());
    EXPECT_FALSE(Find("Close"));
    RunSeconds(2);
    EXPECT_TRUE(Find("Close"));
}

TEST_F(MoreGameViewsTest, NoDelayHoldsThePlayerForMoreThanAMinute) {
    mServer.Answer("/clip", {TestClip().Bytes()});
    // Two billion still fits in a signed 32-bit integer, so the value is read and then capped, not
    // refused.
    mAdSet["closableDelay"] = 2'000'000'000;
    ShowSplash();
    AwaitFilm();
    RunSeconds(61);
    EXPECT_TRUE(Find("Close"));
}
