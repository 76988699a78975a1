/*
 * Turns a tab-separated file into rows of cells, each with its place. Every row passes through
 * WithRepeatedCells before it joins the list, so a row can only repeat one above it.
 */
#include "content/sources/Sheet.h"

#include "content/sources/Text.h"

#include <algorithm>

namespace Content {
namespace {

std::string WithLineFeeds(std::string text) {
    constexpr std::string_view kEscape = "\\n";
    for (size_t at = text.find(kEscape); at != text.npos; at = text.find(kEscape, at))
        text.replace(at, kEscape.size(), 1, '\n');
    return text;
}

// A key that no earlier row has leaves the row too short, and it is reported as that.
SheetRow WithRepeatedCells(SheetRow row, const std::vector<SheetRow>& earlier) {
    if (row.cells.size() != 2 || !row.cells[1].starts_with('='))
        return row;
    const auto model = std::ranges::find(earlier, row.cells[1].substr(1), &SheetRow::Key);
    // With "A", "x", "y" above, the row "B", "=A" becomes "B", "x", "y" and keeps its own place.
    // The model is already filled in, so a repeat of a repeat works.
    if (model != earlier.end()) {
        row.cells.pop_back();
        row.cells.insert(row.cells.end(), model->cells.begin() + 1, model->cells.end());
    }
    return row;
}

} // namespace

std::vector<SheetRow> ReadSheet(const Source& source) {
    std::vector<SheetRow> rows;
    int number = 0;
    for (std::string& line : Split(source.Read(), '\n')) {
        ++number;
        if (line.ends_with('\r'))
            line.pop_back();
        // Escapes become line feeds only now, after the file is split, or they would break the row
        // in two.
        if (!line.empty() && !line.starts_with('#'))
            rows.push_back(WithRepeatedCells({source.At(number), Split(WithLineFeeds(line), '\t')}, rows));
    }
    return rows;
}

} // namespace Content
