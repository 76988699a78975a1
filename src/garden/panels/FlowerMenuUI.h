#pragma once

#include "engine/animation/Animator.h"
#include "engine/text/Text.h"
#include "framework/input/CustomButton.h"
#include "framework/panels/UIPanel.h"

// The garden's buttons. The menu owns the muck count; what a press does is up to the scene.
class FlowerMenuUI : public GameFramework::UIPanel {
public:
    Delegate<void()> onClickReturn, onClickBook, onClickDecoration, onClickMuck;

    // The mark on the book that says there is a flower to be seen.
    void RedTip(bool isOn);
    // Every button but Return.
    void ShowTools(bool areShown);

    void PreShow(const GameFramework::Args&) override;

private:
    void OnClickBook();
    void OnClickMuck();
    void OfferRefill();
    void ShowMuckCount();

    bool mIsRedTipOn = false;

    Binding<GameFramework::CustomButton> ccReturn_CustomButton{this, "Return"};
    Binding<GameFramework::CustomButton> ccBook_CustomButton{this, "Book"};
    Binding<::Animator> ccredTip_Animator{this, "redTip"};
    Binding<Node> ccDecorationNode{this, "DecorationNode"};
    Binding<GameFramework::CustomButton> ccDecoration_CustomButton{this, "Decoration"};
    Binding<Node> ccMuckNode{this, "MuckNode"};
    Binding<GameFramework::CustomButton> ccMuck_CustomButton{this, "Muck"};
    Binding<Text> ccMuckNum_Text{this, "MuckNum"};
    Binding<Node> ccMuckGetFree{this, "MuckGetFree"};
};
