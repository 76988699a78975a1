/*
 * Changes or locks a settings database through SQLite connections of its own. Reshape runs a
 * shape's SQL as one transaction and closes its connection at once, while WriteLock keeps its
 * connection and open transaction until it is destroyed. Failures to open or to run SQL are thrown
 * with SQLite's message.
 */
#include "support/ForeignDatabase.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// The table is rebuilt under another definition and its rows are copied over.
std::string Rebuilt(const std::string& definition, const std::string& columns = "key, value") {
    // The selected columns must match the new definition in number and order: "key, value, 0"
    // fills a third column with 0.
    return fmt::format("ALTER TABLE settings RENAME TO old_settings; CREATE TABLE settings {}; "
                       "INSERT INTO settings SELECT {} FROM old_settings; DROP TABLE old_settings",
                       definition, columns);
}

std::unique_ptr<sqlite3, int (*)(sqlite3*)> Connect(const fs::path& file) {
    sqlite3* connection = nullptr;
    // Without the flag to create, a missing file is an error instead of a new, empty database.
    const int result = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    // Owned before the result is checked, because SQLite usually hands out a connection even when
    // opening fails, and that too must be closed.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> owner(connection, sqlite3_close);
    if (result != SQLITE_OK)
        throw std::runtime_error(fmt::format("{} cannot be opened: {}", file.string(), sqlite3_errstr(result)));
    return owner;
}

void Run(sqlite3* connection, const std::string& sql) {
    if (char* message = nullptr; sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "unknown";
        sqlite3_free(message);
        throw std::runtime_error(fmt::format("{}: {}", sql, text));
    }
}

} // namespace

namespace ForeignDatabase {

const std::vector<Shape>& OtherShapes() {
    // Some shapes keep the rows readable but refuse a plain insert of key and value: the extra
    // column has no default, the view has no trigger to take inserts, and the trigger aborts them.
    static const std::vector<Shape> kShapes{
        {"no unique key", Rebuilt("(key TEXT, value)")},
        {"an extra NOT NULL column",
         Rebuilt("(key TEXT PRIMARY KEY, value, changed INTEGER NOT NULL)", "key, value, 0")},
        {"a view", "ALTER TABLE settings RENAME TO stored; CREATE VIEW settings AS SELECT key, value FROM stored"},
        {"a trigger", "CREATE TRIGGER kept BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'kept'); END"},
        {"text values", Rebuilt("(key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID")},
    };
    return kShapes;
}

void Reshape(const fs::path& file, const Shape& shape) {
    // If a statement fails, COMMIT is not reached and closing the connection rolls everything
    // back, so the file is never left half changed.
    Run(Connect(file).get(), "BEGIN; " + shape.sql + "; COMMIT");
}

WriteLock::WriteLock(const fs::path& file) : mConnection(Connect(file)) {
    // IMMEDIATE takes the write lock now; a plain BEGIN would wait for the first write.
    Run(mConnection.get(), "BEGIN IMMEDIATE");
}

WriteLock::~WriteLock() {
    sqlite3_exec(mConnection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace ForeignDatabase
