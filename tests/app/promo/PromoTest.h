/*
 * Sets up the game with a local promo server that the tests steer by path. The constructor points
 * the manager at it and answers the launch; Offer adds the ad set and runs both rounds of
 * requests. The reply is a copy of mAdSet made at that moment, so later changes need another
 * Offer.
 */
#pragma once

#include "app/promo/MoreGameManager.h"
#include "engine/platform/App.h"
#include "engine/storage/Json.h"
#include "support/LoopbackServer.h"
#include "support/game/GameTest.h"

// The game with a promo server that knows one site, "home", and offers mAdSet on it.
class PromoTest : public GameTest {
protected:
    static constexpr const char* kApiKey = "0123456789abcdefghijABCDEFGHIJ0123456789";

    PromoTest() {
        // An empty name gives the common start of the paths, including its last slash.
        MoreGameManager::c_UrlHost = mServer.Address() + PathOf("");
        Answer("appLaunch", {R"({"code": 0, "msg": "", "data": [{"site": "home"}]})"});
        App::onOpenUrl = [this](const std::string& url) { mOpenedPages.push_back(url); };
    }
    // The handler holds this and onOpenUrl is static, so it must not outlive the fixture.
    ~PromoTest() override { App::onOpenUrl.Clear(); }

    static MoreGameManager& Promos() { return MoreGameManager::Instance(); }
    static std::string PathOf(const std::string& api) { return "/api/sdk/v4/" + api; }

    void Answer(const std::string& api, LoopbackServer::Reply reply) { mServer.Answer(PathOf(api), std::move(reply)); }
    std::vector<LoopbackServer::Request> Requests(const std::string& api) { return mServer.RequestsTo(PathOf(api)); }
    std::string AdListReply() const { return Json{{"code", 0}, {"data", mAdSet}}.dump(); }

    // Runs until the sites have had their first answers.
    void Launch() {
        Promos().Setup(kApiKey);
        // The first round brings the list of sites. The frames after it send the fetches, whose
        // replies need the second round.
        AwaitReplies();
        RunFrames();
        AwaitReplies();
        RunFrames();
    }
    void Offer() {
        Answer("adList", {AdListReply()});
        Launch();
    }

    // Must stay declared before mAdSet, whose videoUrl is built from its address.
    LoopbackServer mServer;
    Json mAdSet{{"siteId", 7},
                {"adsetId", "5000000000"},
                {"adFormat", "native"},
                {"closableDelay", "5"},
                {"frequencyDuration", 3600},
                {"frequencyLimit", 2},
                {"material",
                 {{"adId", "9000000001"},
                  {"videoUrl", mServer.Address() + "/clip"},
                  {"url", "https://store.example/sunny"},
                  {"appId", "example.sunny"},
                  {"title", "Sunny Hill"},
                  {"description", "Roll the sun all the way home!"}}}};
    std::vector<std::string> mOpenedPages;
};
