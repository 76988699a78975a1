#pragma once

#include "daily/DailyPanel.h"
#include "daily/TurnTableAction.h"
#include "data/tables/DailyTables.h"
#include "engine/animation/Animator.h"
#include "engine/text/Text.h"

// The lucky wheel. A spin costs an advert and ends on the prize that is due in that round, or else on any. Closing the
// panel cancels a spin.
//
// Its arguments are three texts: the tag under which its rounds are counted, the keys of its prizes in the order of
// the slots and between commas, and the entry type for the analytics.
class TurnTableUIPanel : public DailyPanel {
public:
    void PreShow(const GameFramework::Args& args) override;
    void OnHide() override;

private:
    struct TurnTableInfo {
        bool canCollect() const { return collectCount < turnTableTemplate->GetCount; }

        Ref<Node> node;
        Row<TurnTableTemplate> turnTableTemplate;
        int collectCount = 0;
    };

    static int GetCollectCountByTurnTable(const std::string& key);
    static void SetCollectCountByTurnTable(const std::string& key, int count);
    // The number of the next spin, from 1.
    int GetTurnTableRound() const;
    void AddTurnTableRound();

    void FillSlots(const std::string& prizeKeys);
    void RefreshTurnTableInfo(const TurnTableInfo& slot);
    // Answers whether anything is left to win.
    bool RefreshPanel();
    void ShowSpinsToGrandPrize();

    void OnClickWatchAds();
    void OnAdvertFinish(bool isEarned);
    // The slot of the prize that is due in this round, if there is one.
    int BirthRound() const;
    void OnRotateFinish(int resultIndex);
    void GrantPrize(const TurnTableInfo& slot);
    void ShowPiece(const TurnTableTemplate& prize);
    void OnCloseGetTipContainer();

    std::string mTurnTableTag;
    // The grandest first.
    Rows<TurnTableTemplate> mTurnTableTemplateList;
    std::vector<TurnTableInfo> mTurnTableInfoList;

    Binding<Node> ccContent{this, "Content"};
    Binding<TurnTableAction> ccTurnTable_TurnTableAction{this, "TurnTable"};
    Binding<GameFramework::CustomButton> ccwatchAds_CustomButton{this, "watchAds"};
    Binding<Text> ccTurnTip_Text{this, "TurnTip"};
    Binding<GameFramework::CustomButton> ccGetTipContainer_CustomButton{this, "GetTipContainer"};
    Binding<::Animator> ccGetTipContainer_Animator{this, "GetTipContainer"};
    Binding<Image> ccGetIcon_Image{this, "GetIcon"};
    Binding<Text> ccPrizeName_Text{this, "PrizeName"};
};
