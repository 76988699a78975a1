/*
 * Draws a tile according to a single state that covers both its lock and its selection.
 * RefreshItemLockState asks for the lock, StateOf translates it, and SetState stores the result
 * and redraws the tile.
 */
#include "diy/panels/DiyScrollItem.h"

#include "framework/lists/ScrollView.h"
#include "framework/sound/SampleSound2D.h"

using namespace GameFramework;

namespace {

constexpr auto kClickSound = "2001";

DiyScrollItemState StateOf(ItemManager::ItemLockState lock) {
    switch (lock) {
    case ItemManager::ItemLockState::Coin: return DiyScrollItemState::Coin;
    case ItemManager::ItemLockState::Ads: return DiyScrollItemState::Ads;
    default: return DiyScrollItemState::Normal;
    }
}

} // namespace

Ref<DiyScrollItem> DiyScrollItem::Add(ScrollView& list, std::shared_ptr<Sprite> icon) {
    return list.AddScrollItem({std::move(icon), false}).As<DiyScrollItem>();
}

void DiyScrollItem::SetState(DiyScrollItemState state) {
    mCurState = state;
    RefreshState();
}

void DiyScrollItem::RefreshState() {
    using enum DiyScrollItemState;
    ccIcon_Image->SetColor(color.WithAlpha(1));
    ccIcon_Image->SetRaycastTarget(true);
    // Each marker is set on every refresh, shown or not, so nothing is left over from the state
    // before.
    SetElementShown(ccSelected, mCurState == Selected);
    SetElementShown(ccPrice, mCurState == Coin);
    SetElementShown(ccAds, mCurState == Ads);
    HideElement(ccTriggerEvent);
    // A tile without an item has no price to read, so its text stays as it was.
    if (mCurState == Coin && itemTemplate)
        ccPriceText_Text->SetText(std::to_string(itemTemplate->Coin));
}

// This overwrites Selected, which StateOf never returns, so a caller that wants the tile selected
// has to set that afterwards.
ItemManager::ItemLockState DiyScrollItem::RefreshItemLockState() {
    const ItemManager::ItemLockState lock = ItemManager::GetItemLockState(itemTemplate);
    SetState(StateOf(lock));
    return lock;
}

void DiyScrollItem::OnIconTouchBegin(PointerEvent* eventData, UIDragObject& sender) {
    ScrollItem::OnIconTouchBegin(eventData, sender);
    SampleSound2D::PlayEffect(kClickSound);
}
