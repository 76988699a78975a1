#pragma once

#include "data/items/TileUnlocker.h"
#include "data/tables/GardenTables.h"
#include "engine/render/canvas/CanvasGroup.h"
#include "framework/input/CustomButton.h"
#include "framework/lists/ScrollView.h"
#include "framework/panels/UIPanel.h"

#include <map>

class FlowerScrollItem;

// The sheet on which the player picks the garden's background, pots and stand. It is shown for the whole visit, and
// waits below the screen until it is moved in. Types of decoration go by their names, such as "FlowerPot".
class FlowerDecorationUIPanel : public GameFramework::UIPanel {
public:
    using Decoration = Row<FlowerDecorationScrollViewTemplate>;
    // From a type to the key of its decoration.
    using Choices = std::map<std::string, std::string>;

    Delegate<void(Decoration)> OnChooseDecoration;
    Delegate<void()> onClickClose;

    // Marks what is in use, without reporting it. A key that names no decoration is skipped.
    void Init(const Choices& decorationMap);
    Choices GetSelectedDecorationMap() const;

    // A slide replaces a running one, whose callback is then never called.
    void MoveIn(Callback callback = nullptr);
    void MoveOut(Callback callback = nullptr);

    void OnLoaded() override;
    void OnShow(const GameFramework::Args&) override;
    void PreHide() override { mUnlocker.Cancel(); }

private:
    void MakeTabs();
    void MakeLists();
    GameFramework::ScrollView& ListOf(std::string_view type) const;
    void SlideTo(float y, Callback callback);

    void OnTypeClick(GameFramework::ScrollItemBase& chosenTab);
    void OnFlowerDecorationClick(GameFramework::ScrollItemBase& item);
    void Choose(FlowerScrollItem& tile);
    void Select(FlowerScrollItem& tile);

    TileUnlocker mUnlocker{*this, "flower_decoration"};
    std::map<std::string, Ref<FlowerScrollItem>> mSelectedScrollItemMap;

    Binding<CanvasGroup> ccframe_CanvasGroup{this, "frame"};
    Binding<GameFramework::CustomButton> ccClose_CustomButton{this, "Close"};
    Binding<Node> ccContainer{this, "Container"};
    Binding<GameFramework::ScrollView> ccTypeScrollView_ScrollView{this, "TypeScrollView"};
};
