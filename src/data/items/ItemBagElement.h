#pragma once

#include "data/items/ItemManager.h"
#include "engine/scene/Behaviour.h"

class Image;

// One item on a bag's tile.
struct ItemBgPropStruct {
    std::string itemKey;
    Ref<Image> propIcon;
    // Shown once the item is unlocked.
    Ref<Image> sign;
};

// A tile of the shop that offers a bag of items. Each advert unlocks the next few, and with the last the bag is won.
//
//     <ItemBagElement configKey="bag_1" getBtnImage="Get" signImage="Got" coinFlyNode="Coins">
//       <item itemKey="hat_3" propIcon="Item1/Icon" sign="Item1/Got"/>
//     </ItemBagElement>
class ItemBagElement : public Behaviour {
public:
    std::string configKey;
    // In the order in which adverts unlock them.
    std::vector<ItemBgPropStruct> itemBagPropsList;
    Row<ItemBagTemplate> itemBagTemplate;
    // Optional: shown once the whole bag is won.
    Ref<Image> signImage;
    Ref<Image> getBtnImage;
    // Where the bag's coins start their flight.
    Ref<Node> coinFlyNode;
    // After the bag has been won.
    Delegate<void(ItemBagElement&)> onGetCallBack;

    static ItemManager::ItemLockState GetItemLockState(Row<ItemBagTemplate> itemTemplate);
    static void TrackUnlockItem(Row<ItemBagTemplate> itemTemplate, const std::string& itemLockStateStr);
    // Whether the text is the key of a bag.
    static bool NotNull(std::string_view value);

    // Counts the unlocked items again, wherever they were unlocked, and awards the bag when they are enough.
    void Refresh();
    void OnGetClick();
    void OnWatchAds(Row<ItemBagTemplate> itemTemplate);
    void Unlock(const Rows<ItemTemplate>& itemConfigList, const std::string& itemLockStateStr);

    void Read(Attributes& in) override;
    void Check(const Attributes& in) override;
    void OnCreated() override;
    void OnFirstFrame() override { Refresh(); }

private:
    int ShowItemSigns();
    void UpdateProgress(int unlockedCount);
    void ShowBagState();
};
