/*
 * Runs the game against a local server that plays the app server, and checks how the remote
 * configuration is fetched, read and obeyed. The reply is prepared first and the game restarted,
 * because it asks for its configuration at the start. Tests then look at the requests the server
 * received, the values the application gives out and what was logged. A bad or absent reply must
 * leave the defaults in force.
 */
#include "app/AdsManager.h"
#include "data/variants/ABTestManager.h"
#include "engine/core/timing/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/App.h"
#include "support/LoopbackServer.h"
#include "support/game/GameTest.h"

using namespace testing;
using Delivery = LoopbackServer::Delivery;

namespace {

constexpr const char* kConfiguration = "/api/game/v1/config/cloudconfig/test.identifier";
constexpr const char* kReport = "/api/guard/v1/package";

} // namespace

class AppServerTest : public GameTest {
protected:
    // Reply and address must be in place before the restart, which sends the request.
    void StartWith(LoopbackServer::Reply configuration) {
        mServer.Answer(kConfiguration, std::move(configuration));
        ZelkApplication::appServer = mServer.Address();
        Restart();
    }

    // Returns once the reply has been dealt with; a test whose reply never completes uses
    // StartWith instead.
    void Receive(LoopbackServer::Reply configuration) {
        StartWith(std::move(configuration));
        AwaitReplies();
    }

    LoopbackServer mServer;
};

TEST_F(AppServerTest, WithoutAServerNothingIsRequested) {
    mApp->RequestRemoteParams();
    // Looks over several frames, since a request might also begin later than the call.
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_FALSE(WebRequest::IsAnyUnderWay());
        RunFrames();
    }
    EXPECT_THAT(TakeWarnings(), IsEmpty());
    EXPECT_TRUE(mApp->CanAdsByRemote());
    EXPECT_EQ(mApp->GetRemoteInt("any", 7), 7);
}

// The first request and the three retries make four. The last retry meets a good reply, and its
// value takes effect only then.
TEST_F(AppServerTest, RetriesAfterTwoFourAndEightSecondsAndReportsThePackageOnce) {
    Receive({.status = 503});
    for (const int delay : {2, 4, 8}) {
        EXPECT_THAT(TakeWarnings(), ElementsAre(fmt::format(
                                        "failed to get cloud data test.identifier, retry after {} seconds", delay)));
        // The good reply is set while the last wait runs, before the retry goes out.
        if (delay == 8)
            mServer.Answer(kConfiguration, {R"({"ads": false})"});
        const double failedAt = Time::Now();
        // The time limit ends the loop if no retry comes, and the check below then fails instead
        // of hanging.
        while (!WebRequest::IsAnyUnderWay() && Time::Now() < 60)
            RunFrames();
        EXPECT_NEAR(Time::Now() - failedAt, delay, 0.1);
        EXPECT_TRUE(mApp->CanAdsByRemote());
        AwaitReplies();
    }
    EXPECT_FALSE(mApp->CanAdsByRemote());

    // Had the waits gone on doubling, the next would be 16 seconds, so 20 would reveal a further
    // request.
    RunSeconds(20);
    AwaitReplies();
    EXPECT_THAT(mServer.RequestsTo(kConfiguration),
                AllOf(SizeIs(4), Each(Field(&LoopbackServer::Request::method, "GET"))));
    const std::vector<LoopbackServer::Request> reports = mServer.RequestsTo(kReport);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].method, "POST");
    EXPECT_EQ(reports[0].body, "projectCode=058&identifier=test.identifier");
    EXPECT_THAT(reports[0].headers, Contains(Pair("Content-Type", "application/x-www-form-urlencoded")));
}

// A value of another kind is treated as missing, without conversion. The text "false" does not
// turn adverts off, 3 is no float and 3.0 no int. 2147483648 is one more than an int holds, while
// -2147483648 just fits.
TEST_F(AppServerTest, AValueCountsOnlyAsItsOwnKind) {
    Receive({R"({"ads": "false", "whole": 3, "real": 3.0, "least": -2147483648, "large": 2147483648,
                 "vast": 18446744073709551615, "flag": true})"});
    EXPECT_TRUE(mApp->CanAdsByRemote());
    EXPECT_EQ(mApp->GetRemoteString("ads", ""), "false");
    EXPECT_EQ(mApp->GetRemoteInt("whole", 9), 3);
    EXPECT_EQ(mApp->GetRemoteFloat("whole", 9), 9);
    EXPECT_EQ(mApp->GetRemoteFloat("real", 9), 3);
    EXPECT_EQ(mApp->GetRemoteInt("least", 9), INT_MIN);
    for (const char* key : {"real", "large", "vast", "flag", "missing"})
        EXPECT_EQ(mApp->GetRemoteInt(key, 9), 9) << key;
}

TEST_F(AppServerTest, TheStopSwitchEndsTheGame) {
    Receive({R"({"game_run": false})"});
    EXPECT_TRUE(App::IsQuitRequested());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(std::string(52, '#'))));
}

// Two of the bodies contain the stop switch, one inside an array and one in an object that breaks
// off; neither may stop the game. The 60,000 open brackets test that deep nesting ends in a parse
// error and not in an exhausted stack.
TEST_F(AppServerTest, AReplyThatIsNoJsonObjectIsLoggedAndNotAskedForAgain) {
    for (const std::string& body : {std::string("<html>"), std::string(R"([{"game_run": false}])"), std::string(),
                                    std::string(R"({"game_run": false, "ads)"), std::string(60'000, '[')}) {
        Receive({body});
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("cloud data parse error:")));
        EXPECT_THAT(TakeWarnings(), IsEmpty());
        EXPECT_EQ(mApp->GetRemoteOriginalJsonData(), nullptr);
        EXPECT_FALSE(App::IsQuitRequested());
    }
}

// Unlike unreadable text, a failed transfer is tried again. Both bodies begin with a complete stop
// order, so using what had arrived would quit the game. The second is a little over 8 MiB.
TEST_F(AppServerTest, ACutOffOrHugeReplyCountsAsNoReply) {
    const std::string stop = R"({"game_run": false})";
    for (const LoopbackServer::Reply& reply :
         {LoopbackServer::Reply{.body = stop + std::string(100, ' '), .delivery = Delivery::CutOff},
          LoopbackServer::Reply{.body = stop + std::string(8 << 20, ' ')}}) {
        Receive(reply);
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("retry after 2 seconds")));
        EXPECT_FALSE(App::IsQuitRequested());
    }
}

TEST_F(AppServerTest, TheGameRunsAndQuitsWhileAReplyStalls) {
    StartWith({.body = "{        }", .delivery = Delivery::Stalled});
    // Frames of zero length let the request reach the server without game time passing.
    while (mServer.RequestsTo(kConfiguration).empty())
        mEngine->RunFrame(0);
    RunSeconds(5);
    EXPECT_TRUE(WebRequest::IsAnyUnderWay());
    // Ending the engine must drop the open request and not wait for a reply that never comes.
    mEngine.reset();
    EXPECT_FALSE(WebRequest::IsAnyUnderWay());
}

TEST_F(AppServerTest, TheReplySetsAdvertLimitsAndStopsLogForwarding) {
    Log::Error("before");
    EXPECT_EQ(mApp->EventsNamed("error").at(0)["value"], "before\n");

    // Doubled braces are literal ones for fmt. The placement's key begins with the variant, so
    // only reward_shop is closed.
    Receive({fmt::format(R"({{"log": false, "{}_reward_shop_open": false}})", ABTestManager::abtValue())});
    EXPECT_FALSE(AdsManager::CanPlayRewardsVideoAds(eAdsTag::reward_shop));
    EXPECT_TRUE(AdsManager::CanPlayRewardsVideoAds(eAdsTag::reward_seed));
    Log::Error("after");
    EXPECT_THAT(mApp->EventsNamed("error"), IsEmpty());
    // Only the forwarding to analytics stops; the log itself still takes both messages.
    EXPECT_THAT(TakeErrors(), ElementsAre("before", "after"));
}
