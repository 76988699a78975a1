#pragma once

#include "playtest/Player.h"

#include <filesystem>

using Script = std::vector<std::string>;

// A script of visits/: what she does in the scene of that name, and then how she leaves it.
struct Visit {
    // One to each scene.
    static const std::vector<Visit>& All();

    std::string scene;
    Script stay;
    Script leaving;
};

// One run of the game on a data folder. The same scripts on the same saves always play out alike.
class Sitting {
public:
    static void PlayFirstDay(const std::filesystem::path& folder);

    // The errors are those that an attack is meant to cause; any other one is a fault.
    Sitting(const std::filesystem::path& folder, const std::string& scene,
            const std::vector<std::string>& allowedErrors = {});

    void Play(const Script& script);
    // Opens every scene, which reads every save.
    void Tour();
    // Lets the time pass that the game may take to save again what it could not.
    void Linger();
    // As closing the window.
    void Quit();
    // As a crash.
    [[noreturn]] void Die();

    Player& GetPlayer() { return *mPlayer; }

private:
    void CheckLog() const;

    ErrorWatch mErrors;
    std::optional<Player> mPlayer;
};
