#pragma once

// The table of sounds.

#include "data/tables/Table.h"

// How each sound key is played: "1001" is the music, "2001" and up are effects.
struct SoundTemplate : Table<SoundTemplate> {
    static constexpr std::string_view kName = "SoundTemplate";

    std::string ClipPath = Cell("ClipPath");
    float Delay = Cell("Delay"); // seconds
    float volume = Cell("volume");
    bool IsLoop = Cell("IsLoop");
};
