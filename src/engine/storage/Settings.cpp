#include "engine/storage/Settings.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/SettingsDatabase.h"

#include <optional>

namespace {

struct State {
    SettingValues values;
    SettingKeys unsavedKeys;
    std::optional<SettingsDatabase> database;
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

void Load(const std::filesystem::path& file) {
    SettingsDatabase database(file);
    sState.values = database.ReadAll();
    sState.database = std::move(database);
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

void LoadOrBeginAfresh(const std::filesystem::path& file) {
    try {
        Load(file);
    } catch (const SettingsDatabase::Error& error) {
        if (!error.IsDamage())
            throw;
        SetAsideWithLog(file);
        Load(file);
    }
}

} // namespace

void Settings::Open(const std::filesystem::path& file) {
    Close();
    try {
        LoadOrBeginAfresh(file);
    } catch (const SettingsDatabase::Error& error) {
        // No second try later: it would write a new player's values over a save that was only out of reach.
        Log::Error("Cannot open {}, so settings will not be saved: {}", file.string(), error.what());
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
    try {
        if (sState.database && !sState.unsavedKeys.empty())
            sState.database->Write(sState.unsavedKeys, sState.values);
    } catch (const SettingsDatabase::Error& error) {
        Log::Error("Cannot save the settings: {}", error.what());
        return false;
    }
    sState.unsavedKeys.clear();
    return true;
}
