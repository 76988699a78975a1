#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole files, read at once and written all or nothing. Trouble with the disk is logged and answered, never thrown.
class Files {
public:
    // None when the file cannot be read. A missing file is no error.
    static std::optional<std::string> Read(const std::filesystem::path& file);

    // Makes missing folders. Whenever the program or the power stops, the file holds either the old bytes or the new.
    static bool Write(const std::filesystem::path& file, std::string_view bytes);

    // Renames a damaged file to "<name>.damaged", numbered when that is taken, so that the next save does not destroy
    // what might still be rescued. Answers the new path.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);
};
