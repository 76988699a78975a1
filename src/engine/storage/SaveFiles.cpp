#include "engine/storage/SaveFiles.h"

#include "engine/core/errors/Failure.h"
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

    Files::RemoveUnfinishedWrite(file);
    std::optional<std::string> bytes = Files::Read(file);
    if (std::error_code ignored; !bytes && fs::is_regular_file(file, ignored))
        Files::SetAside(file);
    return bytes;
}

bool SaveFiles::Write(const fs::path& file, std::string_view bytes) {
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
    if (Settings::SaveAtQuit())
        WriteHeld();
    sHeld.clear();
    sIsWriteDue = false;
}
