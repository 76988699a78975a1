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

// Reads what the start needs from the disk: the content's indexes, the settings, and any save that was cut short. It
// needs neither a window nor an Engine, so a player's start runs it on a second thread while the window opens; nothing
// else may use the content, the settings or the saves until it has returned.
void PrepareGame(const GameSetup& setup);
// Reads, once the game is prepared, the largest picture of the first scene's first frame, so that this frame need not
// wait for it: the splash's backdrop, in the full-size copy that a window of two thirds of the game's size or more
// shows. A smaller window's first frame reads its own copy, as without it.
void ReadAheadFirstFrame(const GameSetup& setup);
// Needs a living Engine and a prepared game. Fails when there is no first scene to show.
void ShowFirstScene(const GameSetup& setup);
// Both, one after the other.
void StartGame(const GameSetup& setup);

// Makes the framework's and the game's behaviours known to blueprints.
void RegisterGameBehaviours();
