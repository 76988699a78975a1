#pragma once

#include "data/tables/DressUpTables.h"
#include "engine/core/objects/Delegate.h"
#include "engine/render/graphics/Image.h"
#include "framework/panels/UIPanel.h"

// What the popups that celebrate a reward have in common: its picture, the fanfare, and a call when it is all over.
class RewardPopup : public GameFramework::UIPanel {
public:
    // Cleared before it is called, so that it may show the popup again and set the next one.
    Delegate<void()> onHide;

    void OnHide() override { std::exchange(onHide, {})(); }

protected:
    void Celebrate();

    Binding<Image> ccGetIcon_Image{this, "GetIcon"};
};

// What a popup calls the piece that it gives; a piece that no reward brings has no name, and neither has none.
std::string PrizeNameOf(const Row<DressUpTemplate>& piece);
