#pragma once

#include "adventure/EventProps.h"
#include "engine/text/Text.h"
#include "framework/input/CustomButton.h"
#include "hub/common/RewardPopup.h"

// A gift box that opens at a tap, and pays what is in it as it leaves. Its arguments are the event's row, and whether
// items are to be paid in coins.
class ExploreGiftPanel : public RewardPopup {
public:
    // Called once, and always before onHide.
    Delegate<void()> onPaid;

    ExploreGiftPanel();

    void PreShow(const GameFramework::Args& args) override;
    void OnShow(const GameFramework::Args&) override;
    void PreHide() override { Pay(); }
    void OnHide() override;

private:
    void OnGiftOpen();
    // The opening animation calls it when the lid is off.
    void ShowReward();
    void OnClose();
    void Pay();

    // Until it has been paid.
    std::optional<AdventurePrize> mPrize;

    Binding<GameFramework::CustomButton> ccGiftIcon_CustomButton{this, "GiftIcon"};
    Binding<GameFramework::CustomButton> ccGetTipContainer_CustomButton{this, "GetTipContainer"};
    Binding<Text> ccGetCount_Text{this, "GetCount"};
    Binding<Text> ccPrizeName_Text{this, "PrizeName"};
};
