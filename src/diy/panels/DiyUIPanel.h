#pragma once

#include "character/dressup/DressUpTypeScrollItem.h"
#include "data/items/TileUnlocker.h"
#include "data/tables/DiyTables.h"
#include "diy/panels/DiyScrollItem.h"
#include "engine/animation/Animator.h"
#include "engine/render/canvas/CanvasGroup.h"
#include "framework/input/CustomButton.h"
#include "framework/lists/ScrollView.h"
#include "framework/panels/UIPanel.h"

// The studio's tools: the palette of brushes, the palette of decorations, the eraser and the Next button. It only says
// what was chosen; the painting is up to the scene.
class DiyUIPanel : public GameFramework::UIPanel {
public:
    Delegate<void()> onDiyNextStep, onEraserClick;
    Delegate<void(Row<PaintScrollViewTemplate>)> onPaintScrollItemClick;
    Delegate<void(Row<DecorationScrollViewTemplate>)> onDecorationScrollItemClick;

    // Each callback runs when the slide is over. The paint palette comes in with its first crayon chosen.
    void ShowPaintScrollView(Callback callBack);
    void HidePaintScrollView(Callback callback);
    void ShowDecorateScrollView(Callback callback);
    void HideDecorateScrollView();

    void PreShow(const GameFramework::Args&) override;
    void PreHide() override;

    // The scene works these itself.
    Binding<Node> ccPaintBrushSizeContainer{this, "PaintBrushSizeContainer"};
    Binding<CanvasGroup> ccDecorateContainer_CanvasGroup{this, "DecorateContainer"};
    Binding<::Animator> ccDiyNext_Animator{this, "DiyNext"};

private:
    using ScrollView = GameFramework::ScrollView;
    using Tile = GameFramework::ScrollItemBase;

    // A row of tabs, and the list that each of them opens.
    struct Palette {
        Ref<CanvasGroup> container;
        Ref<ScrollView> tabs;
        // A list's node is called this, followed by the name of its type.
        std::string_view listPrefix;

        Ref<ScrollView> List(std::string_view type) const;
    };

    Palette PaintPalette() const;
    Palette DecoratePalette() const;
    void InitPaintScrollView();
    void InitDecorateScrollView();
    void AddTabs(const Palette& palette, const std::string& iconsAndTypes, Handler<void(Tile&)> onTileClick);

    void Open(const Palette& palette);
    void SlideIn(const Palette& palette, float seconds, std::string_view nextCaptionKey, Callback onDone);
    void SlideOut(const Palette& palette, float y, float seconds, Callback onDone);

    void OnTypeClick(const Palette& palette, Tile& tab);
    void OnPaintScrollItemClick(Tile& tile);
    void OnDecorateScrollItemClick(Tile& tile);
    // Selects the tile and calls back: at once, or when it has been unlocked.
    void Choose(Ref<DiyScrollItem> tile, const Palette& palette, Callback onChosen);
    void Select(Ref<DiyScrollItem> tile);
    void OnEraserClick();
    void OnDiyNextClick() { onDiyNextStep(); }
    void OnUnlockDiyScrollItem(const Rows<ItemTemplate>& items, ItemManager::ItemLockState state);

    TileUnlocker mUnlocker{*this, "diy"};
    Ref<Node> mSelectedScrollViewObj;
    Ref<DressUpTypeScrollItem> mTypeSelectedItem;
    Ref<DiyScrollItem> mLastUnlockDiyScrollItem;
    Ref<DiyScrollItem> mSelectedScrollItem;

    Binding<CanvasGroup> ccPaintContainer_CanvasGroup{this, "PaintContainer"};
    Binding<ScrollView> ccPaintTypeScrollView_ScrollView{this, "PaintTypeScrollView"};
    Binding<ScrollView> ccPaintScrollView_Crayon_ScrollView{this, "PaintScrollView_Crayon"};
    Binding<ScrollView> ccDecorateTypeScrollView_ScrollView{this, "DecorateTypeScrollView"};
    Binding<GameFramework::CustomButton> ccEraser_CustomButton{this, "Eraser"};
    Binding<GameFramework::CustomButton> ccDiyNextButton_CustomButton{this, "DiyNextButton"};
    Binding<Text> ccDiyNextText_Text{this, "DiyNextText"};
};
