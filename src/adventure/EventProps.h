#pragma once

// What the row of a way point's event gives or takes.

#include "data/items/PropManager.h"
#include "data/tables/AdventureTables.h"

// Only the first entry of an event's list counts. Fails when there is none.
PropInfo PropOf(const AdventureTemplate& event);
// Its count of coins, stamina or steps: negative unless the event adds.
int SignedCountOf(const AdventureTemplate& event);

// A gift as it is shown and as it is paid, so that the two cannot differ.
struct AdventurePrize {
    // A converted item is paid in coins, because the player has won it before.
    static AdventurePrize Of(const PropInfo& prop, bool isConvert);

    void Pay() const;

    std::string icon;
    int amount = 0;
    // Without an item the amount is coins.
    Row<ItemTemplate> item;
};

// The word by which analytics knows what came from the adventure.
inline constexpr const char* kAdventureSource = "adventure";
