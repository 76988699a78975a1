#pragma once

#include "engine/text/Text.h"
#include "framework/core/Timer.h"
#include "hub/common/RewardPopup.h"

// Announces coins, pays them and closes by itself. Its arguments are the count, the name of a sprite of the Game atlas,
// and the word by which analytics knows where the coins came from.
class GetCoinTipContainer : public RewardPopup {
public:
    void PreShow(const GameFramework::Args& args) override;
    void OnCloseGetTipContainer();

private:
    void PaySoon(int count, std::string source);

    GameFramework::TimerId mCloseTimer = 0;
    Binding<Text> ccCount_Text{this, "Count"};
};
