#pragma once

// The tables of the paper doll and her wardrobe.

#include "data/tables/ItemTables.h"

TABLE_ENUM(DressUpType, Bag, Bangs, Bg, Body, Bracelet, Dress, Ear, Ear_s, Face, Hair, Hat, Head, Jacket, Neck, Pants,
           Shoes, Wing)
TABLE_ENUM(DressUpScrollViewType, Bangs, Bg, Bracelet, Dress, DressUpType, Face, Hair, Hat, Jacket, Jewel, Pants, Shoes,
           Wing)

// A pose. Lists are between commas, one entry a slot.
struct PostTemplate : Table<PostTemplate> {
    static constexpr std::string_view kName = "PostTemplate";

    std::string AffectedByPost = Cell("AffectedByPost"); // the types whose pieces are placed anew
    std::string Slot = Cell("Slot");
    std::string Sprite = Cell("Sprite");
    std::string Pos = Cell("Pos"); // "x,y,z|x,y,z"
};

// A piece that she can wear. Lists are between commas, one entry a slot.
struct DressUpTemplate : Table<DressUpTemplate> {
    static constexpr std::string_view kName = "DressUpTemplate";

    ::DressUpType DressUpType = Cell("DressUpType");
    std::string Mutex = Cell("Mutex"); // the types that it takes off, its own among them
    std::string Slot = Cell("Slot");
    std::string Sprite = Cell("Sprite");
    std::string Pos = Cell("Pos"); // "|" between slots, ":" between poses
    float Scale = Cell("Scale");
    Rows<::PostTemplate> PostTemplateList = Cell("PostTemplate");
    Row<::PostTemplate> PostTemplate = First(PostTemplateList);
    std::string WearEffectSlot = Cell("WearEffectSlot");
    std::string WearEffectPos = Cell("WearEffectPos");
    std::string WearEffect = Cell("WearEffect"); // shown once, when it is put on
    std::string PersistentEffectSlot = Cell("PersistentEffectSlot");
    std::string PersistentEffectPos = Cell("PersistentEffectPos");
    std::string PersistentEffect = Cell("PersistentEffect"); // shown while it is worn
    std::string Animator = Cell("Animator");                 // the trigger fired when it is put on
    Rows<::ItemTemplate> ItemTemplateList = Cell("ItemTemplate");
    Row<::ItemTemplate> ItemTemplate = First(ItemTemplateList);
    std::string LockIcon = Cell("LockIcon"); // on a tile that is earned elsewhere
    bool IsDiy = Cell("IsDiy");              // its sprites are painted by the player
    std::string Charm = Cell("Charm");
    // Given to the pieces that a reward can bring, whose popups name them.
    Rows<StringTemplate> NameList = Cell("Name");
    Row<StringTemplate> Name = First(NameList);
};

// A tile of the wardrobe, or a tab when its type is DressUpType.
struct DressUpScrollViewTemplate : Table<DressUpScrollViewTemplate> {
    static constexpr std::string_view kName = "DressUpScrollViewTemplate";

    ::DressUpScrollViewType DressUpScrollViewType = Cell("DressUpScrollViewType");
    std::string Icon = Cell("Icon");
    Rows<::DressUpTemplate> DressUpTemplateList = Cell("DressUpTemplate");
    Row<::DressUpTemplate> DressUpTemplate = First(DressUpTemplateList);
};
