/*
 * Connects the garden's buttons and keeps the muck count in the stored settings, not in a member,
 * so it outlives the menu. A press on muck takes one from the store and then tells the scene; at
 * zero it offers an advert instead, whose reward writes a new count. ShowMuckCount has to follow
 * each change, because the number and the free mark are not tied to the store.
 */
#include "garden/panels/FlowerMenuUI.h"

#include "app/AdsManager.h"
#include "data/GlobalDefinition.h"
#include "data/analytics/StatisticTrackHelper.h"
#include "data/guide/GuideSystem.h"
#include "data/storage/Stored.h"
#include "engine/storage/Settings.h"
#include "framework/panels/UIPanelManager.h"

using namespace GameFramework;

namespace {

constexpr auto kMuckCountKey = "flower_muck_count";
constexpr int kFirstMuck = 2;
constexpr int kMuckRefill = 3;

int MuckCount() {
    return Settings::GetInt(kMuckCountKey, kFirstMuck);
}

} // namespace

void FlowerMenuUI::PreShow(const Args&) {
    GlobalDefinition::FillTextNodes(GetNode());
    ccReturn_CustomButton->onClick = {this, [this] { onClickReturn(); }};
    ccBook_CustomButton->onClick = {this, &FlowerMenuUI::OnClickBook};
    ccDecoration_CustomButton->onClick = {this, [this] { onClickDecoration(); }};
    ccMuck_CustomButton->onClick = {this, &FlowerMenuUI::OnClickMuck};
    ShowMuckCount();
    // The tutorial brings the button out itself.
    ccMuck_CustomButton->GetNode().SetActive(!GuideSystem::Instance().IsGuideStepEnable("Muck001"));
}

void FlowerMenuUI::RedTip(bool isOn) {
    mIsRedTipOn = isOn;
    ccredTip_Animator->Play(isOn ? "Enter" : "Init");
}

void FlowerMenuUI::ShowTools(bool areShown) {
    ccBook_CustomButton->GetNode().SetActive(areShown);
    ccDecorationNode->SetActive(areShown);
    ccMuckNode->SetActive(areShown);
    // An animator that was switched off has forgotten its state.
    if (areShown)
        RedTip(mIsRedTipOn);
}

void FlowerMenuUI::OnClickBook() {
    StatisticTrackHelper::Track("gt_click_flowerbook");
    onClickBook();
}

void FlowerMenuUI::OnClickMuck() {
    StatisticTrackHelper::Track("gt_click_muck");
    // A press at zero ends here: onClickMuck is not called, even when the advert is watched, and
    // the refilled muck takes another press.
    if (MuckCount() <= 0)
        return OfferRefill();
    // From 2, two presses store 1 and then 0, and the third brings the advert.
    StoreInt(kMuckCountKey, MuckCount() - 1);
    ShowMuckCount();
    onClickMuck();
}

// The advert may answer after the garden has been left, or entered anew: the refill is stored either way.
void FlowerMenuUI::OfferRefill() {
    AdsManager::PlayRewardsVideoAds(eAdsTag::reward_flower_muck, [](bool watched) {
        if (!watched)
            return;
        // Replaces the count and does not add to it, so two rewards in a row still leave 3.
        StoreInt(kMuckCountKey, kMuckRefill);
        if (const auto menu = UIPanelManager::Instance().GetLoadedUI("FlowerMenuUI").As<FlowerMenuUI>())
            menu->ShowMuckCount();
    });
}

void FlowerMenuUI::ShowMuckCount() {
    const int count = MuckCount();
    ccMuckNum_Text->SetText(std::to_string(count));
    ccMuckNum_Text->GetNode().SetActive(count > 0);
    ccMuckGetFree->SetActive(count <= 0);
}
