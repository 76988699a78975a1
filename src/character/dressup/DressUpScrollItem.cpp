/*
 * Draws a wardrobe tile from a single state value. SetState stores the state and calls
 * RefreshState, which shows the badge that belongs to it and hides the others.
 * RefreshItemLockState derives the state from the item's lock instead, so Selected has to come in
 * through SetState. The recommendation is kept apart from the state and survives its changes.
 */
#include "character/dressup/DressUpScrollItem.h"

#include "data/GlobalDefinition.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/utils/UiAtlas.h"
#include "framework/utils/ZelkUtils.h"

using namespace GameFramework;

namespace {

constexpr auto kClickSound = "2001";
constexpr auto kShineNode = "RecommedParticle";

DressUpScrollItemState StateOf(ItemManager::ItemLockState lock) {
    switch (lock) {
    case ItemManager::ItemLockState::Coin: return DressUpScrollItemState::Coin;
    case ItemManager::ItemLockState::Ads: return DressUpScrollItemState::Ads;
    case ItemManager::ItemLockState::TriggerEvent: return DressUpScrollItemState::TriggerEvent;
    // Every other lock value leaves the tile without a badge.
    default: return DressUpScrollItemState::Normal;
    }
}

} // namespace

// The cast throws std::bad_any_cast if the tile holds another kind of data, so the row must be in
// place before the lock is read or a Coin or TriggerEvent state is shown.
Row<DressUpTemplate> DressUpScrollItem::Piece() const {
    return std::any_cast<Row<DressUpScrollViewTemplate>>(dynamicData)->DressUpTemplate;
}

void DressUpScrollItem::SetState(DressUpScrollItemState state) {
    mCurState = state;
    RefreshState();
}

void DressUpScrollItem::RefreshState() {
    using enum DressUpScrollItemState;
    ccIcon_Image->SetRaycastTarget(true);
    SetElementShown(ccSelected, mCurState == Selected);
    SetElementShown(ccTick, mCurState == Selected);
    SetElementShown(ccPrice, mCurState == Coin);
    SetElementShown(ccAds, mCurState == Ads);
    SetElementShown(ccTriggerEvent_Image->GetNode(), mCurState == TriggerEvent);

    if (mCurState == Coin)
        ccPriceText_Text->SetText(std::to_string(Piece()->ItemTemplate->Coin));
    // A piece without a LockIcon keeps the sprite that the image already has.
    if (mCurState == TriggerEvent && !Piece()->LockIcon.empty())
        ccTriggerEvent_Image->SetSprite(UiAtlas::GetSprite(UiAtlas::AtlasType::Game, Piece()->LockIcon));
}

ItemManager::ItemLockState DressUpScrollItem::RefreshItemLockState() {
    const ItemManager::ItemLockState lock = ItemManager::GetItemLockState(Piece()->ItemTemplate);
    SetState(StateOf(lock));
    return lock;
}

void DressUpScrollItem::SetRecommendEffect(bool isEnable) {
    // The child's name is the sole record of a running effect, so enabling twice adds no second
    // shine and disabling twice does nothing.
    const Ref<Node> shine = GetNode().FindChild(kShineNode);
    if (isEnable && !shine)
        ZelkUtils::Instantiate("Effect/iconshine", GetNode())->SetName(kShineNode);
    if (!isEnable && shine)
        shine->DestroyNow();
    ccRecommendText_Text->SetText(GlobalDefinition::GetText("@3032"));
    SetElementShown(ccRecommend, isEnable);
}

void DressUpScrollItem::OnIconTouchBegin(PointerEvent* eventData, UIDragObject& sender) {
    ScrollItem::OnIconTouchBegin(eventData, sender);
    SampleSound2D::PlayEffect(kClickSound);
}
