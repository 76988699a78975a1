#pragma once

#include "adventure/EventProps.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/text/Text.h"
#include "framework/input/CustomButton.h"
#include "framework/input/UiEvent.h"
#include "framework/panels/UIPanel.h"

// What lies over the map: the dice, the stamina that a roll costs (called power here), and the map's three awards. The
// stamina is in AdventureUIPanelPower.cpp.
class AdventureUIPanel : public GameFramework::UIPanel {
public:
    static constexpr int kAwardSlotCount = 3;

    Delegate<void()> onClickReturn;
    // The roll has been paid for.
    Delegate<void()> onClickDice;

    // -- The stamina is stored, and needs no panel. It has no limit either way.

    static int sPowerNumer();
    static void SetPowerNumer(int power);
    // Also shows the change, if the panel is there.
    static void AddPower(int amount);
    // What she starts with, and up to which it grows back.
    static int PowerDefault();
    // A roll is paid for when the dice is tapped, and stays paid until its turn is over: a turn that the game did not
    // live to finish is played again for nothing. The scene calls this in the same frame as it writes the turn down.
    static void ForgetPaidRoll();

    // Shows the stamina, and starts or stops its growing back.
    void RefreshPowerNumer();
    // Grey without stamina.
    void RefreshDice();

    // -- The awards are only shown here. The gift panel pays them.

    void RefreshAwardAll(const AdventureLevelTemplate& level, bool isConvert);
    // Marks the award that this event gave, if it is one.
    void RefreshAwardItem(const AdventureTemplate& gift);
    // Forgets the marks. The slots keep their looks until they are filled again.
    static void ResetAwardAll();

    SkeletonGraphic& Dice() const { return *ccDiceSkeleton_SkeletonGraphic; }
    void SetInputBlocked(bool isBlocked) { ccEventMask->SetActive(isBlocked); }

    void PreShow(const GameFramework::Args&) override;
    void PreHide() override;

private:
    static int PowerAdd();
    static bool IsRollPaid();

    void OnClickReturn() { onClickReturn(); }
    void OnClickDice(PointerEvent&);
    // Takes a point, or offers more stamina when there is none. Answers whether the roll may go ahead.
    bool PayForRoll();
    void OnClickPowerAdd();
    void RefreshPowerTime();
    void SetPowerGrowUpTime(std::int64_t time);
    static void Celebrate(Ref<Node> place);

    // When the next point is due, in the seconds of DateTimeManager; 0 when none is.
    std::int64_t mPowerGrowUpTime = 0;
    // The next tap plays a roll that was paid for before the game stopped.
    bool mIsRollPaid = false;
    std::vector<PropInfo> mAwardPropInfoList;

    Binding<Node> mAwardItemObjList[kAwardSlotCount] = {
        {this, "PropScrollItem_0"}, {this, "PropScrollItem_1"}, {this, "PropScrollItem_2"}};
    Binding<GameFramework::CustomButton> ccReturn_CustomButton{this, "Return"};
    Binding<GameFramework::CustomButton> ccPowerAdd_CustomButton{this, "PowerAdd"};
    Binding<GameFramework::UiEvent> ccDiceBtn_UiEvent{this, "DiceBtn"};
    Binding<SkeletonGraphic> ccDiceSkeleton_SkeletonGraphic{this, "DiceSkeleton"};
    Binding<Text> ccPowerCount_Text{this, "PowerCount"};
    Binding<Text> ccPowerExplain_Text{this, "PowerExplain"};
    Binding<Node> ccPowerIcon{this, "PowerIcon"};
    Binding<Node> ccEventMask{this, "EventMask"};
};
