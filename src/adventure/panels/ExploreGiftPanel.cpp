#include "adventure/panels/ExploreGiftPanel.h"

#include "adventure/panels/ShowPrize.h"
#include "app/AdsManager.h"
#include "data/GlobalDefinition.h"
#include "engine/animation/Animator.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/sound/SampleSound2D.h"

using namespace GameFramework;

namespace {

constexpr const char* kGiftSound = "2017";

} // namespace

ExploreGiftPanel::ExploreGiftPanel() {
    Answer("ShowReward", Callback{this, &ExploreGiftPanel::ShowReward});
}

void ExploreGiftPanel::PreShow(const Args& args) {
    GlobalDefinition::FillTextNodes(GetNode());
    mPrize = AdventurePrize::Of(PropOf(*args.Get<Row<AdventureTemplate>>(0)), args.Get<bool>(1));
    ShowPrize(*mPrize, *ccGetIcon_Image, *ccGetCount_Text);
    // The adventure's pieces are their items' namesakes.
    ccPrizeName_Text->SetText(mPrize->item ? PrizeNameOf(DressUpTemplate::Tem(mPrize->item->key)) : std::string());
    ccGetTipContainer_CustomButton->onClick = {this, &ExploreGiftPanel::OnClose};
    SampleSound2D::PlayEffect(kGiftSound);
}

void ExploreGiftPanel::OnShow(const Args&) {
    ccGiftIcon_CustomButton->GetNode().SetActive(true);
    ccGiftIcon_CustomButton->onClick = {this, &ExploreGiftPanel::OnGiftOpen};
}

// Leaving the scene or the game skips PreHide, and the way point is used up all the same.
void ExploreGiftPanel::OnHide() {
    Pay();
    AdsManager::PlayInterstitialAd(eAdsTag::inter_ui, nullptr, "ExploreGiftPanel");
    RewardPopup::OnHide();
}

// Every tap opens it afresh, with its fanfare, until the reward has come out over it.
void ExploreGiftPanel::OnGiftOpen() {
    Celebrate();
    Animator()->CrossFade("WindowGift_Open", 0);
}

void ExploreGiftPanel::ShowReward() {
    Node& reward = ccGetTipContainer_CustomButton->GetNode();
    reward.SetActive(true);
    GlobalDefinition::FillTextNodes(reward);
}

void ExploreGiftPanel::OnClose() {
    UIPanelManager::Instance().HideUIPanel(this);
}

void ExploreGiftPanel::Pay() {
    if (const std::optional<AdventurePrize> prize = std::exchange(mPrize, std::nullopt)) {
        prize->Pay();
        onPaid();
    }
}
