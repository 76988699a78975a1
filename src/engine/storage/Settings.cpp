#include "engine/storage/Settings.h"

#include "engine/core/errors/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/SettingsDatabase.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
#include <utility>

namespace {

// A lock that another program holds only for a moment, at the moment of quitting, must not cost her a visit.
constexpr std::chrono::milliseconds kLockPatienceAtQuit(250);

struct State {
    SettingValues values;
    SettingKeys unsavedKeys;
    // Under their paths relative to the database's folder: bytes to store with the next save, and files that hold
    // what was stored for them, whose bytes the next save may delete.
    UnwrittenFiles unwrittenFiles;
    FileNames writtenFiles;
    // What the database held when it was opened, for SaveFiles to finish.
    UnwrittenFiles foundFiles;
    // Empty while the settings are meant to live in memory only.
    std::filesystem::path file;
    // None while the file is out of reach.
    std::optional<SettingsDatabase> database;
    // Of the file that the database was opened from, to tell whether it is still at its path.
    std::optional<std::pair<dev_t, ino_t>> identity;
    // The run began from her settings, whether it could write them or only read them, so it holds her newest.
    bool hasReadFile = false;
    // The database went from its path, so whatever is found there next is of an earlier moment.
    bool isBegunAnew = false;
    bool hasMissedEarlierSave = false;
    bool hasSaveFailed = false;
    bool isHeld = false;
    bool isSaveWanted = false;
};

State sState;

template <class T>
const T* Find(std::string_view key) {
    const auto found = sState.values.find(key);
    return found == sState.values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, SettingValue value) {
    const auto [entry, isNew] = sState.values.try_emplace(std::string(key));
    if (!isNew && entry->second == value)
        return;
    entry->second = std::move(value);
    sState.unsavedKeys.emplace(key);
}

struct Loaded {
    explicit Loaded(const std::filesystem::path& file) : database(file), contents(database.ReadAll()) {}

    SettingsDatabase database;
    SettingsDatabase::Contents contents;
};

std::filesystem::path Folder() {
    return sState.file.parent_path();
}

// Only a plain path to a file below the folder, and none of the database's own, so that a database from elsewhere
// cannot have a file written anywhere else or put itself in its own place.
bool IsBelowFolder(const std::filesystem::path& relative) {
    const auto isControl = [](unsigned char letter) { return letter < ' '; };
    return !relative.empty() && relative.is_relative() && relative == relative.lexically_normal() &&
           relative.has_filename() && *relative.begin() != ".." && relative != "." &&
           !relative.begin()->string().starts_with(sState.file.filename().string()) &&
           std::ranges::none_of(relative.native(), isControl);
}

// The file's path relative to the folder, or none for a file that may not be kept there.
std::optional<std::string> NameBelowFolder(const std::filesystem::path& file) {
    if (sState.file.empty())
        return std::nullopt;
    const std::filesystem::path relative = file.lexically_normal().lexically_relative(Folder().lexically_normal());
    return IsBelowFolder(relative) ? std::optional(relative.string()) : std::nullopt;
}

void TakeContents(SettingsDatabase::Contents contents) {
    sState.values = std::move(contents.values);
    for (auto& [path, bytes] : contents.files) {
        if (IsBelowFolder(path)) {
            sState.foundFiles.emplace(path, std::move(bytes));
        } else {
            Log::Warning("{} holds bytes for {}, which is not in its folder, and they are dropped",
                         sState.file.string(), path);
            sState.writtenFiles.insert(path);
        }
    }
}

void UseDatabase(SettingsDatabase database) {
    sState.database = std::move(database);
    struct stat file {};
    sState.identity.reset();
    if (stat(sState.file.c_str(), &file) == 0)
        sState.identity.emplace(file.st_dev, file.st_ino);
}

// As when the folder was deleted or moved away. Another file at the path counts too, as when a folder was put in its
// place.
bool IsGone() {
    struct stat file {};
    if (stat(sState.file.c_str(), &file) != 0)
        return errno == ENOENT || errno == ENOTDIR;
    return sState.identity && *sState.identity != std::pair(file.st_dev, file.st_ino);
}

// The write-ahead log holds the latest saves, so it goes where the database goes.
void SetAsideWithLog(const std::filesystem::path& file) {
    const auto aside = Files::SetAside(file);
    if (!aside)
        return;
    std::error_code ignored;
    for (const char* suffix : {"-wal", "-shm"})
        std::filesystem::rename(file.string() + suffix, aside->string() + suffix, ignored);
}

Loaded LoadOrBeginAfresh(const std::filesystem::path& file) {
    try {
        return Loaded(file);
    } catch (const SettingsDatabase::Error& error) {
        if (!error.IsDamage())
            throw;
        SetAsideWithLog(file);
        return Loaded(file);
    }
}

// She finds her coins and dresses also when the disk takes nothing new.
void ReadWithoutWriting(const std::filesystem::path& file) {
    try {
        TakeContents(SettingsDatabase::Peek(file));
        sState.hasReadFile = true;
    } catch (const SettingsDatabase::Error&) {
        // The start has reported it already.
    }
}

// A folder that came back in place of one that went, as when it was moved back or a backup was restored, holds what
// the run has since changed or deleted, and bytes for files of that moment that the next start would write. The run's
// saves go over all of it, so that it ends as a folder made anew would.
void ReplaceEarlierMoment(const SettingsDatabase::Contents& found) {
    for (const auto& [key, value] : found.values)
        if (!sState.values.contains(key))
            sState.unsavedKeys.insert(key);
    for (const auto& [path, bytes] : found.files)
        if (!sState.unwrittenFiles.contains(path))
            sState.writtenFiles.insert(path);
}

// A game that has begun as for a new player must not put its values over a save that was only out of reach. One that
// began from her settings has the newest, and saves them into whatever database it finds, as into a new one.
bool OpenLate() {
    if (sState.hasMissedEarlierSave)
        return false;
    try {
        Loaded loaded = LoadOrBeginAfresh(sState.file);
        sState.hasMissedEarlierSave = !sState.hasReadFile && !loaded.contents.values.empty();
        if (sState.hasMissedEarlierSave) {
            Log::Error("{} holds an earlier save, which is kept for the next start", sState.file.string());
            return false;
        }
        if (std::exchange(sState.isBegunAnew, false))
            ReplaceEarlierMoment(loaded.contents);
        UseDatabase(std::move(loaded.database));
    } catch (const SettingsDatabase::Error&) {
        // The start has reported it already.
    }
    return sState.database.has_value();
}

bool WriteChanges(bool shouldLog, std::chrono::milliseconds lockPatience = {}) {
    if (!sState.database && !OpenLate())
        return false;
    try {
        sState.database->Write({.keys = sState.unsavedKeys,
                                .values = sState.values,
                                .unwritten = sState.unwrittenFiles,
                                .written = sState.writtenFiles},
                               lockPatience);
    } catch (const SettingsDatabase::Error& error) {
        if (shouldLog)
            Log::Error("Cannot save the settings: {}", error.what());
        return false;
    }
    sState.unsavedKeys.clear();
    sState.unwrittenFiles.clear();
    sState.writtenFiles.clear();
    return true;
}

bool HasChanges() {
    return !sState.unsavedKeys.empty() || !sState.unwrittenFiles.empty() || !sState.writtenFiles.empty();
}

bool SaveNow(std::chrono::milliseconds lockPatience) {
    // A disk that refuses is reported once, and not at every coin.
    sState.hasSaveFailed =
        !sState.file.empty() && HasChanges() && !WriteChanges(/*shouldLog=*/!sState.hasSaveFailed, lockPatience);
    return !sState.hasSaveFailed;
}

} // namespace

void Settings::Open(const std::filesystem::path& file) {
    const bool isHeld = sState.isHeld;
    Close();
    sState.isHeld = isHeld;
    sState.file = file;
    try {
        Loaded loaded = LoadOrBeginAfresh(file);
        TakeContents(std::move(loaded.contents));
        UseDatabase(std::move(loaded.database));
        sState.hasReadFile = true;
    } catch (const SettingsDatabase::Error& error) {
        Log::Error("Cannot open {}, so settings are not saved for now: {}", file.string(), error.what());
        ReadWithoutWriting(file);
    }
}

void Settings::Close() {
    sState.isHeld = false;
    Save();
    sState = {};
}

bool Settings::IsOutOfReach() {
    return !sState.file.empty() && !sState.database;
}

int Settings::GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) {
    if (const int* whole = Find<int>(key))
        return static_cast<float>(*whole);
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    const auto found = sState.values.find(key);
    if (found == sState.values.end())
        return std::string(fallback);
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, found->second);
}

bool Settings::HasKey(std::string_view key) {
    return sState.values.contains(key);
}

std::vector<std::string> Settings::Keys() {
    std::vector<std::string> keys;
    keys.reserve(sState.values.size());
    for (const auto& [key, value] : sState.values)
        keys.push_back(key);
    return keys;
}

void Settings::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Settings::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Settings::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Settings::Delete(std::string_view key) {
    if (sState.values.erase(std::string(key)) != 0)
        sState.unsavedKeys.emplace(key);
}

bool Settings::Save() {
    if (sState.isHeld) {
        sState.isSaveWanted = true;
        return true;
    }
    return SaveNow({});
}

bool Settings::SaveAtQuit() {
    return sState.isHeld ? Save() : SaveNow(kLockPatienceAtQuit);
}

bool Settings::Retry() {
    if (sState.hasSaveFailed)
        sState.hasSaveFailed = !WriteChanges(/*shouldLog=*/false);
    return !sState.hasSaveFailed;
}

bool Settings::BeginAnewIfGone() {
    if (!sState.database || !IsGone())
        return false;
    Log::Warning("{} is gone, as when its folder is deleted or moved, so every setting is saved there anew",
                 sState.file.string());
    sState.database.reset();
    sState.isBegunAnew = true;
    for (const auto& [key, value] : sState.values)
        sState.unsavedKeys.insert(key);
    sState.writtenFiles.clear();
    if (sState.isHeld)
        sState.isSaveWanted = true;
    return true;
}

void Settings::HoldSaves() {
    sState.isHeld = true;
}

bool Settings::LetGoOfSaves() {
    sState.isHeld = false;
    // A save that fails is left to Retry, and not tried again at the end of every frame.
    if (std::exchange(sState.isSaveWanted, false))
        return Save();
    return !sState.hasSaveFailed;
}

bool Settings::AddUnwrittenFile(const std::filesystem::path& file, std::string_view bytes) {
    const std::optional<std::string> name = NameBelowFolder(file);
    if (!name)
        return false;
    sState.writtenFiles.erase(*name);
    sState.unwrittenFiles.insert_or_assign(*name, std::string(bytes));
    if (sState.isHeld)
        sState.isSaveWanted = true;
    return true;
}

void Settings::ForgetUnwrittenFile(const std::filesystem::path& file) {
    if (const std::optional<std::string> name = NameBelowFolder(file); name && !sState.unwrittenFiles.contains(*name))
        sState.writtenFiles.insert(*name);
}

std::map<std::filesystem::path, std::string> Settings::TakeUnwrittenFiles() {
    std::map<std::filesystem::path, std::string> files;
    for (auto& [path, bytes] : std::exchange(sState.foundFiles, {}))
        files.emplace(Folder() / path, std::move(bytes));
    return files;
}
