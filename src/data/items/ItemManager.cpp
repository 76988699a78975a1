/*
 * Keeps the lock state and advert count of items in the settings, and leads a tap on a locked item
 * to its unlocking. UnlockItem picks the way by lock state: an advert, a sale or a trigger event.
 * The first two end in OnUnlockItemList, which stores the state and then informs the listeners of
 * onUnlockItems. Bags use the same storage through their own keys.
 */
#include "data/items/ItemManager.h"

#include "app/AdsManager.h"
#include "data/GlobalDefinition.h"
#include "data/analytics/StatisticTrackHelper.h"
#include "data/navigation/SkipToHelper.h"
#include "data/storage/Stored.h"
#include "engine/core/Strings.h"
#include "engine/storage/Settings.h"
#include "hub/common/NotEnoughTipDialog.h"

namespace {

using ItemLockState = ItemManager::ItemLockState;

// These values are saved, so changing them would reinterpret existing progress. A key that was
// never stored reads as locked.
constexpr int kLocked = 0;
constexpr int kUnlocked = 1;

// Items and bags share this form of key, so a bag and an item must not have the same name.
std::string StateKey(std::string_view itemKey) {
    return fmt::format("ItemState:{}", itemKey);
}

std::string WatchAdsKey(std::string_view itemKey) {
    return fmt::format("{}WatchAdsTimes", itemKey);
}

const char* UnlockTypeOf(ItemLockState state) {
    switch (state) {
    case ItemLockState::Normal: return "normal";
    case ItemLockState::Coin: return "coin";
    case ItemLockState::Ads: return "ads";
    case ItemLockState::TriggerEvent: return "triggerevent";
    default: return "none";
    }
}

// The callback holds the row itself, not a tile or dialog, so it works whatever has closed
// meanwhile. An advert not watched to its reward changes nothing.
void PlayAdvertFor(Row<ItemTemplate> item) {
    AdsManager::PlayRewardsVideoAds(AdsManager::GetAdsTag(item->AdsTag), [item](bool isWatched) {
        if (isWatched)
            ItemManager::OnItemWatchAds(item);
    });
}

void Sell(Row<ItemTemplate> item) {
    // Having exactly the price is enough. The balance isn't changed here; listeners of
    // onUnlockItems receive the state Coin along with the item.
    if (GlobalDefinition::Coin() >= item->Coin)
        return ItemManager::OnUnlockItemList(item, ItemLockState::Coin);

    NotEnoughTipDialog::OfferCoins("@4022");
}

} // namespace

bool ItemManager::IsLocked(std::string_view itemKey) {
    return Settings::GetInt(StateKey(itemKey), kLocked) == kLocked;
}

// Merely stores the flag. Listeners hear of an unlocking only through OnUnlockItemList, and
// analytics only through TrackUnlockItem.
void ItemManager::Unlock(std::string_view itemKey) {
    StoreInt(StateKey(itemKey), kUnlocked);
}

void ItemManager::Lock(std::string_view itemKey) {
    StoreInt(StateKey(itemKey), kLocked);
}

int ItemManager::GetWatchAdsTimes(std::string_view itemKey) {
    return Settings::GetInt(WatchAdsKey(itemKey));
}

void ItemManager::SetWatchAdsTimes(std::string_view itemKey, int count) {
    StoreInt(WatchAdsKey(itemKey), count);
}

// The first that applies wins: adverts, then coins, then a trigger event. A missing row, or a
// locked item with none of these, counts as Normal and needs no unlocking.
ItemLockState ItemManager::GetItemLockState(Row<ItemTemplate> itemTemplate) {
    if (!itemTemplate || !IsLocked(itemTemplate->key))
        return ItemLockState::Normal;
    if (itemTemplate->AdsTimes > 0 && !itemTemplate->AdsTag.empty())
        return ItemLockState::Ads;
    if (itemTemplate->Coin > 0)
        return ItemLockState::Coin;
    return itemTemplate->TriggerEvent.empty() ? ItemLockState::Normal : ItemLockState::TriggerEvent;
}

void ItemManager::UnlockItem(Row<ItemTemplate> itemTemplate) {
    switch (GetItemLockState(itemTemplate)) {
    case ItemLockState::Ads: return PlayAdvertFor(itemTemplate);
    case ItemLockState::Coin: return Sell(itemTemplate);
    case ItemLockState::TriggerEvent: return ItemTriggerEventProcess(itemTemplate);
    default: return;
    }
}

void ItemManager::OnItemWatchAds(Row<ItemTemplate> itemTemplate) {
    // Caps the count at AdsTimes. With AdsTimes 3, a stored 1 becomes 2, and a stored 3 stays 3
    // and unlocks again, as a repeatable item needs. AdsTimes must be above 0, which the Ads state
    // ensures.
    const int watched = std::min(GetWatchAdsTimes(itemTemplate->key), itemTemplate->AdsTimes - 1) + 1;
    SetWatchAdsTimes(itemTemplate->key, watched);
    // Listeners hear of the advert before they hear of the unlocking it may bring.
    onWatchAds(itemTemplate);
    if (watched == itemTemplate->AdsTimes)
        OnUnlockItemList(itemTemplate, ItemLockState::Ads);
}

void ItemManager::OnUnlockItemList(Row<ItemTemplate> itemTemplate, ItemLockState itemLockState) {
    OnUnlockItemList(Rows<ItemTemplate>{itemTemplate}, itemLockState);
}

void ItemManager::OnUnlockItemList(const Rows<ItemTemplate>& itemTemplateList, ItemLockState itemLockState) {
    // Repeatable items are never stored as unlocked, so they can be had again, yet they are
    // announced with the others. The announcement comes once, after the whole list is stored.
    for (const Row<ItemTemplate>& item : itemTemplateList)
        if (!item->IsRepeat)
            Unlock(item->key);
    onUnlockItems(itemTemplateList, itemLockState);
}

void ItemManager::ItemTriggerEventProcess(Row<ItemTemplate> itemTemplate) {
    // "SkipTo:shop" splits into the action and the key of a SkipToTemplate row. Any other action
    // is ignored, and the item's lock state stays as it is.
    const std::vector<std::string> parts = Split(itemTemplate->TriggerEvent, ":");
    if (!parts.empty() && parts[0] == "SkipTo")
        SkipToHelper::SkipTo(SkipToTemplate::Tem(parts.size() > 1 ? parts[1] : ""));
}

void ItemManager::TrackUnlockItem(Row<ItemTemplate> itemTemplate, const std::string& itemLockStateStr) {
    StatisticTrackHelper::TrackUnlock(itemLockStateStr, itemTemplate->key);
}

// Turns the state into the text used in analytics, such as "coin" for Coin, and passes it to the
// overload above.
void ItemManager::TrackUnlockItem(Row<ItemTemplate> itemTemplate, ItemLockState itemLockState) {
    TrackUnlockItem(itemTemplate, UnlockTypeOf(itemLockState));
}
