#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The files that hold a player's progress. What the disk refuses is held in memory until it can be written, so the game
// goes on from it as it does from its settings.
class SaveFiles {
public:
    // The latest bytes, whether written or held. None for a file that is missing, and for one that cannot be read,
    // which is set aside before a fresh save can take its place.
    static std::optional<std::string> Read(const std::filesystem::path& file);
    // Answers whether the bytes are on the disk already.
    static bool Write(const std::filesystem::path& file, std::string_view bytes);

    // Writes what is held. The failure has been logged once, so another is not.
    static void Retry();
    // Tries a last time, and forgets.
    static void Close();
};
