#pragma once

#include "data/tables/GuideTables.h"

// Takes the player where a table row says: from a building, a think bubble or an item that is earned elsewhere.
class SkipToHelper {
public:
    // Opens the row's panel or goes to its scene, after its question if it has one.
    static void SkipTo(Row<SkipToTemplate> skipToTemplate);
};
