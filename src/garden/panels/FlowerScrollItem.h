#pragma once

#include "data/items/ItemManager.h"
#include "engine/scene/Binding.h"
#include "engine/text/Text.h"
#include "framework/lists/ScrollItem.h"
#include "framework/lists/ScrollView.h"

enum class FlowerScrollItemState { Normal, Coin = 2, Ads, Selected };

// The tile of a seed or a decoration, with a badge that says how it is unlocked.
class FlowerScrollItem : public GameFramework::ScrollItem {
public:
    Row<ItemTemplate> itemTemplate;
    // The icon's tint.
    Color color;

    // Appends the tile of a row, named after its key. The row becomes the tile's dynamicData.
    template <class Template>
    static FlowerScrollItem& AddTo(GameFramework::ScrollView& list, const Row<Template>& row) {
        FlowerScrollItem& tile = AddTo(list, row->key, row->Icon, row->ItemTemplate);
        tile.dynamicData = row;
        return tile;
    }

    // Shows the item's badge, and answers its lock state.
    ItemManager::ItemLockState RefreshItemLockState();
    FlowerScrollItemState GetState() const { return mCurState; }
    void SetState(FlowerScrollItemState state);
    void RefreshState();
    void ShowName(const std::string& name);

    void Read(Attributes& in) override;
    void OnIconTouchBegin(PointerEvent* eventData, GameFramework::UIDragObject& sender) override;

private:
    static FlowerScrollItem& AddTo(GameFramework::ScrollView& list, const std::string& key, const std::string& iconName,
                                   Row<ItemTemplate> item);

    FlowerScrollItemState mCurState = FlowerScrollItemState::Normal;

    Binding<Image> ccIcon_Image{this, "Icon"};
    Binding<Node> ccSelected{this, "Selected"};
    Binding<Node> ccPrice{this, "Price"};
    Binding<Text> ccPriceText_Text{this, "PriceText"};
    Binding<Node> ccAds{this, "Ads"};
    Binding<Node> ccNameBg{this, "NameBg"};
    Binding<Text> ccNameText_Text{this, "NameText"};
};
