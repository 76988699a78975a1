/*
 * Plays a small test clip from a local HTTP server into a render target and waits for the player
 * to show a frame or stop. Success is judged by pixels and timing, refusal by a missing texture
 * together with one warning. The server's replies are set before playing, so each kind of bad
 * source is just another answer at some path. Taking the warnings empties their list, which lets a
 * test check several sources in turn.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/core/Random.h"
#include "engine/core/timing/Time.h"
#include "support/LoopbackServer.h"
#include "support/PixelTest.h"
#include "support/TestClip.h"

using testing::ElementsAre, testing::IsEmpty, testing::StartsWith;

class VideoPlayerTest : public PixelTest {
protected:
    VideoPlayerTest() { mServer.Answer("/clip", {mClip.Bytes()}); }

    void Play(const std::string& path) { mPlayer->Play(mServer.Address() + path, mTarget); }
    void AwaitEnd() {
        Await([this] { return !mPlayer->IsPlaying(); });
    }
    // Judges a pixel near the corner by whether blue outweighs red. Until the first frame there is
    // no texture, and the wait goes on whichever colour is asked for.
    void AwaitSky(bool isBlue) {
        Await([this, isBlue] {
            const auto& frame = mPlayer->GetTexture();
            return frame && (frame->Pixels().At(2, 2).b > frame->Pixels().At(2, 2).r) == isBlue;
        });
    }
    // Waits for the player to stop first, since the refusal may come some time after Play. The
    // matcher demands exactly one warning, so a repeated one fails too.
    void ExpectRefused() {
        AwaitEnd();
        EXPECT_FALSE(mPlayer->GetTexture());
        EXPECT_THAT(TakeWarnings(), ElementsAre(StartsWith("A video cannot be played")));
    }

    TestClip mClip;
    LoopbackServer mServer;
    std::shared_ptr<RenderTexture> mTarget = std::make_shared<RenderTexture>(IVec2(80, 100));
    Ref<VideoPlayer> mPlayer = Node::Create("Player")->Add<VideoPlayer>();
};

TEST_F(VideoPlayerTest, TheFilmIsFittedUprightIntoTheTargetAndLoops) {
    mPlayer->SetLooping(true);
    Play("/clip");
    AwaitSky(true);
    // The film is 80 by 60 and the target 80 by 100, which leaves bands of 20 above and below.
    // Rows 18 and 81 must stay transparent, while 23 and 77 lie just inside the picture.
    EXPECT_EQ(mPlayer->GetTexture()->Size(), IVec2(80, 60));
    const Bitmap shown = mTarget->Pixels();
    EXPECT_EQ(shown.At(40, 18).a, 0);
    // Sky at the top and green at the bottom prove that the picture isn't upside down; the
    // tolerance allows for colours changed by compression.
    EXPECT_THAT(shown.At(40, 23), LooksLike({104, 195, 251, 255}, 12));
    EXPECT_THAT(shown.At(40, 77), LooksLike({91, 191, 107, 255}, 12));
    EXPECT_EQ(shown.At(40, 81).a, 0);

    // A wait returns at once if the colour already fits, so the colours alternate to force a real
    // change of picture every time.
    for (const bool isBlue : {false, true, false})
        AwaitSky(isBlue);
    mPlayer->GetNode().DestroyNow();
    // Destroying the player must release its share of the target right away, leaving the test as
    // the sole owner.
    EXPECT_EQ(mTarget.use_count(), 1);
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(VideoPlayerTest, WithoutLoopingItTakesItsTimeAndEnds) {
    Play("/clip");
    AwaitSky(true);
    const double start = Time::Real();
    AwaitEnd();
    // Real time is measured from the first blue frame, so a player that showed frames as fast as
    // it could decode them would end too soon.
    EXPECT_GT(Time::Real() - start, 0.7);
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(VideoPlayerTest, NoAddressRedirectOrPlaylistLeadsToALocalFile) {
    const std::string local = "file://" + mClip.Path();
    const std::string withoutScheme = mServer.Address().substr(std::string("http://").size()) + "/clip";
    for (const std::string& url : {local, mClip.Path(), "concat:" + mClip.Path(), withoutScheme}) {
        SCOPED_TRACE(url);
        mPlayer->Play(url, mTarget);
        ExpectRefused();
    }

    const auto playlist = [](const std::string& entry) {
        return "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" + entry + "\n#EXT-X-ENDLIST\n";
    };
    // These arrive over plain HTTP but point elsewhere: a redirect to a file, playlists naming a
    // file and a clip on the server, and a concat script. The playlist that names the server's own
    // clip is refused as well, so it is the format that is turned down and not just its target.
    const LoopbackServer::Reply replies[] = {{.status = 302, .location = local},
                                             {playlist(local)},
                                             {playlist(mServer.Address() + "/clip")},
                                             {"ffconcat version 1.0\nfile '" + mClip.Path() + "'\n"}};
    for (const LoopbackServer::Reply& reply : replies) {
        SCOPED_TRACE(reply.body);
        mServer.Answer("/list.m3u8", reply);
        Play("/list.m3u8");
        ExpectRefused();
    }
    // A refusal alone could come after a fetch; the empty request log shows that the clip was not
    // even asked for.
    EXPECT_THAT(mServer.RequestsTo("/clip"), IsEmpty());
}

TEST_F(VideoPlayerTest, WhatIsNoFilmIsAWarningAndThePlayerStillWorks) {
    const std::string clip = mClip.Bytes();
    const LoopbackServer::Reply replies[] = {{""},
                                             {"<html>Not here</html>"},
                                             {clip.substr(0, clip.size() / 2)},
                                             {.body = clip, .delivery = LoopbackServer::Delivery::CutOff},
                                             {.status = 404}};
    // Looping is on so that a player that restarted a failing film would keep playing and fail the
    // wait for its end.
    mPlayer->SetLooping(true);
    for (const LoopbackServer::Reply& reply : replies) {
        mServer.Answer("/bad", reply);
        Play("/bad");
        ExpectRefused();
    }
    // The same player is used again, so nothing left over from the failures may block a good film.
    Play("/clip");
    AwaitSky(true);
}

TEST_F(VideoPlayerTest, ADamagedFilmComesToAnEnd) {
    // Damage differs per attempt, so the outcome may be a refusal or a partly playable film; only
    // reaching an end is required, and warnings aren't checked. The byte index relies on Range
    // leaving out its upper bound.
    for (int attempt = 0; attempt < 20; ++attempt) {
        std::string damaged = mClip.Bytes();
        for (int count = 0; count < 30; ++count)
            damaged[Random::Range(0, static_cast<int>(damaged.size()))] = static_cast<char>(Random::Range(0, 256));
        mServer.Answer("/damaged", {damaged});
        Play("/damaged");
        AwaitEnd();
    }
}

TEST_F(VideoPlayerTest, WithoutTheModuleThereIsNoVideo) {
    // The player already exists at this point, so the test depends on the module name being read
    // no earlier than Play. The name is static and outlives the test, so it is put back at the end
    // for the tests that follow.
    const std::string module = std::exchange(VideoPlayer::moduleName, "missing.so");
    Play("/clip");
    ExpectRefused();
    VideoPlayer::moduleName = module;
}
