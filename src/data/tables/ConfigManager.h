#pragma once

#include "data/tables/reading/RowReader.h"

#include <functional>
#include <span>

// One table class, for code that treats them all alike.
struct TableType {
    std::string_view name;
    void (*setText)(std::string csv);
    void (*readRow)(RowReader& reader);
    void (*serialize)();
};

// Reads the texts of all tables at the first look-up in any of them, the strings in the player's language.
class ConfigManager {
public:
    // May turn the language's word, such as "korean" or "chinese", into another before the strings are chosen by it.
    static inline std::function<std::string(const std::string&)> onLanguageConvert;

    // Does nothing when the texts have been read from the content that is mounted now.
    static void Initialize();
    // Reads them again. Rows that have been handed out stay as they are.
    static void Reset();

    static std::string GetConfigText(std::string_view name);
    // An empty text is one empty row, which is malformed like any other.
    static std::vector<RowReader> SplitIntoRows(std::string_view text);
    static std::span<const TableType> Tables();

private:
    static inline std::optional<int> sContentRevision;
};
