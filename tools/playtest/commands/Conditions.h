#pragma once

// What `expect` and `until` can ask of the game.

#include "playtest/script/Words.h"

struct Finding {
    bool holds = false;
    // How things stand, for the script's author to read when the condition does not hold.
    std::string found;
};

// Fails when the words are no condition.
Finding Examine(Words condition);
