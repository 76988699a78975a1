#include "engine/storage/Settings.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/SettingsDatabase.h"

#include <optional>

namespace {

struct State {
    SettingValues values;
    SettingKeys unsavedKeys;
    // Empty while the settings are meant to live in memory only.
    std::filesystem::path file;
    // None while the file is out of reach.
    std::optional<SettingsDatabase> database;
    bool hasReadFile = false;
    bool hasMissedEarlierSave = false;
    bool hasSaveFailed = false;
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
    explicit Loaded(const std::filesystem::path& file) : database(file), values(database.ReadAll()) {}

    SettingsDatabase database;
    SettingValues values;
};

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
        sState.values = SettingsDatabase::Peek(file);
        sState.hasReadFile = true;
    } catch (const SettingsDatabase::Error&) {
        // The start has reported it already.
    }
}

// A game that has begun as for a new player must not put its values over a save that was only out of reach.
bool OpenLate() {
    if (sState.hasMissedEarlierSave)
        return false;
    try {
        Loaded loaded = LoadOrBeginAfresh(sState.file);
        sState.hasMissedEarlierSave = !sState.hasReadFile && !loaded.values.empty();
        if (sState.hasMissedEarlierSave)
            Log::Error("{} holds an earlier save, which is kept for the next start", sState.file.string());
        else
            sState.database = std::move(loaded.database);
    } catch (const SettingsDatabase::Error&) {
        // The start has reported it already.
    }
    return sState.database.has_value();
}

bool WriteChanges(bool shouldLog) {
    if (!sState.database && !OpenLate())
        return false;
    try {
        sState.database->Write(sState.unsavedKeys, sState.values);
    } catch (const SettingsDatabase::Error& error) {
        if (shouldLog)
            Log::Error("Cannot save the settings: {}", error.what());
        return false;
    }
    sState.unsavedKeys.clear();
    return true;
}

} // namespace

void Settings::Open(const std::filesystem::path& file) {
    Close();
    sState.file = file;
    try {
        Loaded loaded = LoadOrBeginAfresh(file);
        sState.values = std::move(loaded.values);
        sState.database = std::move(loaded.database);
    } catch (const SettingsDatabase::Error& error) {
        Log::Error("Cannot open {}, so settings are not saved for now: {}", file.string(), error.what());
        ReadWithoutWriting(file);
    }
}

void Settings::Close() {
    Save();
    sState = {};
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

void Settings::DeleteAll() {
    for (const auto& [key, value] : sState.values)
        sState.unsavedKeys.insert(key);
    sState.values.clear();
}

bool Settings::Save() {
    sState.hasSaveFailed = !sState.file.empty() && !sState.unsavedKeys.empty() && !WriteChanges(/*shouldLog=*/true);
    return !sState.hasSaveFailed;
}

void Settings::Retry() {
    if (sState.hasSaveFailed)
        sState.hasSaveFailed = !WriteChanges(/*shouldLog=*/false);
}
