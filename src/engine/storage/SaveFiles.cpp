#include "engine/storage/SaveFiles.h"

#include "engine/storage/Files.h"

#include <map>

namespace fs = std::filesystem;

namespace {

std::map<fs::path, std::string> sHeld;

} // namespace

std::optional<std::string> SaveFiles::Read(const fs::path& file) {
    if (const auto held = sHeld.find(file); held != sHeld.end())
        return held->second;

    Files::RemoveUnfinishedWrite(file);
    std::optional<std::string> bytes = Files::Read(file);
    if (std::error_code ignored; !bytes && fs::is_regular_file(file, ignored))
        Files::SetAside(file);
    return bytes;
}

bool SaveFiles::Write(const fs::path& file, std::string_view bytes) {
    const bool isWritten = Files::Write(file, bytes);
    if (isWritten)
        sHeld.erase(file);
    else
        sHeld[file] = bytes;
    return isWritten;
}

void SaveFiles::Retry() {
    std::erase_if(sHeld, [](const auto& held) { return !Files::TryWrite(held.first, held.second); });
}

void SaveFiles::Close() {
    Retry();
    sHeld.clear();
}
