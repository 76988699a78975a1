#pragma once

// Petalwick's start-up, which is the same for a player's window and for a scripted run.

#include "engine/core/objects/Handler.h"
#include "engine/platform/SystemLanguage.h"

#include <filesystem>
#include <string>
#include <vector>

constexpr const char* kGameTitle = "Petalwick";
constexpr const char* kStartScene = "StartScene";

struct GameSetup {
    std::filesystem::path dataFolder;
    SystemLanguage language = SystemLanguage::English;
    // Folders of built content to mount after the game's own.
    std::vector<std::filesystem::path> moreContent;
    std::string firstScene = kStartScene;
    // Runs when the settings have been read and nothing has used them yet.
    Callback beforeFirstScene;
};

std::string GameVersion();

// Needs a living Engine. Fails when there is no first scene to show.
void StartGame(const GameSetup& setup);

// Makes the framework's and the game's behaviours known to blueprints.
void RegisterGameBehaviours();
