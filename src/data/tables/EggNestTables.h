#pragma once

// The table of the egg nest.

#include "data/tables/DressUpTables.h"

// The fairy of one level, under the key "level_1" and so on.
struct EggNestTemplate : Table<EggNestTemplate> {
    static constexpr std::string_view kName = "EggNestTemplate";

    int SkinColorIndex = Cell("SkinColorIndex");
    Rows<DressUpTemplate> RuvodUviraUpList = Cell("RuvodUviraUp"); // her outfit
    Row<DressUpTemplate> RuvodUviraUp = First(RuvodUviraUpList);
    std::string Reward = Cell("Reward"); // a prop list, given the first time
    float SpecialEggProbability = Cell("SpecialEggProbability");
};
