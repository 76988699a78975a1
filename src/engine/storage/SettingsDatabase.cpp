#include "engine/storage/SettingsDatabase.h"

#include "engine/storage/Files.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <optional>
#include <utility>

namespace {

using Error = SettingsDatabase::Error;

[[noreturn]] void ThrowLastError(sqlite3* connection) {
    // Our statements are sound, so a plain error means a table that is not the one we made.
    const int code = sqlite3_errcode(connection);
    throw Error(sqlite3_errmsg(connection), code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR);
}

// One SQL statement with its values bound, and the row that it has reached.
class Statement {
public:
    template <class... Values>
    Statement(sqlite3* connection, const char* sql, const Values&... values) : mConnection(connection) {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(connection, sql, -1, &prepared, nullptr));
        mPrepared.reset(prepared);
        [[maybe_unused]] int index = 0;
        (Bind(++index, values), ...);
    }

    // Answers whether there is a row to read.
    bool Step() {
        const int result = sqlite3_step(mPrepared.get());
        if (result != SQLITE_ROW && result != SQLITE_DONE)
            ThrowLastError(mConnection);
        return result == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mPrepared.get(), column));
        return text ? std::string(text, sqlite3_column_bytes(mPrepared.get(), column)) : std::string();
    }

    std::string Blob(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(mPrepared.get(), column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(mPrepared.get(), column)) : std::string();
    }

    // None for what the game never stores.
    std::optional<SettingValue> Value(int column) const {
        switch (sqlite3_column_type(mPrepared.get(), column)) {
        case SQLITE_INTEGER:
            if (const sqlite3_int64 whole = sqlite3_column_int64(mPrepared.get(), column); std::in_range<int>(whole))
                return static_cast<int>(whole);
            return Text(column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(mPrepared.get(), column));
        case SQLITE_TEXT: return Text(column);
        default: return std::nullopt;
        }
    }

private:
    void Check(int result) const {
        if (result != SQLITE_OK)
            ThrowLastError(mConnection);
    }
    void Bind(int index, int value) { Check(sqlite3_bind_int(mPrepared.get(), index, value)); }
    void Bind(int index, float value) { Check(sqlite3_bind_double(mPrepared.get(), index, value)); }
    void Bind(int index, const std::string& value) {
        Check(sqlite3_bind_text64(mPrepared.get(), index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    }
    void Bind(int index, std::string_view bytes) {
        Check(sqlite3_bind_blob64(mPrepared.get(), index, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
    }

    sqlite3* mConnection;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> mPrepared{nullptr, sqlite3_finalize};
};

template <class... Values>
void Run(sqlite3* connection, const char* sql, const Values&... values) {
    Statement(connection, sql, values...).Step();
}

void CheckIntegrity(sqlite3* connection) {
    const bool mayBeWritten = !sqlite3_db_readonly(connection, "main");
    Statement check(connection, "PRAGMA integrity_check(1)");
    if (check.Step() && check.Text(0) != "ok")
        throw Error(check.Text(0), /*isDamage=*/true);
    // One wrong byte claims a format of the future, which passes the check and can never be written again.
    if (mayBeWritten && sqlite3_db_readonly(connection, "main"))
        throw Error("the header forbids writing", /*isDamage=*/true);
}

constexpr const char* kUnwrittenTable = "unwritten_files";

// Our tables as we make them, and as SQLite keeps their definitions.
struct Table {
    const char* name;
    const char* definition;
};
constexpr Table kTables[] = {
    {"settings", "settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID"},
    {kUnwrittenTable, "unwritten_files (path TEXT PRIMARY KEY, bytes BLOB) WITHOUT ROWID"},
};

void CreateTables(sqlite3* connection) {
    for (const Table& table : kTables)
        Run(connection, fmt::format("CREATE TABLE IF NOT EXISTS {}", table.definition).c_str());
}

// A table made otherwise would be misused at every save: one without a unique key gains a row each time and the first
// wins at the next start; one of text turns every number into a text; a trigger, an index or a column more can make
// every save fail. So each thing that bears on our tables must be one of them, as we made it.
void CheckShape(sqlite3* connection) {
    for (const Table& table : kTables) {
        const std::string made = fmt::format("CREATE TABLE {}", table.definition);
        for (Statement found(connection, "SELECT type, sql FROM sqlite_master WHERE tbl_name = ? COLLATE NOCASE",
                             std::string(table.name));
             found.Step();)
            if (found.Text(0) != "table" || found.Text(1) != made)
                throw Error(
                    fmt::format("{} is not as the game makes it: {} {}", table.name, found.Text(0), found.Text(1)),
                    /*isDamage=*/true);
    }
}

// A database of an earlier version of the game has no such table, and one that is only read cannot be given it.
bool HasUnwrittenTable(sqlite3* connection) {
    return Statement(connection, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?",
                     std::string(kUnwrittenTable))
        .Step();
}

SettingsDatabase::Contents ReadContents(sqlite3* connection) {
    SettingsDatabase::Contents contents;
    for (Statement rows(connection, "SELECT key, value FROM settings"); rows.Step();)
        if (std::optional<SettingValue> value = rows.Value(1))
            contents.values.emplace(rows.Text(0), std::move(*value));
    if (HasUnwrittenTable(connection))
        for (Statement rows(connection, "SELECT path, bytes FROM unwritten_files"); rows.Step();)
            contents.files.emplace(rows.Text(0), rows.Blob(1));
    return contents;
}

// SQLite opens the file itself, and would wait for ever on a pipe in its place, or read a device without end. Such a
// thing is not what was saved, but may stand in for it only for now, so it is neither damage nor replaced.
void RefuseWhatIsNoFile(const std::filesystem::path& file) {
    std::error_code missing;
    const std::filesystem::file_status status = std::filesystem::status(file, missing);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw Error("it is not a regular file", /*isDamage=*/false);
}

std::string UriOf(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const unsigned char byte : file.string())
        uri += fmt::format("%{:02X}", byte);
    return uri;
}

// A file is renamed into place once a transaction that holds its bytes ends, and a power cut must not take that
// transaction back behind it. Other transactions need not wait for the disk.
class LastingCommit {
public:
    LastingCommit(sqlite3* connection, bool isWanted) : mConnection(isWanted ? connection : nullptr) {
        if (mConnection)
            Run(mConnection, "PRAGMA synchronous = FULL");
    }
    ~LastingCommit() {
        if (mConnection)
            sqlite3_exec(mConnection, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    }
    LastingCommit(const LastingCommit&) = delete;

private:
    sqlite3* mConnection;
};

// For one write only, since every other one must not hold up its frame.
class LockPatience {
public:
    LockPatience(sqlite3* connection, std::chrono::milliseconds patience) : mConnection(connection) {
        sqlite3_busy_timeout(mConnection, static_cast<int>(patience.count()));
    }
    ~LockPatience() { sqlite3_busy_timeout(mConnection, 0); }
    LockPatience(const LockPatience&) = delete;

private:
    sqlite3* mConnection;
};

void WriteOne(sqlite3* connection, const std::string& key, const SettingValues& values) {
    const auto store = [&](const auto& value) {
        Run(connection, "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)", key, value);
    };
    if (const auto found = values.find(key); found != values.end())
        std::visit(store, found->second);
    else
        Run(connection, "DELETE FROM settings WHERE key = ?", key);
}

} // namespace

SettingsDatabase::SettingsDatabase(const std::filesystem::path& file) : mConnection(nullptr, sqlite3_close) {
    RefuseWhatIsNoFile(file);
    // A failure is reported by the open.
    Files::MakeFolders(file.parent_path());

    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    mConnection.reset(connection);
    if (result != SQLITE_OK)
        ThrowLastError(connection);
    // No waiting for a lock that another program holds, unless a write asks for it: a save would hold up the frame for
    // as long. What is refused is tried again later, as on a full disk.
    sqlite3_busy_timeout(connection, 0);

    // Closing folds the log into the file and deletes it. A damaged pair must stay as it was found.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    CheckIntegrity(connection);
    CheckShape(connection);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    // The game saves at every coin. This way a save survives a crash and stays whole in a power cut, without the frame
    // waiting for the disk.
    Run(connection, "PRAGMA journal_mode = WAL");
    Run(connection, "PRAGMA synchronous = NORMAL");
    CreateTables(connection);
}

// An ordinary reader makes a log and an index for it. Without locks and alone, it keeps the index in memory; told that
// the file never changes, it needs no log, but would overlook one that a crash has left.
SettingsDatabase::Contents SettingsDatabase::Peek(const std::filesystem::path& file) {
    RefuseWhatIsNoFile(file);
    std::error_code ignored;
    const bool hasLog = std::filesystem::exists(file.string() + "-wal", ignored);
    const std::string uri = UriOf(file) + (hasLog ? "?vfs=unix-none" : "?immutable=1");

    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const decltype(mConnection) owner(connection, sqlite3_close);
    if (result != SQLITE_OK)
        ThrowLastError(connection);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Run(connection, "PRAGMA locking_mode = EXCLUSIVE");
    CheckShape(connection);
    return ReadContents(connection);
}

bool SettingsDatabase::IsPartOf(const std::filesystem::path& database, const std::filesystem::path& file) {
    // SQLite names the log and the index by adding to the database's name, and a copy set aside adds to it too.
    return file.parent_path() == database.parent_path() &&
           file.filename().string().starts_with(database.filename().string());
}

SettingsDatabase::Contents SettingsDatabase::ReadAll() {
    return ReadContents(mConnection.get());
}

void SettingsDatabase::Write(const Changes& changes, std::chrono::milliseconds lockPatience) {
    sqlite3* const connection = mConnection.get();
    const LockPatience patience(connection, lockPatience);
    const LastingCommit lasting(connection, !changes.unwritten.empty());
    Run(connection, "BEGIN IMMEDIATE");
    try {
        for (const std::string& key : changes.keys)
            WriteOne(connection, key, changes.values);
        for (const auto& [path, bytes] : changes.unwritten)
            Run(connection, "INSERT OR REPLACE INTO unwritten_files (path, bytes) VALUES (?, ?)", path,
                std::string_view(bytes));
        for (const std::string& path : changes.written)
            Run(connection, "DELETE FROM unwritten_files WHERE path = ?", path);
        Run(connection, "COMMIT");
    } catch (const Error&) {
        // Some errors have already rolled back, so this one's answer says nothing.
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}
