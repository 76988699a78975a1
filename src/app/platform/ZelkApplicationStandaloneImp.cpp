/*
 * Answers for the platform with log lines, coin tosses and stored settings. The advert calls that
 * take a callback run it before they return, and the interstitial calls without one first toss a
 * coin for availability. Channel and tag are read from the settings at each call, while the device
 * id is drawn at its first request and kept there.
 */
#include "app/platform/ZelkApplicationStandaloneImp.h"

#include "engine/core/Random.h"
#include "engine/storage/Settings.h"

#include <random>

namespace {

constexpr const char* kDeviceIdKey = "udid";

} // namespace

bool ZelkApplicationStandaloneImp::TossCoin() {
    return Random::Range(0, 2) == 0;
}

void ZelkApplicationStandaloneImp::ManuallyInitializeAds(AdsType type) {
    Log::Info("手动初始化广告: {}", NameOf(type));
}

void ZelkApplicationStandaloneImp::ShowAdDebugger() {
    Log::Info("显示广告调试框!");
}

void ZelkApplicationStandaloneImp::ShowBanner(bool, const std::string&) {
    Log::Info("ShowBanner");
}

void ZelkApplicationStandaloneImp::HideBanner() {
    Log::Info("HideBanner");
}

// The callback runs before the log line and before the caller gets control back, so the caller's
// state must be ready beforehand.
void ZelkApplicationStandaloneImp::ShowInterstitialAd(Callback completed) {
    completed();
    Log::Info("ShowInterstitialAd");
}

// This check is a toss of its own. A caller that has already asked for availability gets through
// both in about one case of four.
void ZelkApplicationStandaloneImp::ShowInterstitialAd() {
    if (IsInterstitialAdAvailable())
        ShowInterstitialAd(nullptr);
}

void ZelkApplicationStandaloneImp::ShowInterstitialAdForTag(const std::string& tag, Callback completed) {
    completed();
    Log::Info("ShowInterstitialAd:{}", tag);
}

void ZelkApplicationStandaloneImp::ShowInterstitialAdForTag(const std::string& tag) {
    if (IsInterstitialAdAvailableForTag(tag))
        ShowInterstitialAdForTag(tag, nullptr);
}

// The wait is ignored because the result is known at once. The call itself raises none of the
// advert delegates and leaves HasGettedADRewards as it was.
void ZelkApplicationStandaloneImp::ShowIncentivizedAd(RewardHandler completed, float) {
    completed(true);
    Log::Info("ShowIncentivizedAd");
}

void ZelkApplicationStandaloneImp::ShowIncentivizedAdForTag(const std::string&, RewardHandler completed, float wait) {
    ShowIncentivizedAd(std::move(completed), wait);
}

ZelkApplication::Channel ZelkApplicationStandaloneImp::channel() {
    // Without the setting the channel is ios_appstore; a setting that matches no channel name
    // exactly gives none.
    return ChannelNamed(Settings::GetString("channel", "ios_appstore"));
}

std::string ZelkApplicationStandaloneImp::appTag() {
    return Settings::GetString("app_tag");
}

// Drawn once for each installation, so that it tells nothing about the machine or its owner.
std::string ZelkApplicationStandaloneImp::udid() {
    if (!Settings::HasKey(kDeviceIdKey)) {
        std::random_device chance;
        // Each draw fills eight hexadecimal digits, with leading zeros (255 becomes 000000ff), so
        // the id has 32 characters.
        Settings::SetString(kDeviceIdKey,
                            fmt::format("{:08x}{:08x}{:08x}{:08x}", chance(), chance(), chance(), chance()));
        // Saved at once, so that a run which ends badly does not lead to another id next time.
        Settings::Save();
    }
    return Settings::GetString(kDeviceIdKey);
}

void ZelkApplicationStandaloneImp::SetKeyValue2NativeCode(const std::string& key, const std::string& value) {
    Log::Info("向原生代码写入 Key:{} Value:{}", key, value);
}

void ZelkApplicationStandaloneImp::WriteText2Pasteboard(const std::string& text) {
    Log::Info("WriteText2Pasteboard =>text:{}", text);
}

// The program goes on running after this; the remote switch "game_run" ends it through App::Quit
// instead.
void ZelkApplicationStandaloneImp::QuitApp() {
    Log::Info("QuitApp");
}

void ZelkApplicationStandaloneImp::SendEmail(const std::string& subject, const std::string& recipients,
                                             const std::string& emailBody) {
    Log::Info("SendEmail: subject:{}  recipients:{} emailBody:{}", subject, recipients, emailBody);
}

void ZelkApplicationStandaloneImp::Share(const std::optional<std::string>& text, const std::string& imagePath) {
    Log::Info("{} -  {}", text.value_or(""), imagePath);
}

void ZelkApplicationStandaloneImp::RateByUrl() {
    Log::Info("RateByUrl");
}

void ZelkApplicationStandaloneImp::RateInGame() {
    Log::Info("RateInGame");
}

void ZelkApplicationStandaloneImp::JumpLeisureSubject() {
    Log::Info("JumpLeisureSubject");
}
