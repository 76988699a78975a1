#pragma once

// How a level's fairy is shown, wherever the blueprint "Entities/Blueprints/NestFairy" stands.

#include "data/tables/EggNestTables.h"

class CharacterUi;

// The last level with a look of its own. Merging goes on beyond it.
constexpr int kGrandestFairyLevel = 10;

void DressFairy(CharacterUi& fairy, const EggNestTemplate& row);
// Puts the level on her badge, and lets her grow with it.
void ShowFairyLevel(CharacterUi& fairy, int level);
