/*
 * Shows one event's icon and texts and carries out its change of coins or stamina once per
 * showing. PreShow keeps the event's row and clears the settled flag; the button then runs Settle
 * and CloseUI, with flying coins for a coin event and a map effect after closing for an effect
 * event. OnHide runs Settle again, which does nothing when the button has already done it, so
 * onPaid still comes before onHide.
 */
#include "adventure/panels/ExploreDialogPanel.h"

#include "adventure/WayMap.h"
#include "adventure/panels/AdventureUIPanel.h"
#include "adventure/panels/ShowPrize.h"
#include "data/GlobalDefinition.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/utils/ActionHelper.h"
#include "framework/utils/ZelkUtils.h"
#include "hub/common/TokenBox.h"

using namespace GameFramework;

namespace {

constexpr float kCoinFlightSeconds = 1.5f;

// She cannot lose more than she has.
void ChangeCoins(int change) {
    // A change of -50 with 30 coins takes 30. A change of 0, or a loss with no coins left, reaches
    // neither call.
    if (change > 0)
        GlobalDefinition::AddCoin(change, kAdventureSource);
    else if (const int lost = std::min(-change, GlobalDefinition::Coin()); lost > 0)
        GlobalDefinition::ReduceCoin(lost, kAdventureSource);
}

} // namespace

void ExploreDialogPanel::PreShow(const Args& args) {
    GlobalDefinition::FillTextNodes(GetNode());
    mAdventureTemplate = args.Get<Row<AdventureTemplate>>(0);
    const PropInfo prop = PropOf(*mAdventureTemplate);
    mIsSettled = false;

    const Rows<StringTemplate>& texts = mAdventureTemplate->DialogContentList;
    ShowIcon(prop.propTemplate->Icon, *ccPropIcon_Image);
    ccTitle_Text->SetText(texts.empty() ? "" : GlobalDefinition::GetText(texts[0]->key));
    ccContent_Text->SetText(texts.size() < 2 ? "" : GlobalDefinition::GetText(texts[1]->key, prop.count));
    ccGetBtn_CustomButton->onClick = {this, &ExploreDialogPanel::OnClickGetBtn};
    ActionHelper::PlayIntenseBreathAction(ccGetBtn_CustomButton->GetNode());
}

// The way point is used up even when the scene or the game is left before the button was pressed.
void ExploreDialogPanel::OnHide() {
    Settle();
    // The delegate is emptied before it is called, so a later hide cannot run the same handler
    // again.
    std::exchange(onHide, {})();
}

void ExploreDialogPanel::OnClickGetBtn() {
    // For a coin event the panel stays up while the coins fly, and a hidden button cannot be
    // pressed a second time.
    ccGetBtn_CustomButton->GetNode().SetActive(false);
    const AdventureEventType type = mAdventureTemplate->AdventureEventType;
    if (type == AdventureEventType::Coin) {
        CallAfter(kCoinFlightSeconds, {this, &ExploreDialogPanel::CloseUI});
        // Must come before Settle: a loss shows coins only while the balance is above 0. If she
        // loses her last 30, settling first would leave 0 and nothing would fly.
        ShowCoinsFlying();
        Settle();
        return;
    }
    Settle();
    CloseUI();
    if (type == AdventureEventType::Effect)
        PlayMapEffect();
}

void ExploreDialogPanel::CloseUI() {
    UIPanelManager::Instance().HideUIPanel(this);
}

void ExploreDialogPanel::Settle() {
    if (std::exchange(mIsSettled, true))
        return;
    if (mAdventureTemplate->AdventureEventType == AdventureEventType::Coin)
        ChangeCoins(SignedCountOf(*mAdventureTemplate));
    else if (mAdventureTemplate->AdventureEventType == AdventureEventType::Power)
        AdventureUIPanel::AddPower(SignedCountOf(*mAdventureTemplate));
    onPaid();
}

void ExploreDialogPanel::ShowCoinsFlying() {
    Node& icon = ccPropIcon_Image->GetNode();
    if (SignedCountOf(*mAdventureTemplate) > 0)
        TokenBox::CollectFrom(icon);
    else if (TokenBox::instance && GlobalDefinition::Coin() > 0)
        GlobalDefinition::FlyCoinFromTo(TokenBox::instance->cccoinIconTransform()->WorldPosition(), icon);
}

void ExploreDialogPanel::PlayMapEffect() {
    // The effect comes before the colon and the sound after it; without a second part no sound is
    // played.
    const std::vector<std::string> effectAndSound = Split(mAdventureTemplate->FinishEffectInfo, ":");
    const Ref<WayMap> map = GlobalDefinition::GetSceneComponent<WayMap>(WayMap::kNodeName);
    if (map && !effectAndSound.empty())
        ZelkUtils::Instantiate(effectAndSound[0], map->GetNode());
    if (effectAndSound.size() > 1)
        SampleSound2D::PlayEffect(effectAndSound[1]);
}
