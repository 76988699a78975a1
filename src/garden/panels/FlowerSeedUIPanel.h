#pragma once

#include "data/items/TileUnlocker.h"
#include "data/tables/GardenTables.h"
#include "engine/render/canvas/CanvasGroup.h"
#include "framework/input/CustomButton.h"
#include "framework/lists/ScrollView.h"
#include "framework/panels/UIPanel.h"

class FlowerScrollItem;

// The seed picker that an empty pot opens. A locked seed is unlocked and chosen by the same tap.
class FlowerSeedUIPanel : public GameFramework::UIPanel {
public:
    // Once the panel has left; with no row when it was only closed.
    Delegate<void(Row<FlowerScrollViewTemplate>)> onChooseFlowerSeed;

    void OnLoaded() override;
    void PreShow(const GameFramework::Args&) override;
    void OnShow(const GameFramework::Args&) override { ccScrollView_Seed_ScrollView->SetEventEnable(true); }
    void PreHide() override { mUnlocker.Cancel(); }
    void OnHide() override { std::exchange(onChooseFlowerSeed, {})(mChooseScrollViewTemplate); }

private:
    void OnFlowerSeedClick(GameFramework::ScrollItemBase& item);
    void OnUseFlowerSeedClick(FlowerScrollItem& tile);
    void OnCloseBtn();

    TileUnlocker mUnlocker{*this, "seed", TileUnlocker::Celebration::None};
    Row<FlowerScrollViewTemplate> mChooseScrollViewTemplate;

    Binding<GameFramework::ScrollView> ccScrollView_Seed_ScrollView{this, "ScrollView_Seed"};
    Binding<CanvasGroup> ccframe_CanvasGroup{this, "frame"};
    Binding<GameFramework::CustomButton> ccClose_CustomButton{this, "Close"};
};
