#pragma once

#include <chrono>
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
using FileNames = std::set<std::string, std::less<>>;
// Bytes that are bound for a file, under its path relative to the database's folder.
using UnwrittenFiles = std::map<std::string, std::string, std::less<>>;

// The SQLite file behind Settings: a table of keys and values, and one of files that are still to be written, so that a
// file and the settings that go with it are saved in one transaction. Every call may throw an Error.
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

    struct Contents {
        SettingValues values;
        UnwrittenFiles files;
    };

    // Reads the file without writing a byte, so also from a disk that is full or read-only.
    static Contents Peek(const std::filesystem::path& file);

    // Answers whether the file is the database at that path, its log or its index, or a copy of one set aside.
    static bool IsPartOf(const std::filesystem::path& database, const std::filesystem::path& file);

    Contents ReadAll();

    struct Changes {
        // Each of these keys is stored, or deleted when it has no value.
        const SettingKeys& keys;
        const SettingValues& values;
        // These are stored and reach the disk before the transaction ends, whatever befalls the machine.
        const UnwrittenFiles& unwritten;
        // These are on the disk now and need not be kept.
        const FileNames& written;
    };
    // In one transaction. A lock that another program holds is waited for so long, and else refuses the write at once.
    void Write(const Changes& changes, std::chrono::milliseconds lockPatience = {});

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> mConnection;
};
