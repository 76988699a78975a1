#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

using SettingValue = std::variant<int, float, std::string>;
using SettingValues = std::map<std::string, SettingValue, std::less<>>;
using SettingKeys = std::set<std::string, std::less<>>;

// The SQLite file behind Settings: one table of keys and values. Every call may throw an Error.
class SettingsDatabase {
public:
    class Error : public std::runtime_error {
    public:
        Error(const std::string& message, bool isDamage) : std::runtime_error(message), mIsDamage(isDamage) {}

        // The file itself is at fault, rather than a full disk, a lock or a missing permission.
        bool IsDamage() const { return mIsDamage; }

    private:
        bool mIsDamage;
    };

    // Makes the file and its folder when they are missing.
    explicit SettingsDatabase(const std::filesystem::path& file);

    // Reads the file without writing a byte, so also from a disk that is full or read-only.
    static SettingValues Peek(const std::filesystem::path& file);

    SettingValues ReadAll();
    // In one transaction, stores each of these keys, or deletes it when it has no value.
    void Write(const SettingKeys& keys, const SettingValues& values);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> mConnection;
};
