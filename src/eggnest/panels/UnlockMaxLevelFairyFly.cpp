/*
 * Moves a dressed fairy to a target node while shrinking her, then hides the panel. PreShow takes
 * the row and the target, OnShow starts the tweens, and the end of the move leads to OnHide, which
 * calls the owner before it asks for a rating or an advert.
 */
#include "eggnest/panels/UnlockMaxLevelFairyFly.h"

#include "app/AdsManager.h"
#include "data/RatingRequest.h"
#include "eggnest/FairyLooks.h"
#include "engine/tween/Tween.h"
#include "framework/panels/UIPanelManager.h"

using namespace GameFramework;

namespace {

constexpr RatingRequest kRatingRequest("RateUnlockMaxLevelFairy");
constexpr float kFlightDelay = 0.2f;
constexpr float kFlightSeconds = 0.4f;

void PlayAdvert() {
    AdsManager::PlayInterstitialAd(eAdsTag::inter_ui, nullptr, "UnlockMaxLevelFairyFly");
}

} // namespace

void UnlockMaxLevelFairyFly::PreShow(const Args& args) {
    DressFairy(*ccCharacterUi_CharacterUi, *args.Get<Row<EggNestTemplate>>(0));
    mTargetTransform = args.Get<Ref<Node>>(1);
}

void UnlockMaxLevelFairyFly::OnShow(const Args&) {
    // Both tweens share delay and length, so she has shrunk to nothing just as she arrives, after
    // 0.2 + 0.4 = 0.6 s.
    Tween::Scale(ccFairyRoot, 0, kFlightSeconds).SetDelay(kFlightDelay);
    Tween::Move(ccFairyRoot, mTargetTransform->WorldPosition(), kFlightSeconds)
        .SetDelay(kFlightDelay)
        .OnComplete({this, [this] { UIPanelManager::Instance().HideUIPanel(this); }});
}

void UnlockMaxLevelFairyFly::OnHide() {
    onHide();
    kRatingRequest.AskOnceOr(&PlayAdvert);
}
