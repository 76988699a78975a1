// The host's adverts, and the callbacks that tell how one has ended.

#include "app/platform/android/ZelkApplicationAndroidImp.h"

namespace {

constexpr const char* kBannerTag = "Banner";
constexpr const char* kInterstitialTag = "Interstitial";
constexpr const char* kIncentivizedTag = "Incentivized";
constexpr const char* kNativeTag = "NativeAd";

} // namespace

void ZelkApplicationAndroidImp::ShowAdDebugger() {
    mJavaClassUBridge.Call("ShowAdDebugger");
}

void ZelkApplicationAndroidImp::ShowBanner(bool isTop, const std::string& tag) {
    if (CanAdsByRemote())
        mJavaClassUBridge.Call("ShowBanner", {isTop, tag});
}

void ZelkApplicationAndroidImp::ShowBanner(bool isTop) {
    ShowBanner(isTop, kBannerTag);
}

void ZelkApplicationAndroidImp::HideBanner() {
    // Not held back by CanAdsByRemote as showing is, so a banner already up can still be taken
    // down.
    mJavaClassUBridge.Call("HideBanner");
}

bool ZelkApplicationAndroidImp::IsNativeAdReady() {
    return CanAdsByRemote() && mJavaClassUBridge.AskBool("IsNativeAdReady");
}

void ZelkApplicationAndroidImp::ShowNativeAd(int pixelY) {
    ShowNativeAd(kNativeTag, pixelY);
}

void ZelkApplicationAndroidImp::ShowNativeAd(const std::string& tag, int pixelY) {
    mJavaClassUBridge.Call("ShowNativeAd", {tag, pixelY});
}

void ZelkApplicationAndroidImp::HideNativeAd() {
    mJavaClassUBridge.Call("HideNativeAd");
}

bool ZelkApplicationAndroidImp::IsInterstitialAdAvailable() {
    return IsInterstitialAdAvailableForTag(kInterstitialTag);
}

bool ZelkApplicationAndroidImp::IsInterstitialAdAvailableForTag(const std::string& tag) {
    return CanAdsByRemote() && mJavaClassUBridge.AskBool("IsInterstitialAdAvailableForTag", {tag});
}

void ZelkApplicationAndroidImp::ShowInterstitialAd(Callback completed) {
    ShowInterstitialAdForTag(kInterstitialTag, std::move(completed));
}

void ZelkApplicationAndroidImp::ShowInterstitialAdForTag(const std::string& tag, Callback completed) {
    // With nothing to show, the callback runs before this method returns. An interstitial still on
    // its way keeps its own callback and subscription, since neither has been touched yet.
    if (!IsInterstitialAdAvailableForTag(tag))
        return completed();
    // Removed before it is added, so that two requests in a row leave one subscription and one
    // hiding calls the handler once.
    onDidHideAd -= {this, &Self::onInterstitialAdDidHideAd};
    onDidHideAd += {this, &Self::onInterstitialAdDidHideAd};
    _lastCompleteInterstitialAdCallback = std::move(completed);
    // No hiding is to be expected after a failed call, so the handler is run by hand to clear the
    // subscription and the slot.
    if (!mJavaClassUBridge.Call("ShowInterstitialAdForTag", {tag}))
        onInterstitialAdDidHideAd();
}

void ZelkApplicationAndroidImp::onInterstitialAdDidHideAd() {
    onDidHideAd -= {this, &Self::onInterstitialAdDidHideAd};
    // Emptied before the call, so a callback that shows the next interstitial does not lose the
    // one it has just stored.
    std::exchange(_lastCompleteInterstitialAdCallback, nullptr)();
}

bool ZelkApplicationAndroidImp::IsIncentivizedAdAvailable() {
    return IsIncentivizedAdAvailableForTag(kIncentivizedTag);
}

bool ZelkApplicationAndroidImp::IsIncentivizedAdAvailableForTag(const std::string& tag) {
    return CanAdsByRemote() && mJavaClassUBridge.AskBool("IsIncentivizedAdAvailableForTag", {tag});
}

void ZelkApplicationAndroidImp::ShowIncentivizedAd(RewardHandler completed, float maxWaitingtimeForRewards) {
    ShowIncentivizedAdForTag(kIncentivizedTag, std::move(completed), maxWaitingtimeForRewards);
}

void ZelkApplicationAndroidImp::ShowIncentivizedAdForTag(const std::string& tag, RewardHandler completed,
                                                         float maxWaitingtimeForRewards) {
    _DelayCompleted = maxWaitingtimeForRewards;
    _lastCompleteIncentivizedADCallback = std::move(completed);
    // An advert that never comes up must not be paid with the reward of the one before.
    SetHasGettedADRewards(false);
    // Also cancels the wait of an earlier advert, which would otherwise settle this one too early.
    StopWatchingIncentivizedAd();
    onDidHideAd += {this, &Self::onIncentivizedAdDidHideAd};
    onDidCompleteAdRewards += {this, &Self::onIncentivizedAdDidCompleted};
    onDidCompleteAdRewardsFailed += {this, &Self::onIncentivizedAdDidCompleted};
    if (!mJavaClassUBridge.Call("ShowIncentivizedAdForTag", {tag}))
        onShowIncentivizedAdCompleted();
}

// Advert networks report the reward before the advert is hidden, a little after, or not at all.
void ZelkApplicationAndroidImp::onIncentivizedAdDidHideAd() {
    // With a wait of 5 and a report 1 second after the hiding, the outcome comes at 1 second; with
    // no report, at 5. A report before the hiding has set the wait to 0, and the outcome comes at
    // once.
    if (_DelayCompleted > 0)
        CallAfter(_DelayCompleted, {this, &Self::onShowIncentivizedAdCompleted});
    else
        onShowIncentivizedAdCompleted();
}

void ZelkApplicationAndroidImp::onIncentivizedAdDidCompleted() {
    // A pending call means that the advert is hidden and the wait is running, so it can end now.
    // Otherwise the outcome is left to the hiding, which then finds a wait of 0.
    if (IsCallPending({this, &Self::onShowIncentivizedAdCompleted}))
        onShowIncentivizedAdCompleted();
    else
        _DelayCompleted = 0;
}

void ZelkApplicationAndroidImp::onShowIncentivizedAdCompleted() {
    // Comes first because the callback may show another advert, whose subscriptions must survive.
    // It also cancels the wait when a report has overtaken it, so the outcome is told once.
    StopWatchingIncentivizedAd();
    std::exchange(_lastCompleteIncentivizedADCallback, nullptr)(HasGettedADRewards());
}

void ZelkApplicationAndroidImp::StopWatchingIncentivizedAd() {
    onDidHideAd -= {this, &Self::onIncentivizedAdDidHideAd};
    onDidCompleteAdRewards -= {this, &Self::onIncentivizedAdDidCompleted};
    onDidCompleteAdRewardsFailed -= {this, &Self::onIncentivizedAdDidCompleted};
    CancelCall({this, &Self::onShowIncentivizedAdCompleted});
}
