#pragma once

#include "engine/render/graphics/Image.h"
#include "engine/text/Text.h"
#include "framework/input/CustomButton.h"
#include "framework/panels/UIPanel.h"

// Shows the heroine grown up, in grey; an advert brings her colours out and answers the question beneath her. The
// next time it shows her in the next look.
class FairyGrowupUIPanel : public GameFramework::UIPanel {
public:
    void PreShow(const GameFramework::Args&) override;

private:
    void OnClickGrowUp();
    void OnClose();
    void Reveal();

    // The fairies revealed in this run.
    static inline int sFairyRoleIndex = 0;

    Binding<Image> ccIconGray_Image{this, "IconGray"};
    // The question under the picture, which becomes the answer once she has grown up.
    Binding<Text> ccQuestion_Text{this, "@5602"};
    Binding<GameFramework::CustomButton> ccGrowUp_CustomButton{this, "GrowUp"};
    Binding<GameFramework::CustomButton> ccClose_CustomButton{this, "Close"};
};
