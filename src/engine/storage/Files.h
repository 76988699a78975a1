#pragma once

#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Whole files, read at once and written all or nothing. Trouble with the disk is logged and answered, never thrown.
class Files {
public:
    // None when the file cannot be read. A missing file is no error.
    static std::optional<std::string> Read(const std::filesystem::path& file);

    struct Reading {
        std::string bytes;
        // None when the bytes are whole. A missing file gives no_such_file_or_directory, and one that holds more than
        // the limit file_too_large.
        std::error_code error;
    };
    // Likewise, but the error is answered and not logged. Whatever is not a regular file, such as a pipe or a
    // device, is an error too; it is neither waited for nor read.
    static Reading TryRead(const std::filesystem::path& file,
                           std::size_t limit = std::numeric_limits<std::size_t>::max());

    // Makes missing folders. Whenever the program or the power stops, the file holds either the old bytes or the new.
    static bool Write(const std::filesystem::path& file, std::string_view bytes);
    // Likewise, but the error is answered and not logged.
    static std::error_code TryWrite(const std::filesystem::path& file, std::string_view bytes);
    // Makes the folder and any missing ones above it, and syncs each that it makes in the folder above. Otherwise a
    // power cut could take a new folder away with the files in it, though each file was synced.
    static std::error_code MakeFolders(const std::filesystem::path& folder);
    // Clears away the temporary file of a write that the program did not live to finish.
    static void RemoveUnfinishedWrite(const std::filesystem::path& file);
    // Answers whether the file is the temporary one of a write, or a damaged file set aside: none of them is a save.
    static bool IsUnfinishedWriteOrSetAside(const std::filesystem::path& file);

    // Renames a damaged file to "<name>.damaged", numbered when that is taken, so that the next save does not destroy
    // what might still be rescued. Answers the new path.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);
    // For a file that is damaged in part and stays in use: a copy is set aside, unless there is such a copy already.
    static void SetCopyAside(const std::filesystem::path& file);
};
