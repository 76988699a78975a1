#pragma once

#include "character/CharacterUi.h"
#include "data/tables/EggNestTables.h"
#include "framework/input/CustomButton.h"
#include "framework/panels/UIPanel.h"

// What a special egg offers: the fairy of one level for nothing, or that of another for an advert. Those two levels are
// its arguments. It gives nothing itself, but reports the choice.
class GetFreeFairyUIPanel : public GameFramework::UIPanel {
public:
    // Level 0 and no row when the player took neither. An advert that outlasts the panel reports once more.
    Handler<void(int level, Row<EggNestTemplate> row)> onHide;

    void PreShow(const GameFramework::Args& args) override;
    void OnHide() override { onHide(mCurLevel, mCurEggNestTemplate); }

private:
    void Offer(int level);
    void OnClickGetBtn();
    void OnClickGetFreeBtn();
    void OnClickClose();
    void Close();

    Row<EggNestTemplate> mCurEggNestTemplate;
    int mCurLevel = 0;
    int mNextLevel = 0;

    Binding<CharacterUi> ccCharacterUi_CharacterUi{this, "CharacterUi"};
    Binding<GameFramework::CustomButton> ccGetBtn_CustomButton{this, "GetBtn"};
    Binding<GameFramework::CustomButton> ccGetFreeBtn_CustomButton{this, "GetFreeBtn"};
    Binding<GameFramework::CustomButton> ccClose_CustomButton{this, "Close"};
};
