/*
 * Builds and paints the tiles for seeds and decorations. AddTo appends a tile, ties it to its item
 * row and has the lock state looked up, which BadgeOf turns into a tile state for SetState to keep
 * and RefreshState to show. Selected comes from outside, and the next RefreshItemLockState puts
 * the lock's badge back in its place.
 */
#include "garden/panels/FlowerScrollItem.h"

#include "engine/resources/Attributes.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/utils/UiAtlas.h"

using namespace GameFramework;

namespace {

using ItemLockState = ItemManager::ItemLockState;

constexpr auto kClickSound = "2001";

// Any lock other than Ads or Coin gives Normal, so the badge alone does not prove an item
// unlocked; go by the state that RefreshItemLockState returns.
FlowerScrollItemState BadgeOf(ItemLockState lock) {
    if (lock == ItemLockState::Ads)
        return FlowerScrollItemState::Ads;
    return lock == ItemLockState::Coin ? FlowerScrollItemState::Coin : FlowerScrollItemState::Normal;
}

} // namespace

FlowerScrollItem& FlowerScrollItem::AddTo(ScrollView& list, const std::string& key, const std::string& iconName,
                                          Row<ItemTemplate> item) {
    const ScrollItemData data(UiAtlas::GetSprite(UiAtlas::AtlasType::Game, iconName), false);
    FlowerScrollItem& tile = *list.AddScrollItem(data).As<FlowerScrollItem>();
    tile.GetNode().SetName(key);
    tile.itemTemplate = item;
    // Has to come after itemTemplate is set, since both the lock state and the price are read from
    // it.
    tile.RefreshItemLockState();
    return tile;
}

ItemLockState FlowerScrollItem::RefreshItemLockState() {
    const ItemLockState lock = ItemManager::GetItemLockState(itemTemplate);
    SetState(BadgeOf(lock));
    return lock;
}

void FlowerScrollItem::SetState(FlowerScrollItemState state) {
    mCurState = state;
    RefreshState();
}

void FlowerScrollItem::RefreshState() {
    ccIcon_Image->SetColor(color);
    ccIcon_Image->SetRaycastTarget(true);
    // All three marks are compared with the same state, so at most one is shown, and none for
    // Normal.
    SetElementShown(ccSelected, mCurState == FlowerScrollItemState::Selected);
    SetElementShown(ccPrice, mCurState == FlowerScrollItemState::Coin);
    SetElementShown(ccAds, mCurState == FlowerScrollItemState::Ads);
    if (mCurState == FlowerScrollItemState::Coin && itemTemplate)
        ccPriceText_Text->SetText(std::to_string(itemTemplate->Coin));
}

void FlowerScrollItem::ShowName(const std::string& name) {
    ccNameText_Text->SetText(name);
    ccNameBg->SetActive(true);
}

void FlowerScrollItem::Read(Attributes& in) {
    ScrollItem::Read(in);
    in.Read("color", color);
}

void FlowerScrollItem::OnIconTouchBegin(PointerEvent* eventData, UIDragObject& sender) {
    ScrollItem::OnIconTouchBegin(eventData, sender);
    SampleSound2D::PlayEffect(kClickSound);
}
