#pragma once

#include "adventure/EventProps.h"
#include "engine/render/graphics/Image.h"
#include "engine/text/Text.h"
#include "framework/input/CustomButton.h"
#include "framework/panels/UIPanel.h"

// Tells what has happened on a way point: coins or stamina won or lost, or something pretty to watch. Its button makes
// it so. Its argument is the event's row.
class ExploreDialogPanel : public GameFramework::UIPanel {
public:
    // Called once, when the coins or the stamina have changed hands, and always before onHide.
    Delegate<void()> onPaid;
    Delegate<void()> onHide;

    void PreShow(const GameFramework::Args& args) override;
    void OnHide() override;

private:
    void OnClickGetBtn();
    void CloseUI();
    // Changes the coins or the stamina, once.
    void Settle();
    void ShowCoinsFlying();
    void PlayMapEffect();

    Row<AdventureTemplate> mAdventureTemplate;
    bool mIsSettled = true;

    Binding<Image> ccPropIcon_Image{this, "PropIcon"};
    Binding<Text> ccTitle_Text{this, "Title"};
    Binding<Text> ccContent_Text{this, "Content"};
    Binding<GameFramework::CustomButton> ccGetBtn_CustomButton{this, "GetBtn"};
};
