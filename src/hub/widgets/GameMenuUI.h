#pragma once

#include "framework/input/CustomButton.h"
#include "framework/panels/UIPanel.h"

// The menu of a scene that needs only a way back. What "back" means is up to the scene.
class GameMenuUI : public GameFramework::UIPanel {
public:
    Callback onClickReturn;

    void PreShow(const GameFramework::Args&) override;

private:
    void OnClickReturn();

    Binding<GameFramework::CustomButton> ccReturn_CustomButton{this, "Return"};
};
