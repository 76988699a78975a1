#pragma once

#include "engine/animation/Animator.h"
#include "framework/input/CustomButton.h"
#include "framework/panels/UIPanel.h"

// The egg nest's two buttons: the way home, and the fairy book with its red tip.
class EggNestMenuUI : public GameFramework::UIPanel {
public:
    Delegate<void()> onClickReturn;

    // The book's button, to which new fairies fly.
    Ref<Node> ccMyFairyTransform() const { return ccMyFairy_CustomButton->GetNode(); }
    // The button sparkles, and keeps its red tip until the book is opened.
    void AnnounceNewFairy();

    void PreShow(const GameFramework::Args&) override;

private:
    void OnClickFairyBook();
    void RedTip(bool enabled);

    Binding<GameFramework::CustomButton> ccReturn_CustomButton{this, "Return"};
    Binding<GameFramework::CustomButton> ccMyFairy_CustomButton{this, "MyFairy"};
    Binding<::Animator> ccredTip_Animator{this, "redTip"};
};
