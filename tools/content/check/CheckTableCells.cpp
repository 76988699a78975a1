/*
 * Compares the sheets with the classes that read them. The headers' sheet must list the tables
 * with the columns that their classes ask for, and then every row is read by its class to collect
 * the cells that it cannot take. Both parts go through readRow with a RowReader.
 */
#include "content/check/Check.h"
#include "content/check/Checks.h"
#include "data/tables/TextTables.h"

#include <fmt/format.h>

#include <algorithm>

namespace Content {
namespace {

// A row of the headers' sheet is a table's name and then its header.
void CheckHeader(const SheetRow& row, Problems& problems) {
    const auto tables = ConfigManager::Tables();
    const auto table = std::ranges::find(tables, row.Key(), &TableType::name);
    if (table == tables.end()) {
        problems.Add(row.place, "the game has no table {}", row.Key());
        return;
    }
    // There are no cells to read here; the reader is passed through readRow to learn which columns
    // the class asks for.
    RowReader reader({});
    table->readRow(reader);
    // The first cell is the table's name and is left out. The order of the columns counts as well
    // as their names.
    if (!std::ranges::equal(reader.Columns(), std::span(row.cells).subspan(1)))
        problems.Add(row.place, "the columns of the class {} are: {}", row.Key(), fmt::join(reader.Columns(), " "));
}

void CheckHeaders(const Source& source, Problems& problems) {
    const std::vector<SheetRow> rows = ReadSheet(source);
    for (const SheetRow& row : rows)
        CheckHeader(row, problems);
    // The other direction: tables of the game that the sheet forgets. StringTemplate is exempt.
    for (const TableType& table : ConfigManager::Tables())
        if (table.name != StringTemplate::kName && std::ranges::count(rows, table.name, &SheetRow::Key) == 0)
            problems.Add(source.At(), "the table {} is not listed", table.name);
}

} // namespace

void CheckTableCells(Check& check) {
    for (const Source& source : check.Sources())
        if (source.extension == ".tsv" && source.Name() == kHeadersSheet)
            CheckHeaders(source, check.problems);

    for (const TableType& table : ConfigManager::Tables()) {
        for (const SheetRow& row : check.RowsOf(table.name)) {
            RowReader reader(row.cells);
            table.readRow(reader);
            for (const std::string& fault : reader.Faults())
                check.problems.Add(row.place, "{}", fault);
        }
    }
}

} // namespace Content
