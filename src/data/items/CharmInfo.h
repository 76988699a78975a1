#pragma once

#include "data/tables/reading/TableEnum.h"

TABLE_ENUM(CharmEnum, Magic, Arder, Gorgeous, Cute, Fashion, Aviation, Grace, Fool, Sports, Ghost)

// How much of one kind of charm an outfit has.
struct CharmInfo {
    CharmEnum charmType = CharmEnum::None;
    int charmValue = 0;
};
