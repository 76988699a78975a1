#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The files that hold a player's progress. A file and the settings of the same moment reach the disk together: their
// bytes go into the settings' database first, and the next start finishes a write that the program did not live to
// make. What the disk refuses is held in memory until it can be written, so the game goes on from it as it does from
// its settings. A data folder that is deleted or moved while the game runs is made anew by the next save, with every
// setting and every file that the run has found at its start, read or saved.
class SaveFiles {
public:
    // Far above any real save, so that only what is none of ours is refused: a painting, the largest, is a PNG of
    // 960 by 960 pixels, under 4 MB even when nothing in it compresses, and a record is a few kilobytes. A file that
    // is larger counts as damage, and reading it would only fill the memory.
    static constexpr std::size_t kLargestFile = 32 << 20;

    // While one lives, saves of files and settings wait for its end, and are then made as one. So coins that are
    // paid and the file of what they bought are on the disk both or neither. The engine holds one over each frame.
    class Together {
    public:
        Together();
        ~Together();
        Together(const Together&) = delete;
    };

    // Takes over what the settings that were just opened held for files, and writes it. A start calls it before
    // anything is read.
    static void FinishUnwritten();
    // Learns every save in the folder of the settings' database, so that a folder that is deleted or moved before a
    // scene has read its file comes back with it, and not with the coins alone. A start calls it before it opens the
    // settings, which already write to the folder. What cannot be read now is left to Read, which says so.
    static void KnowEverySaveBeside(const std::filesystem::path& settings);

    // The latest bytes, whether written or held. None for a file that is missing, and for one that cannot be read.
    // Such a file is left as it is: until it can be read, what is saved in its place is held in memory only.
    static std::optional<std::string> Read(const std::filesystem::path& file);
    // For a file whose bytes were found wrong: it is kept aside, and a data folder that is made anew does not get them
    // back.
    static void SetAside(const std::filesystem::path& file);

    // Answers whether the bytes are on the disk already, which they are not until the end of a Together.
    static bool Write(const std::filesystem::path& file, std::string_view bytes);

    // For a file that is saved on its own, outside the settings' transaction, such as a painting: written at once, or
    // held like the others while it cannot be read. Answers whether it is on the disk.
    static bool WriteAlone(const std::filesystem::path& file, std::string_view bytes);

    // Saves the settings if an earlier try failed, and then writes what is held. A failure has been logged once, so
    // another is not. Never while a Together lives, or a file could go ahead of its settings.
    static void Retry();
    // Tries a last time, and forgets. What the settings could not take is lost with them, so that the files never
    // hold more than the settings paid for.
    static void Close();
};
