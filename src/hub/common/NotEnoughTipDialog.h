#pragma once

#include "engine/render/canvas/CanvasGroup.h"
#include "engine/text/Text.h"
#include "hub/common/QuestionDialog.h"

// Offers more of what the player has run out of, for watching an advert. Its arguments are the title's key, the
// message's key, the kind of thing, and how much of it one advert gives.
class NotEnoughTipDialog : public QuestionDialog {
public:
    static constexpr int kCoins = 0;
    static constexpr int kPower = 2;

    // Opens the dialog with this message and the coins that one advert is worth.
    static void OfferCoins(std::string_view messageKey);

    void PreShow(const GameFramework::Args& args) override;

private:
    static void GrantCoins(Ref<NotEnoughTipDialog> dialog, int amount);
    static void GrantPower(Ref<NotEnoughTipDialog> dialog, int amount);

    void OnClickOk();
    void ShowCoinsFlying();
    // Lets the buttons take input.
    void RefreshPanel();

    int mCostType = kCoins;
    int mCostCountNum = 0;
    Binding<CanvasGroup> ccframe_CanvasGroup{this, "frame"};
    Binding<Node> ccCostIcon{this, "CostIcon"};
    Binding<Node> ccPowerIcon{this, "PowerIcon"};
    Binding<Text> ccCostCount_Text{this, "CostCount"};
};
