/*
 * Merges the .tsv sheets of all features into the tables that the game reads. The headers sheet
 * declares each table and its columns, and every other sheet adds its rows to the table of its own
 * name. Rows are checked as they are added, so the writers can rely on their shape. The strings
 * table is split into one file per language.
 */
#include "content/build/Build.h"
#include "content/build/Steps.h"
#include "content/sources/Sheet.h"

#include <fmt/format.h>

#include <algorithm>

namespace Content {
namespace {

constexpr std::string_view kCellSeparator = "%^%";
constexpr std::string_view kRowSeparator = "%-%\n";
// A table has rows from many features, so all of them are built into one folder.
constexpr const char* kTablesFeature = "tables";

// The rows that all features give to one table, in the order of their files' paths.
struct Table {
    // Where the table was declared, to which errors in writing it are traced.
    Place place;
    std::vector<std::string> header;
    std::vector<SheetRow> rows;
    // Where each key was first used, to name that place when it comes again.
    std::map<std::string, Place> keys;
};

using Tables = std::map<std::string, Table, std::less<>>;

void DeclareTables(const Source& headers, Tables& tables) {
    for (const SheetRow& row : ReadSheet(headers)) {
        // The first cell is skipped and the rest become the header.
        if (!tables.emplace(row.Key(), Table{row.place, {row.cells.begin() + 1, row.cells.end()}}).second)
            throw SourceError(row.place, "the table {} is listed twice", row.Key());
    }
    // The column order matters: language number n is later read from cell n + 1, behind the key.
    Table strings{headers.At(), {"key"}};
    strings.header.insert(strings.header.end(), kLanguages.begin(), kLanguages.end());
    tables.emplace(kStringsSheet, strings);
}

bool HoldsSeparator(const std::string& cell) {
    return cell.find(kCellSeparator) != cell.npos || cell.find(kRowSeparator) != cell.npos;
}

void AddRow(const SheetRow& row, Table& table) {
    // This check also lets WriteStringTables index the cells by language.
    if (row.cells.size() != table.header.size())
        throw SourceError(row.place, "the row has {} cells and the header {}", row.cells.size(), table.header.size());
    if (row.Key().empty())
        throw SourceError(row.place, "the row has no key");
    // Cells are joined without escaping, so a separator inside one would split it when read.
    if (std::ranges::any_of(row.cells, HoldsSeparator))
        throw SourceError(row.place, "a cell holds one of the separators of the built tables");
    if (const auto [first, isNew] = table.keys.emplace(row.Key(), row.place); !isNew)
        throw SourceError(row.place, "the key \"{}\" is already used at {}", row.Key(), first->second.Text());
    table.rows.push_back(row);
}

void AddSheet(const Source& source, Tables& tables, Problems& problems) {
    const auto found = tables.find(source.Name());
    if (found == tables.end())
        throw SourceError(source.At(), "there is no table {} in {}.tsv", source.Name(), kHeadersSheet);
    Table& table = found->second;
    const std::vector<SheetRow> rows = ReadSheet(source);
    // The names and the order of the columns must both match the declaration.
    if (rows.empty() || rows.front().cells != table.header) {
        throw SourceError(rows.empty() ? source.At() : rows.front().place, "the header must be: {}",
                          fmt::join(table.header, "\t"));
    }
    // Starts behind the header. Each row is attempted by itself, so a bad one is reported and the
    // others are still added.
    for (size_t index = 1; index < rows.size(); ++index)
        problems.Attempt([&] { AddRow(rows[index], table); });
}

void WriteTable(const std::string& name, const Table& table, Output& output) {
    std::vector<std::string> rows;
    // The header is not written. Rows (a, 1) and (b, 2) become a%^%1, the row separator, then
    // b%^%2, with none at the end.
    for (const SheetRow& row : table.rows)
        rows.push_back(fmt::to_string(fmt::join(row.cells, kCellSeparator)));
    output.Write(kTablesFeature, name + ".txt", fmt::to_string(fmt::join(rows, kRowSeparator)), table.place);
}

void WriteStringTables(const Table& strings, Output& output) {
    for (size_t language = 0; language < kLanguages.size(); ++language) {
        Table table{strings.place};
        for (const SheetRow& row : strings.rows)
            table.rows.push_back({row.place, {row.Key(), row.cells[language + 1]}});
        // The first language has no suffix, so its file is StringTemplate.txt.
        const std::string suffix = language == 0 ? "" : fmt::format("_{}", kLanguages[language]);
        WriteTable("StringTemplate" + suffix, table, output);
    }
}

} // namespace

void BuildTables(Build& build) {
    const std::vector<Source> sources = build.Take(".tsv");
    Tables tables;
    // The headers need a pass of their own, since a sheet can only be added to a table that is
    // already declared.
    for (const Source& source : sources) {
        if (source.Name() == kHeadersSheet)
            build.problems.Attempt([&] { DeclareTables(source, tables); });
    }
    for (const Source& source : sources) {
        if (source.Name() != kHeadersSheet)
            build.problems.Attempt([&] { AddSheet(source, tables, build.problems); });
    }
    // A declared table without rows is still written, as an empty file.
    for (const auto& [name, table] : tables) {
        if (name == kStringsSheet)
            WriteStringTables(table, build.output);
        else
            WriteTable(name, table, build.output);
    }
}

} // namespace Content
