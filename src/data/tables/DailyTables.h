#pragma once

// The tables of the sign-in and the lucky wheel.

#include "data/tables/DressUpTables.h"

TABLE_ENUM(TurnTablePropType, Coin, DressUp)

// The gift of one day, in the order of the days.
struct SigninTemplate : Table<SigninTemplate> {
    static constexpr std::string_view kName = "SigninTemplate";

    std::string Icon = Cell("Icon");
    Rows<::DressUpTemplate> DressUpTemplateList = Cell("DressUpTemplate");
    Row<::DressUpTemplate> DressUpTemplate = First(DressUpTemplateList);
};

// A slot of the wheel.
struct TurnTableTemplate : Table<TurnTableTemplate> {
    static constexpr std::string_view kName = "TurnTableTemplate";

    std::string Icon = Cell("Icon");
    ::TurnTablePropType TurnTablePropType = Cell("TurnTablePropType");
    Rows<::DressUpTemplate> DressUpTemplateList = Cell("DressUpTemplate");
    Row<::DressUpTemplate> DressUpTemplate = First(DressUpTemplateList);
    int Number = Cell("Number");     // the coins of a coin slot
    int GetCount = Cell("GetCount"); // how often it can be won
    int Sort = Cell("Sort");
    int BirthRound = Cell("BirthRound"); // the spin on which it is due
};
