#pragma once

#include "engine/text/Text.h"
#include "framework/panels/UIPanel.h"

// A banner that shows a caption for a few seconds and then hides itself.
class GameStepTitle : public GameFramework::UIPanel {
public:
    void PreShow(const GameFramework::Args&) override;
    void OnShow(const GameFramework::Args&) override;
    void PreHide() override;
    void OnHide() override;
    void OnUnload() override;

private:
    void Hide();

    Binding<Text> ccText_Text{this, "Text"};
};
