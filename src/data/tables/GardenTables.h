#pragma once

// The tables of the flower garden.

#include "data/tables/DressUpTables.h"

TABLE_ENUM(FlowerType, Christmastree, Daffodil, Daisy, Rose, Tulip)
TABLE_ENUM(FlowerScrollViewType, Flower)
TABLE_ENUM(FlowerDecorationScrollViewType, FlowerBg, FlowerPot, FlowerStand)

// A flower. Times are in seconds.
struct FlowerTemplate : Table<FlowerTemplate> {
    static constexpr std::string_view kName = "FlowerTemplate";

    ::FlowerType FlowerType = Cell("FlowerType");
    std::string Icon = Cell("Icon");
    Rows<StringTemplate> NameList = Cell("Name");
    Row<StringTemplate> Name = First(NameList);
    int RipeningTime = Cell("RipeningTime");
    int SpawnInsectTime = Cell("SpawnInsectTime");
    int ReduceTime = Cell("ReduceTime"); // gained by tapping an insect away
    std::string GrowUpEffect = Cell("GrowUpEffect");
    std::string PersistentEffect = Cell("PersistentEffect");
    int Quality = Cell("Quality"); // its skeleton wears the skin "color" and this number
    std::string SkeletonRes = Cell("SkeletonRes");
    int Price = Cell("Price");
};

// A seed.
struct FlowerScrollViewTemplate : Table<FlowerScrollViewTemplate> {
    static constexpr std::string_view kName = "FlowerScrollViewTemplate";

    ::FlowerScrollViewType FlowerScrollViewType = Cell("FlowerScrollViewType");
    std::string Icon = Cell("Icon");
    std::string FlowerProbability = Cell("FlowerProbability"); // one chance for each flower
    Rows<::FlowerTemplate> FlowerTemplateList = Cell("FlowerTemplate");
    Row<::FlowerTemplate> FlowerTemplate = First(FlowerTemplateList);
    Rows<::ItemTemplate> ItemTemplateList = Cell("ItemTemplate");
    Row<::ItemTemplate> ItemTemplate = First(ItemTemplateList);
};

// A buyer: what she arrives in, and what she puts on when she has bought.
struct FlowerSellCharacterTemplate : Table<FlowerSellCharacterTemplate> {
    static constexpr std::string_view kName = "FlowerSellCharacterTemplate";

    int SkinColorIndex = Cell("SkinColorIndex");
    Rows<DressUpTemplate> ShowDressUpList = Cell("ShowDressUp");
    Row<DressUpTemplate> ShowDressUp = First(ShowDressUpList);
    std::string HappyEffect = Cell("HappyEffect");
    Rows<DressUpTemplate> HappyDressUpList = Cell("HappyDressUp");
    Row<DressUpTemplate> HappyDressUp = First(HappyDressUpList);
};

// A background, pot or stand.
struct FlowerDecorationScrollViewTemplate : Table<FlowerDecorationScrollViewTemplate> {
    static constexpr std::string_view kName = "FlowerDecorationScrollViewTemplate";

    ::FlowerDecorationScrollViewType FlowerDecorationScrollViewType = Cell("FlowerDecorationScrollViewType");
    std::string Icon = Cell("Icon");
    std::string SpriteRes =
        Cell("SpriteRes"); // two textures for a background, a sprite for a pot, a texture for a stand
    std::string SpritePos = Cell("SpritePos");
    std::string Effect = Cell("Effect");
    Vec3 EffectPos = Cell("EffectPos");
    Rows<::ItemTemplate> ItemTemplateList = Cell("ItemTemplate");
    Row<::ItemTemplate> ItemTemplate = First(ItemTemplateList);
};
