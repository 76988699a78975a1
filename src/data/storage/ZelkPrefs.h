#pragma once

#include "engine/storage/Json.h"

// Settings that are held as one JSON object, so that all of them can be handed on and read back as one text. Nothing
// here reaches the disk. A key that is missing, or holds another kind of value, gives the default.
class ZelkPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static void SetInt(const std::string& key, int value) { sJsonRoot[key] = value; }
    static void SetFloat(const std::string& key, float value) { sJsonRoot[key] = value; }
    static void SetString(const std::string& key, const std::string& value) { sJsonRoot[key] = value; }

    // The member stays, as null.
    static void DeleteKey(const std::string& key);
    static void Clear() { sJsonRoot.clear(); }

    static std::string ToJson() { return sJsonRoot.dump(); }
    // Replaces all settings. Anything but a JSON object is a Failure and changes nothing.
    static void Serialize(const std::string& json);
    static void Serialize(const char* json) { Serialize(std::string(json)); }
    static void Serialize(const Json& jsonData);

private:
    static const Json& Value(const std::string& key);

    static inline Json sJsonRoot = Json::object();
};
