/*
 * Joins the host's named callbacks to the game's delegates and holds the services that do not
 * depend on the platform. The constructor registers the callbacks; OnCreated then names the node,
 * loads the haptics setting, adds the helper components and starts the server requests. A login
 * goes from the stored callback to the host, and the reply comes back through a delegate to that
 * callback. The advert callbacks share one reward flag and the master volume.
 */
#include "app/platform/ZelkApplication.h"

#include "app/promo/MoreGameManager.h"
#include "data/analytics/OnlineTime.h"
#include "engine/audio/Audio.h"
#include "engine/platform/App.h"
#include "engine/render/pictures/Png.h"
#include "engine/render/pictures/Texture.h"
#include "engine/scene/Node.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "framework/sound/Sound2D.h"

#include <algorithm>

namespace {

constexpr const char* kHapticsKey = "IsTapticImpactOpened";
constexpr const char* kSharedPictureFile = "temp_share_image.png";

} // namespace

ZelkApplication::ZelkApplication() {
    AnswerHostCallbacks();
}

void ZelkApplication::OnCreated() {
    GetNode().SetName(kNodeName);
    // With no stored value the default 1 counts, so haptics are on until they are switched off.
    mIsTapticImpactOpened = Settings::GetInt(kHapticsKey, 1) == 1;
    GetNode().Add<MoreGameManager>();
    GetNode().Add<GameFramework::Sound2D>();
    // TotalOnlineTime reads this component without a check, so it has to be on the node before
    // anyone asks.
    GetNode().Add<OnlineTime>();
    RequestRemoteParams();
    if (!appServer.empty())
        StartRoutine(ReportPackage());
    GetNode().KeepAcrossScenes();
    // Connected last, so an error logged by the steps above is not forwarded.
    Log::onMessage += {this, &ZelkApplication::ForwardLog};
}

// Error becomes the event "error" and a higher level "exception"; lower levels stop here. The
// remote key "log" can turn this off, and it counts as true while no configuration is held.
void ZelkApplication::ForwardLog(LogLevel level, std::string_view text) {
    if (level < LogLevel::Error || !GetRemoteBool("log", true))
        return;
    // The second line is for a stack trace, which our log does not keep.
    AnalyticsCustomSingleParam(level == LogLevel::Error ? "error" : "exception", fmt::format("{}\n", text));
}

void ZelkApplication::AnalyticsCustom(const std::string& eventName, const std::string& key,
                                      const AnalyticsValue& value) {
    AnalyticsCustom(eventName, AnalyticsParameters{{key, value}});
}

float ZelkApplication::TotalOnlineTime() const {
    return GetNode().Get<OnlineTime>()->TotalOnlineTime();
}

// The getter reads the member and the next start reads the setting, so both must change together.
void ZelkApplication::SetTapticImpactOpened(bool isOpened) {
    Settings::SetInt(kHapticsKey, isOpened ? 1 : 0);
    mIsTapticImpactOpened = isOpened;
}

// Every share uses the same file name, so the file holds one picture at a time. If it cannot be
// written, nothing is shared.
void ZelkApplication::Share(const std::optional<std::string>& text, Texture& image) {
    const std::filesystem::path file = App::DataFolder() / kSharedPictureFile;
    if (Files::Write(file, Png::Encode(image.Pixels())))
        Share(text, file.string());
}

// The refusal comes before this call returns, so a caller must be ready for its callback at once.
void ZelkApplication::Withdraw(WithdrawWay, int, ResultHandler callback) {
    callback(false, "Platform not supported !");
}

void ZelkApplication::Login() {
    MoreGameManager::Instance().Setup();
}

void ZelkApplication::Login(ResultHandler callback) {
    _loginCallback = std::move(callback);
    // Removing before adding keeps a single subscription when a second login starts before the
    // first is answered. The later callback has then replaced the earlier one.
    onLoginSucceed -= {this, &ZelkApplication::OnLoginSucceeded};
    onLoginSucceed += {this, &ZelkApplication::OnLoginSucceeded};
    onLoginFailed -= {this, &ZelkApplication::OnLoginFailed};
    onLoginFailed += {this, &ZelkApplication::OnLoginFailed};
    // Last, because a reply during this call needs the callback and both subscriptions in place.
    Login();
}

void ZelkApplication::OnLoginSucceeded(const std::string& message) {
    // Removed before the callback runs: a new login started inside it subscribes again, and a
    // later removal would undo that.
    onLoginSucceed -= {this, &ZelkApplication::OnLoginSucceeded};
    // A copy, since the callback may log in again.
    ResultHandler{_loginCallback}(true, message);
}

void ZelkApplication::OnLoginFailed(const std::string& message) {
    onLoginFailed -= {this, &ZelkApplication::OnLoginFailed};
    ResultHandler{_loginCallback}(false, message);
}

void ZelkApplication::AnswerHostCallbacks() {
    AnswerHost("callback_loginSucceed", [this](const std::string& message) { onLoginSucceed(message); });
    AnswerHost("callback_loginFailed", [this](const std::string& message) { onLoginFailed(message); });
    AnswerHost("callback_withdrawSucceed", [this](const std::string&) { onWithdrawSucceed(); });
    AnswerHost("callback_withdrawFailed", [this](const std::string& message) { onWithdrawFailed(message); });
    AnswerHost("callback_bannerWasShowed", [this](const std::string&) { onBannerWasShowed(); });
    AnswerHost("callback_bannerWasClicked", [this](const std::string&) { onBannerWasClicked(); });
    AnswerHost("callback_didClickAdWithTag", [this](const std::string&) { onADWasClicked(); });
    AnswerHost("callback_didShowAdWithTag", [this](const std::string&) {
        // A reward left from an earlier advert must not count for this one, so the flag falls
        // before the listeners hear of the advert.
        mHasGettedADRewards = false;
        Audio::SetMasterVolume(0);
        onDidShowAd();
    });
    // The reward flag is left alone, since the result may still arrive after the advert is hidden.
    AnswerHost("callback_didHideAdWithTag", [this](const std::string&) {
        Audio::SetMasterVolume(1);
        onDidHideAd();
    });
    AnswerHost("callback_didCompleteAdWithTag", [this](const std::string&) {
        // Set before the event, so that a listener asking HasGettedADRewards already gets the new
        // answer.
        mHasGettedADRewards = true;
        onDidCompleteAdRewards();
    });
    AnswerHost("callback_didFailToCompleteAdWithTag", [this](const std::string&) {
        mHasGettedADRewards = false;
        onDidCompleteAdRewardsFailed();
    });
    Answer("callback_request_att", [this] { onRequestAppTrackingTransparencyAuthorization(); });
}

// The handler runs long after this call, so it keeps its own copies of the name and the effect.
void ZelkApplication::AnswerHost(const std::string& callback, Handler<void(const std::string&)> effect) {
    Answer(callback, [callback, effect](std::string_view message) {
        Log::Info("NAV-{}", callback);
        effect(std::string(message));
    });
}

// A name's position is its enum value: "ios_inland" stands at index 2, which is
// Channel::ios_inland. The assertion checks the number of names but not their order, so a new
// channel must go to the same place in both lists.
ZelkApplication::Channel ZelkApplication::ChannelNamed(std::string_view name) {
    static constexpr std::string_view kNames[] = {"none",           "ios_appstore",       "ios_inland",
                                                  "ios_avidly",     "ios_jrtt",           "android_googleplay",
                                                  "android_vigame", "android_avidly",     "android_pure",
                                                  "android_huawei", "android_jrtt",       "android_vivo",
                                                  "android_oppo",   "android_xiaomi",     "android_csj",
                                                  "android_topon",  "android_middleeast", "android_official"};
    static_assert(std::size(kNames) == static_cast<int>(Channel::android_official) + 1);
    const auto found = std::ranges::find(kNames, name);
    return found == std::end(kNames) ? Channel::none : static_cast<Channel>(found - kNames);
}

std::string_view ZelkApplication::NameOf(AdsType type) {
    static constexpr std::string_view kNames[] = {"ZELK_HEYZAP_ADS",         "ZELK_UPLTV_ADS",    "ZELK_IRONSOURCE_ADS",
                                                  "ZELK_BYTEDANCEUNION_ADS", "ZELK_KXGAMING_ADS", "ZELK_GDTMOB_ADS",
                                                  "ZELK_LIGHTGAME_ADS",      "ZELK_APPLOVING_ADS"};
    static_assert(std::size(kNames) == static_cast<int>(AdsType::ZELK_APPLOVING_ADS) + 1);
    // The type is used as an index unchecked, so it must be a declared enumerator: ZELK_GDTMOB_ADS
    // is 5 and picks the sixth name.
    return kNames[static_cast<int>(type)];
}
