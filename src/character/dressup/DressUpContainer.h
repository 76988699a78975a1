#pragma once

#include "character/CharacterUi.h"
#include "character/dressup/DressUpScrollItem.h"
#include "character/dressup/DressUpTypeScrollItem.h"
#include "data/items/TileUnlocker.h"
#include "engine/ui/ScrollRect.h"
#include "framework/input/CustomButton.h"
#include "framework/lists/ScrollView.h"
#include "framework/panels/UIPanel.h"
#include "framework/widgets/ToggleExtend.h"

// The wardrobe's panel: a row of tabs, and a list of tiles for each. It unlocks pieces and knows which tiles are
// selected, but dressing her, and what its other controls do, is up to the scene.
class DressUpContainer : public GameFramework::UIPanel {
public:
    // After every click on a piece that she owns.
    Delegate<void(Row<DressUpTemplate> piece, bool isSelected)> onDressUpClick;
    // When another tab is selected.
    Delegate<void(const std::string& viewType)> onDressUpTypeClick;

    Binding<GameFramework::CustomButton> ccRevert_CustomButton{this, "Revert"};
    Binding<GameFramework::CustomButton> ccArrow_CustomButton{this, "Arrow"};
    Binding<Image> ccArrowIcon_Image{this, "ArrowIcon"};
    Binding<GameFramework::CustomButton> ccGrowUp_CustomButton{this, "GrowUp"};
    Binding<GameFramework::ToggleExtend> ccSkinBlack_ToggleExtend{this, "SkinBlack"};
    Binding<GameFramework::ToggleExtend> ccSkinYellow_ToggleExtend{this, "SkinYellow"};
    Binding<GameFramework::ToggleExtend> ccSkinWhite_ToggleExtend{this, "SkinWhite"};
    Binding<GameFramework::ScrollView> ccTypeScrollView_ScrollView{this, "TypeScrollView"};
    Binding<ScrollRect> ccTypeScrollRect_ScrollRect{this, "TypeScrollRect"};

    void PreShow(const GameFramework::Args&) override;
    void PreHide() override { mUnlocker.Cancel(); }
    void Tick() override;

    // The panel takes no input while it slides.
    void MoveIn(Callback onArrived);
    void MoveOut(Callback onArrived);
    void SetScrollContainerEventEnable(bool isEnable);

    void OnTypeScrollItemClick(GameFramework::ScrollItemBase& tab);

    // Selects the tiles of the worn pieces, and no others.
    void SetSelectd(const CharacterUi::Outfit& outfit);
    void ClearSelectd();
    // Shows the lock of one piece, or of all, as it is now.
    void RefreshDressUpData(Row<DressUpTemplate> piece);
    void RefreshDressUpData();

private:
    Ref<GameFramework::ScrollView> GetScrollView(std::string_view viewType) const;
    void EmptyLists();
    void AddTab(const DressUpScrollViewTemplate& row);
    void AddTile(Row<DressUpScrollViewTemplate> row);
    void TypeScrollViewMove(float x);
    void SlideTo(float y, Callback onArrived);
    // Where the top edge stands when raised: higher on a taller window, as her room is.
    float RaisedY() const;
    void FitToWindow();

    Ref<DressUpScrollItem> TileOf(const DressUpTemplate& piece) const;
    void OnDressUpScrollItemClick(GameFramework::ScrollItemBase& clicked);
    bool IsSelected(DressUpScrollItem& tile) const;
    void Select(DressUpScrollItem& tile);
    void Deselect(std::string_view type);
    void RefreshLock(DressUpScrollItem& tile);

    Ref<DressUpTypeScrollItem> mDressUpTypeSelectedItem;
    Ref<GameFramework::ScrollView> mSelectedScrollView;
    // By view type, by the piece's key, and by the piece's type.
    StringMap<Ref<GameFramework::ScrollView>> mDressUpScrollViewMap;
    StringMap<Ref<DressUpScrollItem>> mTiles;
    StringMap<Ref<DressUpScrollItem>> mDressUpSelectedItemMap;
    TileUnlocker mUnlocker{*this, "dressup"};
    bool mIsRaised = false;
    float mFittedRaisedY = 0;

    Binding<Node> ccContainer{this, "Container"};
    Binding<GameFramework::CustomButton> ccLeftBtn_CustomButton{this, "LeftBtn"};
    Binding<GameFramework::CustomButton> ccRightBtn_CustomButton{this, "RightBtn"};
};
