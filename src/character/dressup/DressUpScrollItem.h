#pragma once

#include "data/items/ItemManager.h"
#include "data/tables/DressUpTables.h"
#include "engine/scene/Binding.h"
#include "engine/text/Text.h"
#include "framework/lists/ScrollItem.h"

enum class DressUpScrollItemState { Normal, Coin = 2, Ads, TriggerEvent, Selected };

// The tile of one piece. It shows what unlocks the piece, or that she wears it. Its data is its row of
// DressUpScrollViewTemplate.
class DressUpScrollItem : public GameFramework::ScrollItem {
public:
    Row<DressUpTemplate> Piece() const;

    DressUpScrollItemState GetState() const { return mCurState; }
    void SetState(DressUpScrollItemState state);
    void RefreshState();
    // Takes its state from the piece's lock, so a tile that was selected no longer is.
    ItemManager::ItemLockState RefreshItemLockState();
    void SetRecommendEffect(bool isEnable);

    void OnIconTouchBegin(PointerEvent* eventData, GameFramework::UIDragObject& sender) override;

private:
    DressUpScrollItemState mCurState = DressUpScrollItemState::Normal;

    Binding<Image> ccIcon_Image{this, "Icon"};
    Binding<Node> ccSelected{this, "Selected"};
    Binding<Node> ccTick{this, "Tick"};
    Binding<Node> ccPrice{this, "Price"};
    Binding<Text> ccPriceText_Text{this, "PriceText"};
    Binding<Node> ccAds{this, "Ads"};
    Binding<Image> ccTriggerEvent_Image{this, "TriggerEvent"};
    Binding<Node> ccRecommend{this, "Recommend"};
    Binding<Text> ccRecommendText_Text{this, "RecommendText"};
};
