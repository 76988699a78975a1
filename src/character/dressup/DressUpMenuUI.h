#pragma once

#include "engine/text/Text.h"
#include "framework/input/CustomButton.h"
#include "framework/panels/UIPanel.h"
#include "hub/shop/ShopCountdown.h"

// The wardrobe's buttons at the top of the screen: the way home, the shop with its countdown, and the suggestions
// of other games.
class DressUpMenuUI : public GameFramework::UIPanel {
public:
    Delegate<void()> onClickReturn;

    void PreShow(const GameFramework::Args&) override;
    void OnShow(const GameFramework::Args&) override;
    void PreHide() override { mCountdown.Save(); }

    // The promo card appears once there is something to put into it.
    void ShowMoreGame();
    void HideMoreGame();

private:
    void OnClickReturn() { onClickReturn(); }
    void OnClickShop();
    void ShopTimeRefresh() { ccShopTime_Text->SetText(mCountdown.Refresh()); }
    void OnDelayShowMoregame();
    void OnPictureMoreGameClick();

    ShopCountdown mCountdown;

    Binding<GameFramework::CustomButton> ccReturn_CustomButton{this, "Return"};
    Binding<GameFramework::CustomButton> ccShop_CustomButton{this, "Shop"};
    Binding<Text> ccShopTime_Text{this, "ShopTime"};
    // Gone once the promo view on it has been closed.
    Binding<Node> ccMoreGameHome{this, "MoreGameHome"};
    Binding<GameFramework::CustomButton> ccMoreGameOppo_CustomButton{this, "MoreGameOppo"};
};
