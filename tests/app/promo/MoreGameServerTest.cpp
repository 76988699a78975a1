/*
 * Drives the promo manager against a local server and checks its requests, its retries, the
 * display cap and what it does with bad replies. Answer sets what a path returns, Launch or Offer
 * starts the manager, and SecondsUntilNextRequest measures a retry delay and then lets that
 * request finish. The answer for an attempt must therefore be set before the call that waits for
 * it.
 */
#include "app/promo/PromoTest.h"
#include "engine/core/timing/LocalClock.h"
#include "engine/core/timing/Time.h"
#include "engine/storage/Settings.h"

using namespace testing;
using Delivery = LoopbackServer::Delivery;

class MoreGameServerTest : public PromoTest {
protected:
    // Lets the next request go out and be answered.
    double SecondsUntilNextRequest() {
        const double start = Time::Now();
        // The loop gives up after 100 seconds, so a result of 100 stands for no request at all.
        while (!WebRequest::IsAnyUnderWay() && Time::Now() < start + 100)
            RunFrames();
        // The wait is taken before the reply is awaited, so the time that the answer needs does
        // not count.
        const double waited = Time::Now() - start;
        AwaitReplies();
        RunFrames();
        // Rounding drops the part of a frame by which the loop overshoots: 2.02 seconds compare
        // equal to 2.
        return std::round(waited);
    }

    // Counts one display against the cap and sets off the next fetch, whose reply is handled
    // before this returns.
    void ShowAndClose() {
        ASSERT_TRUE(Promos().ShowNative(nullptr));
        Promos().HideNative();
        AwaitReplies();
        RunFrames();
    }
};

TEST_F(MoreGameServerTest, WithoutAServerNothingIsRequested) {
    MoreGameManager::c_UrlHost.clear();
    mApp->Login();
    EXPECT_FALSE(WebRequest::IsAnyUnderWay());
    EXPECT_EQ(SecondsUntilNextRequest(), 100);
    EXPECT_FALSE(Promos().ShowNative(nullptr));
}

TEST_F(MoreGameServerTest, LoggingInAnnouncesTheLaunchOnce) {
    mApp->Login();
    mApp->Login();
    AwaitReplies();
    EXPECT_THAT(Requests("appLaunch"), SizeIs(1));
}

TEST_F(MoreGameServerTest, EveryRequestCarriesItsBodyAndTheHeadersAndTheKeyIsNeverLogged) {
    std::string log;
    // The handler refers to the local log and is registered with mApp, so the test destroys mApp
    // at its end, while log still exists.
    Log::onMessage += {&*mApp, [&log](LogLevel, std::string_view text) { log += text; }};
    // The page address contains the key, so logging the address would also fail the check at the
    // end. The page itself must still open unchanged.
    const std::string page = fmt::format("https://store.example/sunny?from={}", kApiKey);
    mAdSet["material"]["url"] = page;
    Offer();
    Promos().ShowNative(nullptr)->PresentStore();
    AwaitReplies();

    // The ad set gives adId as a string and the bodies must carry it as a number. 9000000001 does
    // not fit in 32 bits, so a narrower integer would change it.
    const std::pair<const char*, const char*> bodies[] = {
        {"appLaunch", R"({"deviceInfo":{}})"},
        {"adList", R"({"site":"home","deviceInfo":{}})"},
        {"display", R"({"siteId":7,"adId":9000000001,"deviceInfo":{}})"},
        {"click", R"({"siteId":7,"adId":9000000001,"deviceInfo":{}})"}};
    for (const auto& [api, body] : bodies) {
        ASSERT_THAT(Requests(api), SizeIs(1)) << api;
        const LoopbackServer::Request request = Requests(api)[0];
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.body, body);
        EXPECT_THAT(request.headers,
                    IsSupersetOf({Pair("Content-Type", "application/json"), Pair("bundleId", "test.identifier"),
                                  Pair("version", "u4.0.0"), Pair("apiKey", kApiKey)}));
    }
    EXPECT_THAT(mOpenedPages, ElementsAre(page));
    EXPECT_THAT(mServer.RequestsTo("/clip").at(0).headers, Not(Contains(Key("apiKey"))));
    EXPECT_THAT(log, AllOf(HasSubstr("success to get moregame data."), Not(HasSubstr(kApiKey))));
    mApp->GetNode().DestroyNow();
}

TEST_F(MoreGameServerTest, TheKeyFollowsNoRedirect) {
    LoopbackServer stranger;
    // Status 307 asks for the same POST at the new address. It counts as a failed attempt here,
    // hence the first retry after 2 seconds.
    Answer("appLaunch", {.status = 307, .location = stranger.Address() + "/collect"});
    Launch();
    EXPECT_THAT(stranger.RequestsTo("/collect"), IsEmpty());
    EXPECT_EQ(SecondsUntilNextRequest(), 2);
}

TEST_F(MoreGameServerTest, AKeyThatTheServerQuotesIsNotLogged) {
    Answer("appLaunch", {Json{{"code", 1}, {"msg", fmt::format("unknown key {}", kApiKey)}}.dump()});
    Launch();
    EXPECT_THAT(TakeWarnings(), ElementsAre("failed to get moregame data : unknown key ***"));
}

TEST_F(MoreGameServerTest, TheLaunchIsRetriedWithDoublingDelaysAndASiteNamedTwiceIsFetchedOnce) {
    Answer("appLaunch", {.status = 503});
    Offer();
    // The body is a valid empty list, so a client that accepted it despite the cut would stop
    // retrying.
    Answer("appLaunch", {.body = R"({"code": 0, "data": []})", .delivery = Delivery::CutOff});
    // The attempts meet the 503 during Offer, the cut reply after 2 seconds, the cut reply again
    // after 4 more, and the good list after another 8.
    EXPECT_EQ(SecondsUntilNextRequest(), 2);
    EXPECT_EQ(SecondsUntilNextRequest(), 4);
    Answer("appLaunch", {R"({"code": 0, "data": [{"site": "b"}, {"site": "a"}, {"site": "b"}]})"});
    EXPECT_EQ(SecondsUntilNextRequest(), 8);
    AwaitReplies();
    RunFrames();

    // The three entries name two sites, hence two fetches. An empty site name then yields b, which
    // the reply names first.
    EXPECT_THAT(Requests("adList"), SizeIs(2));
    EXPECT_EQ(Promos().GetValidMoreGame("", MoreGameFormat::Native)->SiteName(), "b");
    EXPECT_TRUE(Promos().IsNativeReady("a"));
    EXPECT_FALSE(Promos().IsNativeReady("c"));
    EXPECT_FALSE(Promos().IsSplashReady());
}

TEST_F(MoreGameServerTest, AFetchIsRetriedUntilThereIsAnAdSetAndTheNextCycleStartsAfresh) {
    Answer("adList", {.status = 500});
    Launch();
    // Launch has met the 500. The attempts after 2, 4 and 8 seconds meet a refusal, a success
    // without data and the real ad set, so null data is retried like a failure.
    Answer("adList", {R"({"code": 3})"});
    EXPECT_EQ(SecondsUntilNextRequest(), 2);
    Answer("adList", {R"({"code": 0, "data": null})"});
    EXPECT_EQ(SecondsUntilNextRequest(), 4);
    EXPECT_FALSE(Promos().IsNativeReady());
    Answer("adList", {AdListReply()});
    EXPECT_EQ(SecondsUntilNextRequest(), 8);

    // The fetch that follows the closing is cut off. A retry after 2 seconds and not 16 shows that
    // the earlier success reset the delay.
    Answer("adList", {.body = AdListReply(), .delivery = Delivery::CutOff});
    ShowAndClose();
    EXPECT_EQ(SecondsUntilNextRequest(), 2);
}

TEST_F(MoreGameServerTest, TheCapHoldsAcrossRunsUntilTheNextWindow) {
    Offer();
    ShowAndClose();
    ShowAndClose();
    // Both displays of the limit are used up. The count is kept in the settings under the ad set's
    // id and the number of its time window, an hour long with a frequencyDuration of 3600.
    EXPECT_FALSE(Promos().IsNativeReady());
    // The hours from the year 1 to the test's noon.
    EXPECT_EQ(Settings::GetInt("mg_5000000000_17752236"), 2);

    Restart();
    // The window began at noon. 3000 seconds later the stored count still bars the ad set; 600
    // more complete the hour, and the next attempt is accepted.
    LocalClock::Skip(3000);
    Launch();
    EXPECT_EQ(SecondsUntilNextRequest(), 2);
    EXPECT_FALSE(Promos().IsNativeReady());
    LocalClock::Skip(600);
    EXPECT_EQ(SecondsUntilNextRequest(), 4);
    EXPECT_TRUE(Promos().IsNativeReady());
}

TEST_F(MoreGameServerTest, ARefusedOrSenselessLaunchEndsWithAWarning) {
    Json flood{{"code", 0}};
    for (int site = 0; site < 1000; ++site)
        flood["data"].push_back({{"site", std::to_string(site)}});
    // A reply is refused as a whole: the good site beside the null one is not fetched either. The
    // braces in the first message would be taken for a placeholder if it were used as a format
    // string, and the 50,000 brackets nest deeply enough to trouble a recursive parser.
    const std::string replies[] = {R"({"code": 1, "msg": "unknown {app}"})",
                                   R"({"code": 0, "data": [{"si)",
                                   "[]",
                                   R"({"code": 0, "data": {"site": "home"}})",
                                   R"({"code": 0, "data": [{"site": "home"}, {"site": null}]})",
                                   std::string(50'000, '['),
                                   flood.dump()};
    for (const std::string& reply : replies) {
        SCOPED_TRACE(reply.substr(0, 60));
        Restart();
        Answer("appLaunch", {reply});
        Launch();
        EXPECT_THAT(TakeWarnings(), ElementsAre(StartsWith("failed to get moregame data : ")));
        // A reply that arrives whole but makes no sense is final, unlike a failed delivery, which
        // is retried.
        EXPECT_EQ(SecondsUntilNextRequest(), 100);
    }
    EXPECT_THAT(Requests("adList"), IsEmpty());
}

TEST_F(MoreGameServerTest, ASenselessAdSetGivesUpItsSite) {
    const std::pair<const char*, Json> faults[] = {{"/siteId", "seven"},
                                                   {"/adsetId", 1.5},
                                                   {"/frequencyLimit", 99999999999},
                                                   {"/material", "none"},
                                                   {"/material/title", Json::array()},
                                                   {"/material/url", nullptr}};
    const Json sound = mAdSet;
    for (const auto& [field, value] : faults) {
        SCOPED_TRACE(field);
        Restart();
        // The sound ad set is put back first, so that each round has a single fault.
        mAdSet = sound;
        mAdSet[Json::json_pointer(field)] = value;
        Offer();
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("is given up")));
        EXPECT_EQ(SecondsUntilNextRequest(), 100);
        EXPECT_FALSE(Promos().IsNativeReady());
    }
}
