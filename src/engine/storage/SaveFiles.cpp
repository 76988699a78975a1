#include "engine/storage/SaveFiles.h"

#include "engine/core/errors/Failure.h"
#include "engine/core/errors/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/storage/SettingsDatabase.h"

#include <map>
#include <utility>

namespace fs = std::filesystem;

namespace {

struct Held {
    std::string bytes;
    // So that a disk that goes on refusing is reported once.
    bool hasFailed = false;
};

std::map<fs::path, Held> sHeld;
// The latest bytes of every file that this run has found at its start, read or saved, for a data folder that has to be
// begun anew.
std::map<fs::path, std::string> sKnown;
// Files that are there but could not be read, with what she has saved in their place since. They may be whole again
// once the card or the permission is mended, so nothing is written over them while the game runs, and nothing goes
// into the settings for the next start to write there.
std::map<fs::path, std::optional<std::string>> sKeptAway;
int sTogetherDepth = 0;
// A file that keeps failing is left to the retry, and not tried at the end of every frame.
bool sIsWriteDue = false;

// A data folder that was deleted or moved while she played is begun anew in its place. Every setting and every file
// that this run knows go there in one transaction, so that no file comes back without the coins that paid for it.
// What this run has not seen, such as a file that could not be read at the start, is lost with the folder.
bool BeginAnewIfFolderGone() {
    if (!Settings::BeginAnewIfGone())
        return false;
    // What could not be read is gone too, so there is nothing left to write over.
    sKeptAway.clear();
    for (const auto& [file, bytes] : sKnown)
        if (Settings::AddUnwrittenFile(file, bytes))
            sHeld.insert_or_assign(file, Held{.bytes = bytes});
    sIsWriteDue = true;
    return true;
}

void WriteHeld() {
    // The folder may have gone since the settings were saved, and a file must not reach a new one without them.
    if (BeginAnewIfFolderGone() && !Settings::Save())
        return;
    bool hasWritten = false;
    for (auto held = sHeld.begin(); held != sHeld.end();) {
        Held& file = held->second;
        // Only the first failure is logged.
        const bool isWritten =
            file.hasFailed ? !Files::TryWrite(held->first, file.bytes) : Files::Write(held->first, file.bytes);
        if (!isWritten) {
            file.hasFailed = true;
            ++held;
            continue;
        }
        Settings::ForgetUnwrittenFile(held->first);
        held = sHeld.erase(held);
        hasWritten = true;
    }
    if (hasWritten)
        Settings::Save();
}

// Said once, since the scene plays on from what can be read and may look again.
void KeepAway(const fs::path& file, const std::error_code& error) {
    if (sKeptAway.try_emplace(file).second)
        Log::Warning("Cannot read {}: {}. It is left as it is, and nothing is saved over it", file.string(),
                     error.message());
}

// Notes the bytes, or a folder begun anew would get what was read before them, and holds them in memory only for a
// file that cannot be read. Answers whether it is such a file.
bool NoteAndKeepAway(const fs::path& file, std::string_view bytes) {
    sKnown.insert_or_assign(file, std::string(bytes));
    const auto kept = sKeptAway.find(file);
    if (kept != sKeptAway.end())
        kept->second = std::string(bytes);
    return kept != sKeptAway.end();
}

// The settings' own files are made anew by the settings, and a damaged copy set aside or an unfinished write only
// stands beside a save.
bool IsSave(const fs::directory_entry& entry, const fs::path& settings) {
    std::error_code unknown;
    return entry.is_regular_file(unknown) && !SettingsDatabase::IsPartOf(settings, entry.path()) &&
           !Files::IsUnfinishedWriteOrSetAside(entry.path());
}

} // namespace

SaveFiles::Together::Together() {
    if (sTogetherDepth++ == 0)
        Settings::HoldSaves();
}

SaveFiles::Together::~Together() {
    // The files wait for the settings that they go with, or a kill could leave one without the other.
    if (--sTogetherDepth == 0)
        Guarded([] {
            BeginAnewIfFolderGone();
            if (Settings::LetGoOfSaves() && std::exchange(sIsWriteDue, false))
                WriteHeld();
        });
}

void SaveFiles::FinishUnwritten() {
    for (auto& [file, bytes] : Settings::TakeUnwrittenFiles()) {
        sKnown.insert_or_assign(file, bytes);
        sHeld.insert_or_assign(file, Held{.bytes = std::move(bytes)});
    }
    WriteHeld();
}

void SaveFiles::KnowEverySaveBeside(const fs::path& settings) {
    std::error_code error;
    fs::recursive_directory_iterator entry(settings.parent_path(), fs::directory_options::skip_permission_denied,
                                           error);
    for (; !error && entry != fs::end(entry); entry.increment(error)) {
        if (!IsSave(*entry, settings))
            continue;
        // Bytes that this run already knows are newer than the disk, which may have refused them.
        if (Files::Reading reading = Files::TryRead(entry->path(), kLargestFile); !reading.error)
            sKnown.try_emplace(entry->path(), std::move(reading.bytes));
    }
}

std::optional<std::string> SaveFiles::Read(const fs::path& file) {
    // Else a file that this run knows would read as missing, and its scene would begin again from nothing.
    BeginAnewIfFolderGone();
    if (const auto held = sHeld.find(file); held != sHeld.end())
        return held->second.bytes;
    if (const auto kept = sKeptAway.find(file); kept != sKeptAway.end() && kept->second)
        return kept->second;

    Files::RemoveUnfinishedWrite(file);
    Files::Reading reading = Files::TryRead(file, kLargestFile);
    if (!reading.error)
        sKnown.insert_or_assign(file, reading.bytes);
    // A file that can be read again, or is gone, is nobody's to keep.
    if (!reading.error || reading.error == std::errc::no_such_file_or_directory)
        sKeptAway.erase(file);
    else if (reading.error == std::errc::file_too_large)
        SetAside(file);
    else
        KeepAway(file, reading.error);
    return reading.error ? std::nullopt : std::optional(std::move(reading.bytes));
}

void SaveFiles::SetAside(const fs::path& file) {
    sKnown.erase(file);
    Files::SetAside(file);
}

bool SaveFiles::Write(const fs::path& file, std::string_view bytes) {
    if (NoteAndKeepAway(file, bytes))
        return false;
    Settings::AddUnwrittenFile(file, bytes);
    sHeld.insert_or_assign(file, Held{.bytes = std::string(bytes)});
    if (sTogetherDepth > 0) {
        sIsWriteDue = true;
        return false;
    }
    BeginAnewIfFolderGone();
    if (Settings::Save())
        WriteHeld();
    return !sHeld.contains(file);
}

bool SaveFiles::WriteAlone(const fs::path& file, std::string_view bytes) {
    return !NoteAndKeepAway(file, bytes) && Files::Write(file, bytes);
}

void SaveFiles::Retry() {
    if (BeginAnewIfFolderGone() ? Settings::Save() : Settings::Retry())
        WriteHeld();
}

void SaveFiles::Close() {
    // A file without the settings that go with it could hand her an egg that she never paid for.
    BeginAnewIfFolderGone();
    if (Settings::SaveAtQuit())
        WriteHeld();
    sHeld.clear();
    sKnown.clear();
    sKeptAway.clear();
    sIsWriteDue = false;
}
