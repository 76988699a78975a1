#pragma once

#include "engine/text/Text.h"
#include "hub/common/RewardPopup.h"

// Shows off something that the player has just received, until the screen is tapped. Its arguments are the picture (a
// std::shared_ptr<Sprite>) and, if there is one, the name.
class GetTipContainer : public RewardPopup {
public:
    void PreShow(const GameFramework::Args& args) override;
    void OnCloseGetTipContainer();

private:
    void ShowPicture(const GameFramework::Args& args);

    Binding<Node> ccIconHolder{this, "IconHolder"};
    Binding<Text> ccItem_name_Text{this, "Item_name"};
    Binding<Text> ccClickEmptyTip_Text{this, "ClickEmptyTip"};
};
