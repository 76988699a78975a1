#include "hub/meadow/MainMenuUI.h"

#include "data/GlobalDefinition.h"
#include "framework/panels/UIPanelManager.h"

using namespace GameFramework;

namespace {

constexpr float kRefreshSeconds = 1;
// How the shop was opened, for the analytics.
constexpr int kFromMenuButton = 1;

} // namespace

void MainMenuUI::PreShow(const Args&) {
    GlobalDefinition::FillTextNodes(GetNode());
    ccSetting_CustomButton->onClick += {this, &MainMenuUI::OnClickSetting};
    ccShop_CustomButton->onClick += {this, &MainMenuUI::OnClickShop};
}

void MainMenuUI::OnShow(const Args&) {
    mShopCountdown.Load();
    ShopTimeRefresh();
    CallEvery(kRefreshSeconds, kRefreshSeconds, {this, &MainMenuUI::ShopTimeRefresh});
}

void MainMenuUI::PreHide() {
    mShopCountdown.Save();
}

void MainMenuUI::OnClickSetting() {
    UIPanelManager::Instance().ShowUIPanel("SettingPopupPanel");
}

void MainMenuUI::OnClickShop() {
    UIPanelManager::Instance().ShowUIPanel("ShopUIPanel", {kFromMenuButton});
}

void MainMenuUI::ShopTimeRefresh() {
    ccShopTime_Text->SetText(mShopCountdown.Refresh());
}
