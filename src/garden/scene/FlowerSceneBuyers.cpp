// The buyers, who come one at a time for the ripe flowers: in, offer, a happy second, payment, out.

#include "garden/scene/FlowerScene.h"

#include "data/GlobalDefinition.h"
#include "data/RatingRequest.h"
#include "data/storage/Stored.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/utils/ActionHelper.h"
#include "framework/utils/GameUtils.h"
#include "framework/utils/MathHelper.h"
#include "framework/utils/UiAtlas.h"
#include "framework/utils/ZelkUtils.h"
#include "hub/common/TokenBox.h"

#include <algorithm>

using namespace GameFramework;

namespace {

constexpr auto kHappySound = "2026";
constexpr RatingRequest kRatingRequest("RateFlowerSell");

// From the click on the sell button to the payment.
constexpr float kHappySeconds = 1;
// From the payment to the buyer's exit.
constexpr float kLingerSeconds = 1.2f;

// The flower that has waited longest is sold first, and one without a time last.
auto SellOrder(const Ref<FlowerPot>& pot) {
    // Pairs compare by their first part, and false sorts before true. Times of 500, 0 and 300
    // become (false, 500), (true, 0) and (false, 300), which puts them in the order 300, 500, 0.
    return std::pair(pot->flowerGrowupTime == 0, pot->flowerGrowupTime);
}

} // namespace

// The buyers are shuffled once per visit and then taken in turn, so each comes once before the
// first returns.
void FlowerScene::SetUpBuyers() {
    mFlowerSellCharacterTemplateList = FlowerSellCharacterTemplate::Lis();
    MathHelper::RandomSort(mFlowerSellCharacterTemplateList);
    ccSellBtn_CustomButton->onClick = {this, &FlowerScene::OnSellClick};
    ccSellBtn_CustomButton->GetNode().SetActive(false);
    ActionHelper::PlayIntenseBreathAction(ccSellBtn_CustomButton->GetNode());
}

// Needs the pots as LoadFlowerInfo left them. Flowers that ripen later are added at the back by
// OnFlowerRipe, without another sort.
void FlowerScene::QueueStoredFlowers() {
    for (const Ref<FlowerPot>& pot : flowerPots)
        if (pot->stateName == PotState::Sell)
            mCanSellFlowerPotList.push_back(pot);
    std::ranges::sort(mCanSellFlowerPotList, {}, SellOrder);
    ShowSell();
}

const FlowerSellCharacterTemplate& FlowerScene::Buyer() const {
    return *mFlowerSellCharacterTemplateList.at(mFlowerSellCharacterIndex);
}

void FlowerScene::ScheduleBuyerStep(float delay, Callback step) {
    // Each step replaces the one still waiting. When SettleSale calls HideSell early, this takes
    // the timed HideSell off the timer, which would otherwise take a second pot from the queue.
    Timer::Instance().Del(mNpcAnimationDelayId);
    mNpcAnimationDelayId = Timer::Instance().Add(delay, std::move(step));
}

// After a sale the next buyer has been called already, and lets the last one leave first.
void FlowerScene::CallBuyer() {
    // While the pause after a sale runs, ShowSell is already pending and will find the new flower
    // in the queue by itself.
    if (!IsCallPending({this, &FlowerScene::ShowSell}))
        ShowSell();
}

void FlowerScene::ShowSell() {
    // mCanSell covers the time from her entrance to the click, and mIsPaymentDue the time from the
    // click to the payment. Extra calls in between do nothing.
    if (mCanSellFlowerPotList.empty() || mCanSell || mIsPaymentDue)
        return;
    mCanSell = true;

    CharacterUi& figure = *ccCharacterUi_CharacterUi;
    figure.ClearDressUp(false);
    figure.Serialize(Buyer().ShowDressUpList);
    figure.SetSkinColor(Buyer().SkinColorIndex);
    ccCharacterRoot_Animator->Play("Enter");

    const FlowerTemplate& flower = *mCanSellFlowerPotList.front()->flowerConfig;
    ccThinkBubbleCoin_Text->SetText(std::to_string(flower.Price));
    ccThinkFlowerIcon_Image->SetSprite(UiAtlas::GetSprite(UiAtlas::AtlasType::Game, flower.Icon));
    // The bubble and the button appear only when her entrance clip has run its length.
    ScheduleBuyerStep(GameUtils::GetClipLength(ccCharacterRoot_Animator, "FlowerCharacter_Enter"),
                      {this, &FlowerScene::ShowOffer});
    SaveFlowerInfo();
}

void FlowerScene::ShowOffer() {
    ccThinkBubbleContainer_Animator->Play("Enter");
    ccSellBtn_CustomButton->GetNode().SetActive(true);
}

void FlowerScene::OnSellClick() {
    // A second tap finds mCanSell already false, so one offer leads to one payment.
    if (!std::exchange(mCanSell, false))
        return;
    mIsPaymentDue = true;
    ScheduleBuyerStep(kHappySeconds, {this, &FlowerScene::HideSell});
    ccThinkBubbleContainer_Animator->Play("Exit");
    ccSellBtn_CustomButton->GetNode().SetActive(false);

    // This refers to what she wears now, so the originals have to be copied out before DressBuyer
    // changes the outfit. A happy piece for a slot in which she wears nothing has no original and
    // adds nothing to the list.
    const CharacterUi::Outfit& worn = ccCharacterUi_CharacterUi->dressUpTemplateMap();
    mOriginDressUpTemplateList.clear();
    for (const Row<DressUpTemplate>& piece : Buyer().HappyDressUpList)
        if (const auto origin = worn.find(EnumName(piece->DressUpType)); origin != worn.end())
            mOriginDressUpTemplateList.push_back(origin->second);
    DressBuyer(Buyer().HappyDressUpList);
    if (!Buyer().HappyEffect.empty()) {
        ZelkUtils::Instantiate(Buyer().HappyEffect, ccNpcIRoot_CanvasGroup->GetNode());
        SampleSound2D::PlayEffect(kHappySound);
    }
    SaveFlowerInfo();
    // The sold pot is still at the front, since only HideSell removes it.
    TrackProcess("sell", *mCanSellFlowerPotList.front());
}

void FlowerScene::DressBuyer(const Rows<DressUpTemplate>& pieces) {
    for (const Row<DressUpTemplate>& piece : pieces)
        ccCharacterUi_CharacterUi->PutOn(EnumName(piece->DressUpType), piece, false, false);
}

// Runs only while a payment is due, so the queue has a front. The reference outlives the pop
// because flowerPots holds the pot as well.
void FlowerScene::HideSell() {
    FlowerPot& pot = *mCanSellFlowerPotList.front();
    mCanSellFlowerPotList.pop_front();
    mIsPaymentDue = false;
    // Both reach the disk at once, so that no end of the game lets the flower be sold again.
    GlobalDefinition::AddCoin(pot.flowerConfig->Price, "flower");
    // Clearing follows the payment, which reads the price through flowerConfig, and precedes the
    // save, which has to record the pot as empty.
    pot.Clear();
    SaveFlowerInfo();

    TokenBox::CollectFrom(pot.GetNode());
    DressBuyer(mOriginDressUpTemplateList);
    // The next entrance uses the same timer, so a sale interval shorter than this would cancel her
    // exit.
    ScheduleBuyerStep(kLingerSeconds, {this, &FlowerScene::SendBuyerAway});
    // Wraps around at the end: with four buyers, index 3 is followed by 0.
    mFlowerSellCharacterIndex = (mFlowerSellCharacterIndex + 1) % mFlowerSellCharacterTemplateList.size();
    CallAfter(GlobalDefinition::FloatValue(GlobalDefinition::GetConstantValue("FlowerSellIntervalSec")),
              {this, &FlowerScene::ShowSell});
}

// A player who leaves during the happy second is paid on the spot.
void FlowerScene::SettleSale() {
    // HideSell lowers the flag, so settling on return and again on quitting pays once.
    if (mIsPaymentDue)
        HideSell();
}

void FlowerScene::SendBuyerAway() {
    ccCharacterRoot_Animator->Play("Exit");
    kRatingRequest.AskOnce();
}
