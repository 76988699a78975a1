#include "eggnest/panels/UnlockMaxLevelFairyFly.h"

#include "app/AdsManager.h"
#include "data/GlobalDefinition.h"
#include "data/analytics/StatisticTrackHelper.h"
#include "data/storage/Stored.h"
#include "eggnest/FairyLooks.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "framework/panels/UIPanelManager.h"

using namespace GameFramework;

namespace {

constexpr auto kRatedKey = "RateUnlockMaxLevelFairy";
constexpr float kFlightDelay = 0.2f;
constexpr float kFlightSeconds = 0.4f;

void PlayAdvert() {
    AdsManager::PlayInterstitialAd(eAdsTag::inter_ui, nullptr, "UnlockMaxLevelFairyFly");
}

void OnRateAnswered(bool isAccepted) {
    StoreInt(kRatedKey, 1);
    if (!isAccepted)
        PlayAdvert();
    StatisticTrackHelper::TrackRateTrigger(kRatedKey, isAccepted);
}

} // namespace

void UnlockMaxLevelFairyFly::PreShow(const Args& args) {
    DressFairy(*ccCharacterUi_CharacterUi, *args.Get<Row<EggNestTemplate>>(0));
    mTargetTransform = args.Get<Ref<Node>>(1);
}

void UnlockMaxLevelFairyFly::OnShow(const Args&) {
    Tween::Scale(ccFairyRoot, 0, kFlightSeconds).SetDelay(kFlightDelay);
    Tween::Move(ccFairyRoot, mTargetTransform->WorldPosition(), kFlightSeconds)
        .SetDelay(kFlightDelay)
        .OnComplete({this, [this] { UIPanelManager::Instance().HideUIPanel(this); }});
}

void UnlockMaxLevelFairyFly::OnHide() {
    onHide();
    if (Settings::GetInt(kRatedKey) != 0)
        PlayAdvert();
    else
        GlobalDefinition::ShowRateDialog(&OnRateAnswered);
}
