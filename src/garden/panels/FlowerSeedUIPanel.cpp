/*
 * Lets the player pick a seed, and hands it over once the panel has left. A tap on an unlocked
 * seed goes straight to OnUseFlowerSeedClick, a locked one gets there through mUnlocker; the row
 * is kept and the panel starts to hide. OnHide then passes on whatever row was kept.
 */
#include "garden/panels/FlowerSeedUIPanel.h"

#include "data/GlobalDefinition.h"
#include "framework/panels/UIPanelManager.h"
#include "garden/panels/FlowerScrollItem.h"

using namespace GameFramework;

namespace {

// The one seed whose tile is labelled, for its better chances.
constexpr auto kLuckySeed = "seed004";

} // namespace

void FlowerSeedUIPanel::OnLoaded() {
    ScrollView& list = *ccScrollView_Seed_ScrollView;
    for (const Row<FlowerScrollViewTemplate>& seed : FlowerScrollViewTemplate::Lis()) {
        FlowerScrollItem& tile = FlowerScrollItem::AddTo(list, seed);
        if (seed->key == kLuckySeed)
            tile.ShowName(GlobalDefinition::GetText("@3048"));
    }
    list.OnItemClick += {this, &FlowerSeedUIPanel::OnFlowerSeedClick};
    // Keeps taps out until OnShow turns the list on.
    list.SetEventEnable(false);
    ccClose_CustomButton->onClick = {this, &FlowerSeedUIPanel::OnCloseBtn};
}

void FlowerSeedUIPanel::PreShow(const Args&) {
    GlobalDefinition::FillTextNodes(GetNode());
    // A row left from the last visit would make OnUseFlowerSeedClick turn every tap away, and
    // closing the panel would hand over the old seed.
    mChooseScrollViewTemplate = nullptr;
}

void FlowerSeedUIPanel::OnFlowerSeedClick(ScrollItemBase& item) {
    auto& tile = dynamic_cast<FlowerScrollItem&>(item);
    if (tile.RefreshItemLockState() == ItemManager::ItemLockState::Normal)
        return OnUseFlowerSeedClick(tile);
    mUnlocker.Unlock(tile.itemTemplate, tile.GetNode(), ccframe_CanvasGroup,
                     {&tile, [this, &tile] { OnUseFlowerSeedClick(tile); }},
                     {&tile, [&tile] { tile.RefreshItemLockState(); }});
}

void FlowerSeedUIPanel::OnUseFlowerSeedClick(FlowerScrollItem& tile) {
    // A second finger may be let go while the panel is leaving.
    if (mChooseScrollViewTemplate)
        return;
    tile.SetState(FlowerScrollItemState::Selected);
    // The type must be exactly the row type that AddTo stored, or any_cast throws. The row is kept
    // before the hiding starts, because OnHide reads it.
    mChooseScrollViewTemplate = std::any_cast<Row<FlowerScrollViewTemplate>>(tile.dynamicData);
    OnCloseBtn();
}

void FlowerSeedUIPanel::OnCloseBtn() {
    UIPanelManager::Instance().HideUIPanel(this);
}
