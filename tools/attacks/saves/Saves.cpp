/*
 * Reads a data folder into one map of names and values, so that two folders can be compared entry
 * by entry. Files come from the disk, but bytes that the settings hold for a file take their
 * place, as they would at the next start. Each text must parse and each picture decode before the
 * settings' own values are added.
 */
#include "attacks/saves/Saves.h"

#include "engine/core/errors/Failure.h"
#include "engine/render/pictures/Png.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/SettingsDatabase.h"
#include "engine/storage/TemporaryFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLongestValueTold = 40;
// Two runs that play alike may still take a moment more or less over it.
constexpr std::string_view kTimePlayed = "_zelk_total_online_time_";

// From a copy, since opening a database also repairs it.
SettingsDatabase::Contents ReadSettings(const fs::path& folder) {
    const TemporaryFolder copy;
    // Changes that SQLite has committed may still be only in the -wal file, so it is copied along
    // under its own name, where SQLite looks for it. Either file may be absent.
    for (const std::string name : {Saves::kSettings, "settings.db-wal"})
        if (fs::exists(folder / name))
            fs::copy(folder / name, copy.Path() / name);
    return SettingsDatabase(copy.Path() / Saves::kSettings).ReadAll();
}

std::string Describe(const Saves& saves, const std::string& name) {
    const auto found = saves.values.find(name);
    if (found == saves.values.end())
        return "missing";
    const std::string& value = found->second;
    // Longer values, such as a picture's bytes, are told as a hash to keep the message readable.
    // Expect compares these descriptions, so for long values it compares hashes.
    return value.size() <= kLongestValueTold ? value : fmt::format("#{:x}", std::hash<std::string>()(value));
}

} // namespace

std::set<std::string> FilesIn(const fs::path& folder, std::string_view text) {
    std::set<std::string> names;
    // The text is sought in the path below the folder, so the folder's own name cannot match. An
    // empty text matches every file.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (const std::string name = entry.path().lexically_relative(folder);
            entry.is_regular_file() && name.find(text) != std::string::npos)
            names.insert(name);
    return names;
}

Saves Saves::In(const fs::path& folder) {
    Saves saves;
    const SettingsDatabase::Contents settings = ReadSettings(folder);
    for (const std::string& name : FilesIn(folder))
        if (name.ends_with(".txt") || name.ends_with(".png"))
            saves.values[name] = Files::Read(folder / name).value();
    // The start writes these first.
    for (const auto& [name, bytes] : settings.files)
        saves.values[name] = bytes;
    // This must come before the settings' values are added: whatever does not end in .txt is
    // decoded as a picture here, and a plain setting would fail.
    for (const auto& [name, bytes] : saves.values)
        if (name.ends_with(".txt") ? !ParseJson(bytes) : !Png::Decode(bytes))
            throw Failure("{} is not whole", name);
    for (const auto& [key, value] : settings.values)
        if (key != kTimePlayed)
            saves.values[fmt::format("{}/{}", kSettings, key)] =
                std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    return saves;
}

void Saves::Expect(const Saves& expected) const {
    // Insert keeps the entries already there, so this only gathers the names of both sides. A save
    // that one side lacks is then told as missing.
    auto both = values;
    both.insert(expected.values.begin(), expected.values.end());
    std::string differences;
    for (const auto& [name, value] : both)
        if (Describe(*this, name) != Describe(expected, name))
            differences += fmt::format("\n  {} is {}, not {}", name, Describe(*this, name), Describe(expected, name));
    if (!differences.empty())
        throw Failure("the saves are not as they should be:{}", differences);
}
