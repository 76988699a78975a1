#pragma once

#include "framework/input/CustomButton.h"
#include "framework/panels/UIPanel.h"

// The fairy book: one page with the first nine fairies, in grey until their level has hatched.
class EggFairyBookUIPanel : public GameFramework::UIPanel {
public:
    static constexpr int MaxLevel = 9;

    void PreShow(const GameFramework::Args&) override;
    void OnHide() override;

private:
    void ShowLevel(int level, bool isReached);

    Binding<Node> ccFairyRoot{this, "FairyRoot"};
    Binding<GameFramework::CustomButton> ccReturn_CustomButton{this, "Return"};
};
