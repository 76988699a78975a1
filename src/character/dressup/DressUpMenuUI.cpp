#include "character/dressup/DressUpMenuUI.h"

#include "data/GlobalDefinition.h"
#include "framework/panels/UIPanelManager.h"

using namespace GameFramework;

namespace {

// Tells the shop how it was opened.
constexpr int kShopByButton = 1;

} // namespace

void DressUpMenuUI::PreShow(const Args&) {
    GlobalDefinition::FillTextNodes(GetNode());
    ccReturn_CustomButton->onClick = {this, &DressUpMenuUI::OnClickReturn};
    ccShop_CustomButton->onClick = {this, &DressUpMenuUI::OnClickShop};
}

void DressUpMenuUI::OnShow(const Args&) {
    mCountdown.Load();
    CallEvery(0, 1, {this, &DressUpMenuUI::ShopTimeRefresh});
}

void DressUpMenuUI::OnClickShop() {
    UIPanelManager::Instance().ShowUIPanel("ShopUIPanel", {kShopByButton});
}
