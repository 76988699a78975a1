#include "engine/storage/SaveFiles.h"

#include "engine/core/errors/Failure.h"
#include "engine/core/errors/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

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
// Files that are there but could not be read, with what she has saved in their place since. They may be whole again
// once the card or the permission is mended, so nothing is written over them while the game runs, and nothing goes
// into the settings for the next start to write there.
std::map<fs::path, std::optional<std::string>> sKeptAway;
int sTogetherDepth = 0;
// A file that keeps failing is left to the retry, and not tried at the end of every frame.
bool sIsWriteDue = false;

void WriteHeld() {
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

} // namespace

SaveFiles::Together::Together() {
    if (sTogetherDepth++ == 0)
        Settings::HoldSaves();
}

SaveFiles::Together::~Together() {
    // The files wait for the settings that they go with, or a kill could leave one without the other.
    if (--sTogetherDepth == 0)
        Guarded([] {
            if (Settings::LetGoOfSaves() && std::exchange(sIsWriteDue, false))
                WriteHeld();
        });
}

void SaveFiles::FinishUnwritten() {
    for (auto& [file, bytes] : Settings::TakeUnwrittenFiles())
        sHeld.insert_or_assign(file, Held{.bytes = std::move(bytes)});
    WriteHeld();
}

std::optional<std::string> SaveFiles::Read(const fs::path& file) {
    if (const auto held = sHeld.find(file); held != sHeld.end())
        return held->second.bytes;
    if (const auto kept = sKeptAway.find(file); kept != sKeptAway.end() && kept->second)
        return kept->second;

    Files::RemoveUnfinishedWrite(file);
    Files::Reading reading = Files::TryRead(file, kLargestFile);
    // A file that can be read again, or is gone, is nobody's to keep.
    if (!reading.error || reading.error == std::errc::no_such_file_or_directory)
        sKeptAway.erase(file);
    else if (reading.error == std::errc::file_too_large)
        Files::SetAside(file);
    else
        KeepAway(file, reading.error);
    return reading.error ? std::nullopt : std::optional(std::move(reading.bytes));
}

bool SaveFiles::Write(const fs::path& file, std::string_view bytes) {
    if (const auto kept = sKeptAway.find(file); kept != sKeptAway.end()) {
        kept->second = std::string(bytes);
        return false;
    }
    Settings::AddUnwrittenFile(file, bytes);
    sHeld.insert_or_assign(file, Held{.bytes = std::string(bytes)});
    if (sTogetherDepth > 0) {
        sIsWriteDue = true;
        return false;
    }
    if (Settings::Save())
        WriteHeld();
    return !sHeld.contains(file);
}

void SaveFiles::Retry() {
    if (Settings::Retry())
        WriteHeld();
}

void SaveFiles::Close() {
    // A file without the settings that go with it could hand her an egg that she never paid for.
    if (Settings::Save())
        WriteHeld();
    sHeld.clear();
    sKeptAway.clear();
    sIsWriteDue = false;
}
