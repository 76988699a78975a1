/*
 * Connects the meadow's menu buttons to the panels they open and keeps the shop's countdown
 * running. The countdown is loaded when the menu appears, redrawn every second and saved before
 * the menu hides.
 */
#include "hub/meadow/MainMenuUI.h"

#include "data/GlobalDefinition.h"
#include "framework/panels/UIPanelManager.h"

using namespace GameFramework;

namespace {

constexpr float kRefreshSeconds = 1;
// How the shop was opened, for the analytics.
constexpr int kFromMenuButton = 1;
// The calendar and the wheel count their entries in another way.
constexpr const char* kDailyFromMenuButton = "0";
// The name under which the wheel counts its rounds.
constexpr const char* kWheelTag = "Character";

} // namespace

void MainMenuUI::PreShow(const Args&) {
    GlobalDefinition::FillTextNodes(GetNode());
    ccSetting_CustomButton->onClick += {this, &MainMenuUI::OnClickSetting};
    ccSignin_CustomButton->onClick += {this, &MainMenuUI::OnClickSignin};
    ccTurnTable_CustomButton->onClick += {this, &MainMenuUI::OnClickTurnTable};
    ccShop_CustomButton->onClick += {this, &MainMenuUI::OnClickShop};
}

void MainMenuUI::OnShow(const Args&) {
    mShopCountdown.Load();
    // The repeating call first fires after a full second, so the label is filled at once by hand.
    // Loading comes before it, so that the first text already rests on the saved state.
    ShopTimeRefresh();
    CallEvery(kRefreshSeconds, kRefreshSeconds, {this, &MainMenuUI::ShopTimeRefresh});
}

void MainMenuUI::PreHide() {
    mShopCountdown.Save();
}

void MainMenuUI::OnClickSetting() {
    UIPanelManager::Instance().ShowUIPanel("SettingPopupPanel");
}

void MainMenuUI::OnClickSignin() {
    UIPanelManager::Instance().ShowUIPanel("SigninPopupPanel", {kDailyFromMenuButton});
}

void MainMenuUI::OnClickTurnTable() {
    const std::string prizes = GlobalDefinition::GetConstantValue("TurnTableConfig");
    // Arguments go by position: tag, prizes, then the way in. Panels read them back by type as
    // well, so the way in stays a string here and a number for the shop.
    UIPanelManager::Instance().ShowUIPanel("TurnTableUIPanel", {kWheelTag, prizes, kDailyFromMenuButton});
}

void MainMenuUI::OnClickShop() {
    UIPanelManager::Instance().ShowUIPanel("ShopUIPanel", {kFromMenuButton});
}

void MainMenuUI::ShopTimeRefresh() {
    ccShopTime_Text->SetText(mShopCountdown.Refresh());
}
