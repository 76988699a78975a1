#pragma once

#include "engine/render/graphics/Image.h"
#include "framework/input/CustomButton.h"
#include "framework/panels/UIPanel.h"

// Shows where the journey goes next. Its argument is that level's row.
class ExploreNextMap : public GameFramework::UIPanel {
public:
    // Called at the press of the button, so that the map changes behind the panel as it leaves.
    Delegate<void()> onChangeLevel;

    void PreShow(const GameFramework::Args& args) override;

private:
    void OnClickNextMap();

    Binding<Image> ccGetIcon_Image{this, "GetIcon"};
    Binding<GameFramework::CustomButton> ccnextmap_CustomButton{this, "nextmap"};
};
