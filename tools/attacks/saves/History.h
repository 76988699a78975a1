#pragma once

#include "attacks/saves/FaultyDisk.h"
#include "attacks/saves/Saves.h"
#include "attacks/saves/Sitting.h"

#include <chrono>

class Round;

// How a visit goes when nothing disturbs it, which is what the disturbed ones are measured against.
struct History {
    // One for each visit. A short round makes do with the first few.
    static std::vector<History> OfVisits(Round& round);

    // The whole visit, up to quitting.
    static void Play(const Visit& visit, const std::filesystem::path& folder);

    int StepCount() const { return static_cast<int>(saves.size()) - 1; }

    const Visit* visit = nullptr;
    // Before each step of the disk, and at the end.
    std::vector<Saves> saves;
    // The steps that come before quitting.
    int stepsOfPlay = 0;
    std::chrono::duration<double> duration{};
};
