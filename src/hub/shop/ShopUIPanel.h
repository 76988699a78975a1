#pragma once

#include "engine/render/canvas/CanvasGroup.h"
#include "framework/input/CustomButton.h"
#include "framework/panels/UIPanel.h"

class ItemBagElement;

// The shop: a list of bags, each of which plays its own adverts and unlocks its own items. The panel pays the coins
// that come with a bag. Its one argument, a number or that number as text, tells the analytics how it was opened.
class ShopUIPanel : public GameFramework::UIPanel {
public:
    // Both outfits have been won, so the shop is not worth offering unasked.
    static bool isUnLockAll();

    void PreShow(const GameFramework::Args& args) override;

private:
    void OnLoaded() override;
    void OnClose();
    void OnGetShopElement(ItemBagElement& tile);
    void OnCoinEffectFinish();

    Binding<CanvasGroup> ccframe_CanvasGroup{this, "frame"};
    Binding<GameFramework::CustomButton> ccClose_CustomButton{this, "Close"};
};
