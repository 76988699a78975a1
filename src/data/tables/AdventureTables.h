#pragma once

// The tables of the adventure.

#include "data/tables/TextTables.h"

TABLE_ENUM(AdventureEventType, Coin, Effect, Power, Props, Step)
TABLE_ENUM(AlgorithmType, plus, subtract)

// A map. They are played in the order of their rows.
struct AdventureLevelTemplate : Table<AdventureLevelTemplate> {
    static constexpr std::string_view kName = "AdventureLevelTemplate";

    std::string MapIcon = Cell("MapIcon");
    std::string AwardInfo = Cell("AwardInfo"); // a prop list
    std::string DiceArray = Cell("DiceArray"); // what the dice show on this map, in order
};

// What happens on a way point.
struct AdventureTemplate : Table<AdventureTemplate> {
    static constexpr std::string_view kName = "AdventureTemplate";

    ::AdventureEventType AdventureEventType = Cell("AdventureEventType");
    std::string BlueprintInfo = Cell("BlueprintInfo");
    Rows<StringTemplate> DialogContentList = Cell("DialogContent"); // the title, then the text
    Row<StringTemplate> DialogContent = First(DialogContentList);
    Rows<StringTemplate> TipContentList = Cell("TipContent");
    Row<StringTemplate> TipContent = First(TipContentList);
    std::string Property = Cell("Property");                 // a prop list
    ::AlgorithmType AlgorithmType = Cell("AlgorithmType");   // whether steps go forward or back
    std::string FinishEffectInfo = Cell("FinishEffectInfo"); // "blueprint:sound key"
};
