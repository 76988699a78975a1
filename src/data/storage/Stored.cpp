/*
 * Writes single settings, saving right after each write, and reads times back from their text.
 */
#include "data/storage/Stored.h"

#include "engine/core/Strings.h"
#include "engine/storage/Settings.h"

#include <algorithm>
#include <limits>

void StoreInt(std::string_view key, int value) {
    Settings::SetInt(key, value);
    Settings::Save();
}

int SaturatedSum(int count, std::int64_t change) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits before it is clamped: 2147483647 plus 1 gives 2147483648, which
    // is held at 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(count + change, Limits::min(), Limits::max()));
}

void StoreTime(std::string_view key, std::int64_t time) {
    Settings::SetString(key, std::to_string(time));
    Settings::Save();
}

std::int64_t StoredTime(std::string_view key, std::int64_t fallback) {
    return ParseNumber<std::int64_t>(Settings::GetString(key)).value_or(fallback);
}
