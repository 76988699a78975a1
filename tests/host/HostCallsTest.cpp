/*
 * Checks the bridge between the application and its Java host in both directions. Outgoing
 * operations are compared with the host's record of calls, read and emptied by TakeCalls(), while
 * Answer() and FailIn() set how the host responds. Incoming callbacks are sent by name and must
 * reach their event or waiting handler on the main thread. Failures on the host's side must end in
 * a reported error and a neutral answer, never in an exception here.
 */
#include "host/HostTest.h"
#include "support/LoopbackServer.h"

#include <thread>

using namespace testing;
using enum ZelkApplication::TapticImpactType;
using Channel = ZelkApplication::Channel;

class HostCallsTest : public HostTest {
protected:
    // Writes an answer as one text, such as "true succeed", so a test can compare the flag, the
    // message and the number of answers in a single list.
    ZelkApplication::ResultHandler NoteResult() {
        return [this](bool isOk, const std::string& text) { mResults.push_back(fmt::format("{} {}", isOk, text)); };
    }

    std::vector<std::string> mResults;
};

TEST_F(HostCallsTest, EveryOperationReachesItsMethodWithItsArguments) {
    GameApplication& app = *mApp;
    // The expected text is the complete record, so an extra call fails as much as a missing one.
    // Some operations make two: the interstitial first asks whether there is one. A parameter left
    // out crosses as null, an empty one as ''. The score of 5000000000 does not fit into 32 bits
    // and shows that it crosses as a 64-bit number.
    const std::pair<Callback, const char*> cases[] = {
        {[&] { app.ShowAdDebugger(); }, "ShowAdDebugger()"},
        {[&] { app.ShowBanner(true); }, "ShowBanner(true, 'Banner')"},
        {[&] { app.ShowBanner(false, "low"); }, "ShowBanner(false, 'low')"},
        {[&] { app.HideBanner(); }, "HideBanner()"},
        {[&] { app.ShowInterstitialAd(); },
         "IsInterstitialAdAvailableForTag('Interstitial') ShowInterstitialAdForTag('Interstitial')"},
        {[&] { EXPECT_TRUE(app.IsIncentivizedAdAvailable()); }, "IsIncentivizedAdAvailableForTag('Incentivized')"},
        {[&] { app.ShowIncentivizedAd(nullptr); }, "ShowIncentivizedAdForTag('Incentivized')"},
        {[&] { EXPECT_TRUE(app.IsNativeAdReady()); }, "IsNativeAdReady()"},
        {[&] { app.ShowNativeAd(-40); }, "ShowNativeAd('NativeAd', -40)"},
        {[&] { app.HideNativeAd(); }, "HideNativeAd()"},
        {[&] { app.QuitApp(); }, "QuitApp()"},
        {[&] { app.RateByUrl(); }, "RateByUrl()"},
        {[&] { app.TapticImpact(Light); }, "TapticImpactLight()"},
        {[&] { app.TapticImpact(Medium); }, "TapticImpactMedium()"},
        {[&] { app.TapticImpact(Heavy); }, "TapticImpactHeavy()"},
        {[&] { app.Share("look", "a.png"); }, "Share('look', 'a.png')"},
        {[&] { app.Share("a.png"); }, "Share(null, 'a.png')"},
        {[&] { app.AnalyticsCustom("e"); }, "AnalyticsCustom('e', null)"},
        {[&] { app.AnalyticsCustom("e", AnalyticsParameters{}); }, "AnalyticsCustom('e', '')"},
        {[&] {
             // Names and values alternate in one text with #%# between them, so two parameters
             // become four pieces, and the number 3 is written as text.
             app.AnalyticsCustom("e", {{"level", 3}, {"from", "shop"}});
         },
         "AnalyticsCustom('e', 'level#%#3#%#from#%#shop')"},
        {[&] { app.AnalyticsCustomSingleParam("e", 1.5f); }, "AnalyticsCustomSingleParam('e', '1.5')"},
        {[&] { app.AnalyticsCustomWithEventToken("e", "t"); },
         "AnalyticsCustom('e', null) AnalyticsCustomWithEventToken('e', 't')"},
        {[&] { app.SendEmail("subject", "to", "body"); }, "SendEmail('subject', 'to', 'body')"},
        {[&] { app.SetKeyValue2NativeCode("k", "v"); }, "SetKeyValue2NativeCode('k', 'v')"},
        {[&] { EXPECT_EQ(app.GetKeyValueFromNativeCode("k"), "kept"); }, "GetKeyValueFromNativeCode('k')"},
        {[&] { app.appTag(); }, "GetTag()"},
        {[&] { EXPECT_EQ(app.udid(), "device-1"); }, "GetUDID()"},
        {[&] { app.deviceInfo(); }, "GetDeviceInformation()"},
        {[&] { app.Login(); }, "Login()"},
        {[&] { app.ReportScoreToLeaderboard(5'000'000'000, "b"); }, "ReportScoreToLeaderboard(5000000000, 'b')"},
        {[&] { EXPECT_TRUE(app.ShowLeaderboard()); }, "ShowLeaderboard() IsLeaderboardSupported()"},
        {[&] { app.WriteText2Pasteboard("t"); }, "WritePasteboard('t')"},
        {[&] { app.Withdraw(ZelkApplication::WithdrawWay::zhifubao, 30, nullptr); }, "Withdraw(20001, 30)"},
    };
    for (const auto& [operation, calls] : cases) {
        operation();
        EXPECT_EQ(TakeCalls(), calls);
    }
}

TEST_F(HostCallsTest, WhatIsSwitchedOffIsNotAskedFor) {
    mApp->SetTapticImpactOpened(false);
    mApp->SetCanAdsByRemote(false);
    mApp->TapticImpact(Medium);
    mApp->ShowBanner(true);
    EXPECT_FALSE(mApp->IsInterstitialAdAvailable());
    EXPECT_FALSE(mApp->IsIncentivizedAdAvailable());
    EXPECT_FALSE(mApp->IsNativeAdReady());
    // The answers above could also be false because the host said so. The empty record proves that
    // it was not asked.
    EXPECT_EQ(TakeCalls(), "");
}

TEST_F(HostCallsTest, TheChannelIsKeptOnceTheHostHasNamedOne) {
    // No answer, "none" and an unknown name all count as no channel and must not be remembered, or
    // the real name given later would be ignored.
    for (const std::optional<std::string>& answer : {std::optional<std::string>(), {"none"}, {"unheard_of"}}) {
        Answer("GetChannel", answer);
        EXPECT_EQ(mApp->channel(), Channel::none);
    }
    Answer("GetChannel", "Android_OPPO");
    // The name is matched without regard to case. From here on it is kept, so the different answer
    // below changes nothing.
    EXPECT_EQ(mApp->channel(), Channel::android_oppo);
    Answer("GetChannel", "android_vivo");
    EXPECT_EQ(mApp->channel(), Channel::android_oppo);
}

TEST_F(HostCallsTest, TextsCrossWhole) {
    using namespace std::string_literals;
    // The suffix s keeps the text going past its zero byte, where a plain literal would be taken
    // to end. The butterfly, 129419, lies beyond 16 bits and takes two Java chars. The stray byte
    // FF is no valid UTF-8 and arrives as the replacement character 65533.
    EXPECT_EQ(mHost.AskText("codePoints", {"a\0é花🦋\xFF"s}), "[97, 0, 233, 33457, 129419, 65533]");
    EXPECT_EQ(mHost.AskText("butterfly"), "a\0é花🦋\uFFFD"s);
    mApp->Login(NoteResult());
    Send("loginSucceed", "🧚 привет");
    EXPECT_THAT(mResults, ElementsAre("true 🧚 привет"));
}

TEST_F(HostCallsTest, EveryCallbackArrives) {
    const std::pair<std::string, Delegate<void()>*> callbacks[] = {
        {"bannerWasShowed", &mApp->onBannerWasShowed},
        {"bannerWasClicked", &mApp->onBannerWasClicked},
        {"didShowAdWithTag", &mApp->onDidShowAd},
        {"didHideAdWithTag", &mApp->onDidHideAd},
        {"didCompleteAdWithTag", &mApp->onDidCompleteAdRewards},
        {"didFailToCompleteAdWithTag", &mApp->onDidCompleteAdRewardsFailed},
        {"didClickAdWithTag", &mApp->onADWasClicked},
        {"request_att", &mApp->onRequestAppTrackingTransparencyAuthorization}};
    // All the events are connected before the first callback is sent, so one that also sets off a
    // neighbour's event shows up as a second entry. The name is copied into each handler.
    for (const auto& [name, event] : callbacks)
        *event += [this, heard = name] { mResults.push_back(heard); };
    for (const auto& [name, event] : callbacks) {
        Send(name);
        EXPECT_THAT(std::exchange(mResults, {}), ElementsAre(name));
    }

    mApp->Login(NoteResult());
    Send("loginFailed", "no account");
    // The success comes without a text and is reported as "succeed". It uses up the handler, so
    // the failure "too late" that follows finds nobody, and the next withdrawal needs a handler of
    // its own.
    mApp->Withdraw(ZelkApplication::WithdrawWay::weixin, 1, NoteResult());
    Send("withdrawSucceed");
    Send("withdrawFailed", "too late");
    mApp->Withdraw(ZelkApplication::WithdrawWay::weixin, 1, NoteResult());
    Send("withdrawFailed", "no funds");
    EXPECT_THAT(mResults, ElementsAre("false no account", "true succeed", "false no funds"));

    // An unknown name is no error. It leaves a warning that gives the full name, with the prefix
    // that callbacks carry.
    Send("unheardOf");
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("callback_unheardOf")));
}

TEST_F(HostCallsTest, MessagesFromManyThreadsComeOnTheMainThreadInEachSendersOrder) {
    constexpr int kThreads = 4, kMessages = 100;
    std::map<char, int> counts;
    int total = 0;
    // The counters need no lock because the handler runs on the main thread alone, which its first
    // check confirms. The first character of a text names the sender and the rest is that sender's
    // running number from 0, so a message lost, doubled or out of order breaks the count.
    mApp->onLoginSucceed += [&, mainThread = std::this_thread::get_id()](const std::string& text) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        EXPECT_EQ(text.substr(1), std::to_string(counts[text[0]]++));
        ++total;
    };
    mHost.Call("sendFromMany", {"callback_loginSucceed", kThreads, kMessages});
    // The order between senders is left open. All that counts is that the 400 messages arrive.
    Await([&total] { return total == kThreads * kMessages; });
}

TEST_F(HostCallsTest, AHostThatThrowsGivesAnErrorAndTheNeutralAnswer) {
    const std::pair<const char*, Callback> cases[] = {
        {"IsNativeAdReady", [this] { EXPECT_FALSE(mApp->IsNativeAdReady()); }},
        {"GetUDID", [this] { EXPECT_EQ(mApp->udid(), ""); }},
        {"GetDeviceInformation", [this] { EXPECT_EQ(mApp->deviceInfo(), "{}"); }},
        {"Login", [this] { mApp->Login(NoteResult()); }},
        {"Withdraw", [this] { mApp->Withdraw(ZelkApplication::WithdrawWay::weixin, 1, NoteResult()); }},
        // The error is itself reported through this method, which must not go round for ever.
        {"AnalyticsCustomSingleParam", [this] { mApp->AnalyticsCustomSingleParam("e", 1); }}};
    for (const auto& [method, operation] : cases) {
        FailIn(method);
        operation();
        // Exactly one error for each failure, naming the method and the host's own message. A
        // second would mean that reporting had set off another report.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(method), HasSubstr("out of order"))));
    }
    // Only Login and Withdraw were given a handler, and a failed call must still answer it, or the
    // caller would wait for ever.
    EXPECT_THAT(mResults, ElementsAre(StartsWith("false"), StartsWith("false")));
}

TEST_F(HostCallsTest, AMissingClassOrMethodGivesAnErrorAndTheNeutralAnswer) {
    const JavaClass bridge("com.pellworth.UBridge");
    EXPECT_FALSE(bridge.AskBool("IsUnheardOf", {"text"}));
    // The host has a method of this name, but it takes a smaller integer. Java finds a method by
    // name and parameter types together, so a 64-bit argument finds none.
    EXPECT_FALSE(bridge.Call("ShowNativeAd", {"tag", std::int64_t{1}}));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("IsUnheardOf"), HasSubstr("NoSuchMethodError")));

    EXPECT_EQ(JavaClass("com.pellworth.Missing").AskText("GetTag"), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NoClassDefFoundError"), HasSubstr("GetTag")));
    // A Java exception left pending would spoil the calls after it. This ordinary answer shows
    // that the failures above were cleared away.
    EXPECT_EQ(mApp->udid(), "device-1");
}

TEST_F(HostCallsTest, LoggingInTellsThePromoServerOfTheHostsDevice) {
    LoopbackServer server;
    // Points the promo requests to the local server. This must come before Login(), which sends
    // the request.
    MoreGameManager::c_UrlHost = server.Address() + "/";
    mApp->Login();
    AwaitReplies();
    // The host's device text is put in as a JSON object, not as a quoted string.
    EXPECT_EQ(server.RequestsTo("/appLaunch").at(0).body, R"({"deviceInfo":{"model":"Test"}})");
}
