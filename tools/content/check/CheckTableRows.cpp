#include "content/check/Check.h"
#include "content/check/Checks.h"

#include <algorithm>
#include <array>

namespace Content {
namespace {

// Columns of which a row must fill at least one, because the game acts on whichever it finds.
struct OneOfColumns {
    std::string_view table;
    std::array<std::string_view, 2> columns;
    // Completes "the row fills neither ... nor ...".
    std::string_view reason;
};

constexpr OneOfColumns kOneOfColumns[] = {
    {"MainSceneBuildingTemplate",
     {"TipContent", "SkipToTemplate"},
     "and a tap on the building shows the tip or else goes to the destination"},
};

// The game has a look-up in each of these, but no screen calls it, so they may stay empty.
constexpr std::string_view kUnreadTables[] = {"MultilingualTemplate", "TextClassifyTemplate"};

// The game takes a table without rows for a malformed one, and its first look-up there fails.
void CheckTablesHaveRows(const Check& check, Problems& problems) {
    for (const Source& source : check.Sources()) {
        if (source.Name() != kHeadersSheet)
            continue;
        for (const SheetRow& declaration : ReadSheet(source)) {
            const std::string& table = declaration.Key();
            if (check.RowsOf(table).empty() && std::ranges::find(kUnreadTables, table) == std::end(kUnreadTables))
                problems.Add(declaration.place, "the table {} has no rows, and the game reads it", table);
        }
    }
}

bool FillsAny(const OneOfColumns& rule, const SheetRow& row, const Check& check) {
    return std::ranges::any_of(rule.columns,
                               [&](std::string_view column) { return !check.CellOf(rule.table, row, column).empty(); });
}

} // namespace

void CheckTableRows(Check& check) {
    CheckTablesHaveRows(check, check.problems);
    for (const OneOfColumns& rule : kOneOfColumns)
        for (const SheetRow& row : check.RowsOf(rule.table))
            if (!FillsAny(rule, row, check))
                check.problems.Add(row.place, "the row fills neither {} nor {}, {}", rule.columns[0], rule.columns[1],
                                   rule.reason);
}

} // namespace Content
