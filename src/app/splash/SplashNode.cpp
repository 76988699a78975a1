/*
 * Runs the start screen as a chain in which each step starts the next: logos, health tips,
 * tracking prompt, consent, callback. Show keeps the callback and starts the chain, and
 * OnSplashCompleted ends it. Steps that this build or device does not need are left out, but the
 * order of the others stays the same.
 */
#include "app/splash/SplashNode.h"

#include "app/GameApplication.h"
#include "app/splash/MessageAgree.h"
#include "data/GlobalDefinition.h"
#include "data/variants/DifferenceManager.h"
#include "engine/tween/Tween.h"

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kLogoSeconds = 3;
constexpr float kLogoGrowth = 1.06f;
// Longer than the 3 seconds that the logos stay, so the title is still growing when the next step
// begins.
constexpr float kLogoGrowthSeconds = 4;
constexpr float kHealthTipsSeconds = 2;
constexpr float kTrackingPromptSeconds = 3;

template <class Target>
void FadeInAfterPause(Target& target) {
    // The pause is as long as a fade, so what fades out at the same moment is gone first: out from
    // 0 to 0.3 s, in from 0.3 to 0.6 s.
    Tween::Fade(target, 1, kFadeSeconds).SetDelay(kFadeSeconds);
}

} // namespace

void SplashNode::OnCreated() {
    GlobalDefinition::FillTextNodes(GetNode());
}

void SplashNode::Show(Callback callback) {
    onCompleted = std::move(callback);
    ShowMarksOfChannel();
    Tween::Scale(ccLogoNode, kLogoGrowth, kLogoGrowthSeconds);
    FadeInAfterPause(*ccLogoNode_CanvasGroup);
    FadeInAfterPause(*ccAgeTip_Image);
    CallAfter(kLogoSeconds, {this, &SplashNode::OnLogosShown});
}

void SplashNode::ShowMarksOfChannel() {
    ccLogoImage->SetActive(DifferenceManager::showBrightwendLogo());
    ccFunLogoImage->SetActive(DifferenceManager::showMarrowbyLogo());
    cctovarelLogo->SetActive(DifferenceManager::showTovarelLogo());
    ccsignature->SetActive(DifferenceManager::showSignature());
    cctaptapLogo->SetActive(DifferenceManager::showTaptapLogo());
    ccAgeTip_Image->GetNode().SetActive(DifferenceManager::showAgeTips());
    ccPatents->SetActive(DifferenceManager::showPatents());
}

void SplashNode::OnLogosShown() {
    if (!DifferenceManager::showHealthTips()) {
        RequestATT();
        return;
    }
    Tween::Fade(*ccLogoNode_CanvasGroup, 0, kFadeSeconds);
    FadeInAfterPause(*ccHealthTipsNode_CanvasGroup);
    CallAfter(kHealthTipsSeconds, {this, &SplashNode::RequestATT});
}

void SplashNode::RequestATT() {
    const bool isInReview = GlobalDefinition::attAppStoreReview();
    if (!GameApplication::Instance().NeedRequestAppTrackingTransparencyAuthorization(isInReview)) {
        OnSplashCompleted();
        return;
    }
    // Without this flag the panel is not faded in, but the click and the timer below still lead to
    // the request.
    if (GlobalDefinition::attInduce())
        Tween::Fade(*ccATT_CanvasGroup, 1, kFadeSeconds);
    ccATT_UiEvent->onClick += {this, [this](PointerEvent&) { OnTriggerATTRequest(); }};
    CallAfter(kTrackingPromptSeconds, {this, &SplashNode::OnTriggerATTRequest});
}

void SplashNode::OnTriggerATTRequest() {
    // The click and the timer both end here. The exchange gives false only to whichever comes
    // first, so one request is made.
    if (!std::exchange(mHasTriggerATTRequest, true))
        GameApplication::Instance().RequestAppTrackingTransparencyAuthorization({this, &SplashNode::OnSplashCompleted});
}

// The health tips stay: on the stores that ask for consent they are read beside the terms.
void SplashNode::OnSplashCompleted() {
    Tween::Fade(*ccATT_CanvasGroup, 0, kFadeSeconds);
    if (DifferenceManager::showPrivacyAgree())
        MessageAgree::Create(GlobalDefinition::GetText(DifferenceManager::privacyStringKey()), ccCanvas, onCompleted);
    else
        onCompleted();
}
