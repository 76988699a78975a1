#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What the command line says about a run.
struct Options {
    std::string script;
    // A temporary one when empty.
    std::string dataFolder;
    std::optional<IVec2> size;
    std::string locale = "en";
    std::int64_t seed = 1;
    // As the LocalClock counts.
    std::int64_t clock = 0;
    std::vector<std::pair<std::string, std::string>> settings;
    bool drawsEveryFrame = false;
    std::vector<std::string> moreContent;
    // The game's own when empty.
    std::string firstScene;

    // Answers the status to exit with when there is nothing to run.
    std::optional<int> Read(int count, char** words);
};
