/*
 * Offers coins or power for an advert and pays once it has been watched. PreShow stores the kind
 * and amount, the click hands copies of them to the advert's callback, and that callback picks the
 * payment. Power closes the dialog, while coins leave it open with its input blocked during their
 * flight.
 */
#include "hub/common/NotEnoughTipDialog.h"

#include "adventure/panels/AdventureUIPanel.h"
#include "app/AdsManager.h"
#include "data/GlobalDefinition.h"
#include "framework/core/Timer.h"
#include "framework/input/CustomButton.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/utils/ActionHelper.h"
#include "hub/common/TokenBox.h"

using namespace GameFramework;

namespace {

constexpr float kFlightSeconds = 1.5f;

} // namespace

void NotEnoughTipDialog::OfferCoins(std::string_view messageKey) {
    const int amount = GlobalDefinition::IntValue(GlobalDefinition::GetConstantValue("NotEnoughCoin"));
    UIPanelManager::Instance().ShowUIPanel("NotEnoughTipDialog", {"@3001", messageKey, kCoins, amount});
}

void NotEnoughTipDialog::PreShow(const Args& args) {
    mCostType = args.Get<int>(2);
    mCostCountNum = args.Get<int>(3);
    ccCostCount_Text->SetText(fmt::format("x{}", mCostCountNum));
    if (mCostType == kCoins || mCostType == kPower) {
        ShowButtons(/*ok=*/true, /*cancel=*/false);
        ccCostIcon->SetActive(mCostType == kCoins);
        ccPowerIcon->SetActive(mCostType == kPower);
    }
    Ask(args, {this, &NotEnoughTipDialog::OnClickOk});
    // A dialog shown again may still have its input blocked from an earlier flight of coins.
    RefreshPanel();
    ActionHelper::PlayIntenseBreathAction(ccOk_CustomButton->GetNode());
}

// The advert may answer when the dialog is gone or offers something else: what was promised is granted either way.
void NotEnoughTipDialog::OnClickOk() {
    // Kind and amount are copied at the click, because another PreShow overwrites the members
    // while the advert runs. The reference to the dialog is tested before use.
    const auto grant = [dialog = Ref(this), kind = mCostType, amount = mCostCountNum](bool watched) {
        if (watched && kind == kCoins)
            GrantCoins(dialog, amount);
        else if (watched && kind == kPower)
            GrantPower(dialog, amount);
    };
    AdsManager::PlayRewardsVideoAds(eAdsTag::reward_not_enough_tip, grant, "");
}

void NotEnoughTipDialog::GrantCoins(Ref<NotEnoughTipDialog> dialog, int amount) {
    // Paid before the flight, which is only for show and is skipped when the dialog is gone.
    GlobalDefinition::AddCoin(amount, "not_enough_tip");
    if (dialog)
        dialog->ShowCoinsFlying();
}

void NotEnoughTipDialog::GrantPower(Ref<NotEnoughTipDialog> dialog, int amount) {
    AdventureUIPanel::AddPower(amount);
    // Closes only a dialog that is still on screen and still offers power; otherwise a late answer
    // would close a different offer as if it had been accepted.
    if (dialog && dialog->IsShow() && dialog->mCostType == kPower)
        dialog->HideWithAnswer(true);
}

void NotEnoughTipDialog::ShowCoinsFlying() {
    ccframe_CanvasGroup->SetBlocksRaycasts(false);
    Timer::Instance().Add(kFlightSeconds, {this, &NotEnoughTipDialog::RefreshPanel});
    TokenBox::CollectFrom(ccOk_CustomButton->GetNode());
}

void NotEnoughTipDialog::RefreshPanel() {
    ccframe_CanvasGroup->SetBlocksRaycasts(true);
}
