#pragma once

// The kinds of content check, each in a file of its own. A new one is declared here and listed in kChecks. What
// concerns one behaviour alone belongs in that behaviour's Check.

#include <array>

namespace Content {

class Check;

// Each table's header is its class's column list, and each cell parses as its column's kind.
void CheckTableCells(Check& check);
// What text cells name is there: sprites, blueprints, sounds, scenes, panels, rows of other tables.
void CheckTableNames(Check& check);
// Every table that the game reads has rows, and each row fills at least one of the columns of which the game needs one.
void CheckTableRows(Check& check);
// Every text is there in every language, with the same placeholders, in characters that the fonts have.
void CheckTexts(Check& check);
// An item that is to be earned elsewhere is given by something, and a piece is sold as its own item.
void CheckUnlocks(Check& check);
// Every dice list stays on its map, is caught in no loop of steps, and lands on all of its awards.
void CheckAdventure(Check& check);
// Every blueprint builds, and the text keys in it are there.
void CheckBlueprints(Check& check);
// Every other file that the game parses loads.
void CheckResources(Check& check);
// What the code names in string literals is there.
void CheckCode(Check& check);

inline constexpr std::array kChecks = {CheckTableCells, CheckTableNames, CheckTableRows, CheckTexts, CheckUnlocks,
                                       CheckAdventure,  CheckBlueprints, CheckResources, CheckCode};

} // namespace Content
