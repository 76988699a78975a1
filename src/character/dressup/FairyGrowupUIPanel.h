#pragma once

#include "engine/render/graphics/Image.h"
#include "framework/input/CustomButton.h"
#include "framework/panels/UIPanel.h"

// Shows a grown-up fairy in grey; an advert brings her colours out. The next time it shows the next fairy.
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
    Binding<GameFramework::CustomButton> ccGrowUp_CustomButton{this, "GrowUp"};
    Binding<GameFramework::CustomButton> ccClose_CustomButton{this, "Close"};
};
