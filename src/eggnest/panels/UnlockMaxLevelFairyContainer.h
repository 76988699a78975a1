#pragma once

#include "character/CharacterUi.h"
#include "engine/text/Text.h"
#include "framework/panels/UIPanel.h"

struct PropInfo;

// Presents the fairy of a new highest level, and pays that level's rewards the moment that it is shown. Its arguments
// are her row and her level. A tap anywhere closes it.
class UnlockMaxLevelFairyContainer : public GameFramework::UIPanel {
public:
    Callback onPreHide;

    void PreShow(const GameFramework::Args& args) override;
    void PreHide() override;

private:
    void CreateReward(const PropInfo& reward);

    Binding<CharacterUi> ccCharacterUi_CharacterUi{this, "CharacterUi"};
    Binding<Node> ccRewardFrame{this, "RewardFrame"};
    Binding<Text> ccClickEmptyTip_Text{this, "ClickEmptyTip"};
};
