#pragma once

#include "data/items/ItemManager.h"
#include "engine/scene/Binding.h"
#include "engine/text/Text.h"
#include "framework/lists/ScrollItem.h"

namespace GameFramework {
class ScrollView;
}

enum class DiyScrollItemState { Normal, Coin, Ads, Selected };

// The tile of a brush, a decoration or a dress template. It shows what unlocks it, or that it is chosen; both are up to
// its panel.
class DiyScrollItem : public GameFramework::ScrollItem {
public:
    // None for a tile that is free.
    Row<ItemTemplate> itemTemplate;
    // The icon's tint.
    Color color;

    // Adds the tile of a table's row, which becomes its data and gives it its name.
    template <class Table>
    static Ref<DiyScrollItem> AddTo(GameFramework::ScrollView& list, Row<Table> row, std::shared_ptr<Sprite> icon,
                                    Row<ItemTemplate> item, Color tint = Color::White()) {
        const Ref<DiyScrollItem> tile = Add(list, std::move(icon));
        tile->GetNode().SetName(row->key);
        tile->dynamicData = row;
        tile->itemTemplate = item;
        tile->color = tint;
        tile->RefreshItemLockState();
        return tile;
    }

    DiyScrollItemState GetState() const { return mCurState; }
    void SetState(DiyScrollItemState state);
    void RefreshState();
    // Takes its state from its item's lock, so a tile that was selected no longer is.
    ItemManager::ItemLockState RefreshItemLockState();

    void OnIconTouchBegin(PointerEvent* eventData, GameFramework::UIDragObject& sender) override;

private:
    static Ref<DiyScrollItem> Add(GameFramework::ScrollView& list, std::shared_ptr<Sprite> icon);

    DiyScrollItemState mCurState = DiyScrollItemState::Normal;

    Binding<Image> ccIcon_Image{this, "Icon"};
    Binding<Node> ccSelected{this, "Selected"};
    Binding<Node> ccPrice{this, "Price"};
    Binding<Text> ccPriceText_Text{this, "PriceText"};
    Binding<Node> ccAds{this, "Ads"};
    Binding<Node> ccTriggerEvent{this, "TriggerEvent"};
};
