/*
 * Wires the wardrobe's top buttons, keeps the shop's countdown running on screen and fills the
 * spots for promotions. The countdown is loaded on show, redrawn by a repeating call and saved on
 * hide. The promo card is polled for: ShowMoreGame starts the poll, which stops itself once there
 * is something to show, and HideMoreGame ends it early.
 */
#include "character/dressup/DressUpMenuUI.h"

#include "app/GameApplication.h"
#include "app/promo/MoreGameManager.h"
#include "data/GlobalDefinition.h"
#include "data/variants/DifferenceManager.h"
#include "framework/panels/UIPanelManager.h"

using namespace GameFramework;

namespace {

// Tells the shop how it was opened.
constexpr int kShopByButton = 1;
constexpr float kPromoPollSeconds = 1;

} // namespace

void DressUpMenuUI::PreShow(const Args&) {
    GlobalDefinition::FillTextNodes(GetNode());
    ccReturn_CustomButton->onClick = {this, &DressUpMenuUI::OnClickReturn};
    ccShop_CustomButton->onClick = {this, &DressUpMenuUI::OnClickShop};
}

void DressUpMenuUI::OnShow(const Args&) {
    // Loaded before the repeating call starts, since each refresh reads the countdown.
    mCountdown.Load();
    CallEvery(0, 1, {this, &DressUpMenuUI::ShopTimeRefresh});
}

void DressUpMenuUI::OnClickShop() {
    UIPanelManager::Instance().ShowUIPanel("ShopUIPanel", {kShopByButton});
}

void DressUpMenuUI::ShowMoreGame() {
    // Keeps a second call from leaving two polls running.
    CancelCall({this, &DressUpMenuUI::OnDelayShowMoregame});
    if (ccMoreGameHome)
        CallEvery(kPromoPollSeconds, kPromoPollSeconds, {this, &DressUpMenuUI::OnDelayShowMoregame});
    ccMoreGameOppo_CustomButton->GetNode().SetActive(DifferenceManager::showPictureMoreGame());
    GlobalDefinition::FillTextNodes(ccMoreGameOppo_CustomButton->GetNode());
    ccMoreGameOppo_CustomButton->onClick = {this, &DressUpMenuUI::OnPictureMoreGameClick};
}

void DressUpMenuUI::HideMoreGame() {
    // Without this, a poll still waiting would bring the card back after it was hidden.
    CancelCall({this, &DressUpMenuUI::OnDelayShowMoregame});
    if (ccMoreGameHome)
        ccMoreGameHome->SetActive(false);
    ccMoreGameOppo_CustomButton->GetNode().SetActive(false);
}

void DressUpMenuUI::OnDelayShowMoregame() {
    MoreGameManager& promos = MoreGameManager::Instance();
    // Nothing to show yet, so the poll goes on.
    if (!MoreGameViewNative::active && !promos.IsNativeReady())
        return;
    CancelCall({this, &DressUpMenuUI::OnDelayShowMoregame});
    ccMoreGameHome->SetActive(true);
    // A view that is already active is kept, and only its card is switched on again.
    if (!MoreGameViewNative::active)
        promos.ShowNativeInNode(ccMoreGameHome);
}

void DressUpMenuUI::OnPictureMoreGameClick() {
    GameApplication::Instance().JumpLeisureSubject();
}
