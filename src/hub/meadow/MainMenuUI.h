/*
 * Declares a menu panel whose buttons open other panels, with a shop countdown that lives as long
 * as the panel object. PreShow connects the buttons, OnShow starts the countdown and PreHide saves
 * it.
 */
#pragma once

#include "engine/scene/Binding.h"
#include "engine/text/Text.h"
#include "framework/input/CustomButton.h"
#include "framework/panels/UIPanel.h"
#include "hub/shop/ShopCountdown.h"

// The buttons over the meadow, and the finger that invites a swipe.
class MainMenuUI : public GameFramework::UIPanel {
public:
    // Called from the scene, which knows whether its opening is running; the panel does not decide
    // this itself.
    void ShowSwipeHint(bool isShown) { ccGuide->SetActive(isShown); }

    void PreShow(const GameFramework::Args&) override;
    void OnShow(const GameFramework::Args&) override;
    void PreHide() override;

private:
    void OnClickSetting();
    void OnClickSignin();
    void OnClickTurnTable();
    void OnClickShop();
    void ShopTimeRefresh();

    ShopCountdown mShopCountdown;

    Binding<GameFramework::CustomButton> ccSetting_CustomButton{this, "Setting"};
    Binding<GameFramework::CustomButton> ccSignin_CustomButton{this, "Signin"};
    Binding<GameFramework::CustomButton> ccTurnTable_CustomButton{this, "TurnTable"};
    Binding<GameFramework::CustomButton> ccShop_CustomButton{this, "Shop"};
    Binding<Text> ccShopTime_Text{this, "ShopTime"};
    Binding<Node> ccGuide{this, "Guide"};
};
