#pragma once

// The tables of all that can be unlocked, bought or given.

#include "data/tables/TextTables.h"

TABLE_ENUM(PropType, Adventure_fireworks, Adventure_kiss, Adventure_power, Adventure_sakura, Adventure_snow,
           Adventure_spore, Adventure_step, Coin, DressUp)

// An unlockable item. Adverts come before coins, and coins before the trigger; with none of them it is free.
struct ItemTemplate : Table<ItemTemplate> {
    static constexpr std::string_view kName = "ItemTemplate";

    Unread note = Cell("Note");
    int Coin = Cell("Coin");
    std::string AdsTag = Cell("AdsTag");
    int AdsTimes = Cell("AdsTimes");
    std::string TriggerEvent = Cell("TriggerEvent"); // "SkipTo:" and the key of the place where it is earned
    bool IsRepeat = Cell("IsRepeat");                // it is never stored as unlocked
};

// A bag of items that the shop offers as one tile.
struct ItemBagTemplate : Table<ItemBagTemplate> {
    static constexpr std::string_view kName = "ItemBagTemplate";

    Unread note = Cell("Note");
    int Coin = Cell("Coin");
    std::string AdsTag = Cell("AdsTag");
    int AdsTimes = Cell("AdsTimes");
    int AdsEverytimeCount = Cell("AdsEverytimeCount"); // the items that one advert unlocks
    int AddCoin = Cell("AddCoin");
    Unread note2 = Cell("Note");
    Rows<::ItemTemplate> ItemTemplateList = Cell("ItemTemplate");
    Row<::ItemTemplate> ItemTemplate = First(ItemTemplateList);
    Unread note3 = Cell("Note");
    Unread note4 = Cell("Note");
};

// A reward. Prop lists name them as "key,count;key,count".
struct PropTemplate : Table<PropTemplate> {
    static constexpr std::string_view kName = "PropTemplate";

    ::PropType PropType = Cell("PropType");
    std::string Icon = Cell("Icon");
    Rows<StringTemplate> NameList = Cell("Name");
    Row<StringTemplate> Name = First(NameList);
    std::string AssociatedInfo = Cell("AssociatedInfo");
    Rows<::ItemTemplate> ItemTemplateList = Cell("ItemTemplate");
    Row<::ItemTemplate> ItemTemplate = First(ItemTemplateList);
    int ConvertPrice = Cell("ConvertPrice"); // the coins paid in place of the item
    int Sort = Cell("Sort");
};
