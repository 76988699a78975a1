#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

// What a data folder holds, as the next start would find it. Reading it changes nothing there.
struct Saves {
    static constexpr const char* kSettings = "settings.db";

    // Fails on a save that is not whole.
    static Saves In(const std::filesystem::path& folder);

    // Fails, and names the differences.
    void Expect(const Saves& expected) const;

    bool operator==(const Saves&) const = default;

    // Each file's bytes under its path, and each setting's value under "settings.db/KEY".
    std::map<std::string, std::string> values;
};

// The paths below the folder that contain this text.
std::set<std::string> FilesIn(const std::filesystem::path& folder, std::string_view text = "");
