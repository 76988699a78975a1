#pragma once

#include "data/tables/ItemTables.h"
#include "engine/core/objects/Delegate.h"

// Knows which items are still locked and what opens them, and runs the unlock that the player asks for. It takes no
// coins: a panel unlocks its tiles through a TileUnlocker, which pays. Every change is saved at once.
class ItemManager {
public:
    enum class ItemLockState { None = -1, Normal, Coin = 2, Ads, TriggerEvent, Quantity };

    // After every advert that counted towards an item.
    static inline Delegate<void(Row<ItemTemplate> item)> onWatchAds;
    // After the player has unlocked items; the state says how.
    static inline Delegate<void(const Rows<ItemTemplate>& items, ItemLockState state)> onUnlockItems;

    // Only what is stored, so also true for an item that is free. Tiles ask GetItemLockState.
    static bool IsLocked(std::string_view itemKey);
    static void Unlock(std::string_view itemKey);
    static void Lock(std::string_view itemKey);

    static int GetWatchAdsTimes(std::string_view itemKey);
    static void SetWatchAdsTimes(std::string_view itemKey, int count);

    // Normal for a tile that has no item.
    static ItemLockState GetItemLockState(Row<ItemTemplate> itemTemplate);

    // Plays the item's advert, sells it, says that the coins are too few, or leads to where it is earned.
    static void UnlockItem(Row<ItemTemplate> itemTemplate);
    static void OnItemWatchAds(Row<ItemTemplate> itemTemplate);
    static void OnUnlockItemList(Row<ItemTemplate> itemTemplate, ItemLockState itemLockState);
    static void OnUnlockItemList(const Rows<ItemTemplate>& itemTemplateList, ItemLockState itemLockState);
    static void ItemTriggerEventProcess(Row<ItemTemplate> itemTemplate);

    static void TrackUnlockItem(Row<ItemTemplate> itemTemplate, const std::string& itemLockStateStr);
    static void TrackUnlockItem(Row<ItemTemplate> itemTemplate, ItemLockState itemLockState);
};
