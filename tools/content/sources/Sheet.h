#pragma once

#include "content/sources/Source.h"
#include "engine/platform/SystemLanguage.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Content {

// The name of the sheets that hold the game's texts, and their columns after the key.
inline constexpr std::string_view kStringsSheet = "Strings";
inline constexpr auto kLanguages = [] {
    std::array<std::string_view, kSpokenLanguages.size()> columns;
    for (std::size_t language = 0; language < columns.size(); ++language)
        columns[language] = kSpokenLanguages[language].column;
    return columns;
}();
// The sheet that lists every table, one a row: its name, then its header.
inline constexpr std::string_view kHeadersSheet = "Headers";

struct SheetRow {
    Place place;
    std::vector<std::string> cells;

    const std::string& Key() const { return cells.front(); }
};

// The rows of a tab-separated file, its header included. Empty lines and lines that begin with # are left out, and \n
// in a cell is a line feed. A row that holds only its key and "=OTHER" repeats the earlier row of that key.
std::vector<SheetRow> ReadSheet(const Source& source);

} // namespace Content
