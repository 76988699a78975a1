#include "data/storage/Stored.h"

#include "engine/core/Strings.h"
#include "engine/storage/Settings.h"

void StoreInt(std::string_view key, int value) {
    Settings::SetInt(key, value);
    Settings::Save();
}

void StoreTime(std::string_view key, std::int64_t time) {
    Settings::SetString(key, std::to_string(time));
    Settings::Save();
}

std::int64_t StoredTime(std::string_view key, std::int64_t fallback) {
    return ParseNumber<std::int64_t>(Settings::GetString(key)).value_or(fallback);
}
