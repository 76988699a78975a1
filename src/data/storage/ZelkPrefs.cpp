/*
 * Keeps the settings as members of one JSON object in memory. The getters fetch a member through
 * Value and check its type before they convert it.
 */
#include "data/storage/ZelkPrefs.h"

#include "engine/core/errors/Failure.h"

// Looks up with find, since the index operator would add a missing key. The shared null stands for
// such a key.
const Json& ZelkPrefs::Value(const std::string& key) {
    static const Json kNothing;
    const auto found = sJsonRoot.find(key);
    return found == sJsonRoot.end() ? kNothing : *found;
}

int ZelkPrefs::GetInt(const std::string& key, int defaultValue) {
    const Json& value = Value(key);
    return FitsInt(value) ? value.get<int>() : defaultValue;
}

float ZelkPrefs::GetFloat(const std::string& key, float defaultValue) {
    const Json& value = Value(key);
    return value.is_number_float() ? value.get<float>() : defaultValue;
}

std::string ZelkPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const Json& value = Value(key);
    return value.is_string() ? value.get<std::string>() : defaultValue;
}

void ZelkPrefs::DeleteKey(const std::string& key) {
    // Without this check, deleting an unknown key would add it as null.
    if (sJsonRoot.contains(key))
        sJsonRoot[key] = nullptr;
}

void ZelkPrefs::Serialize(const std::string& json) {
    Serialize(ParseJson(json).value_or(nullptr));
}

void ZelkPrefs::Serialize(const Json& jsonData) {
    if (!jsonData.is_object())
        throw Failure("The settings are not a JSON object");
    sJsonRoot = jsonData;
}
