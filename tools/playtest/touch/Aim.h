#pragma once

// Finding the place where a touch reaches a node, as a player would: by waiting for it, and by scrolling to it.

#include "playtest/Player.h"

// A screen point, or else a sentence on why there is none.
struct Aim {
    std::optional<Vec2> point;
    std::string trouble;
};

// Runs frames until a touch would reach the path's node or one below it. Only waiting uses up patience, not scrolling.
Aim AimAt(Player& player, std::string_view path, double patienceSeconds);
