#pragma once

#include "engine/text/Text.h"
#include "framework/input/CustomButton.h"
#include "framework/panels/UIPanel.h"
#include "hub/shop/ShopCountdown.h"

// The wardrobe's buttons at the top of the screen: the way home, and the shop with its countdown.
class DressUpMenuUI : public GameFramework::UIPanel {
public:
    Delegate<void()> onClickReturn;

    void PreShow(const GameFramework::Args&) override;
    void OnShow(const GameFramework::Args&) override;
    void PreHide() override { mCountdown.Save(); }

private:
    void OnClickReturn() { onClickReturn(); }
    void OnClickShop();
    void ShopTimeRefresh() { ccShopTime_Text->SetText(mCountdown.Refresh()); }

    ShopCountdown mCountdown;

    Binding<GameFramework::CustomButton> ccReturn_CustomButton{this, "Return"};
    Binding<GameFramework::CustomButton> ccShop_CustomButton{this, "Shop"};
    Binding<Text> ccShopTime_Text{this, "ShopTime"};
};
