// Schema, start-up checks and the write statements of the profile file.
#include "ProfileDatabase.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>

namespace prefs {

namespace {

// One row a key. `value` has no declared type, so SQLite keeps what is bound: INTEGER for an
// int, REAL for a float (the exact double of it), TEXT for a string. WITHOUT ROWID: the key is
// the b-tree key, one tree to change per write.
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs("
                                "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value"
                                ") WITHOUT ROWID";

// Runs a statement that returns no rows to the end, and readies it for the next use.
int StepOnce(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_STATIC: the text outlives the step, and SQLite need not copy it.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string ColumnText(sqlite3_stmt* statement, int index) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    return text ? std::string(text, sqlite3_column_bytes(statement, index)) : std::string();
}

// file: URIs take the path percent-encoded where it holds a character URIs give a meaning.
std::string ImmutableUri(const std::filesystem::path& path) {
    std::string uri = "file:";
    for (char c : std::filesystem::absolute(path).string()) {
        if (c == '%' || c == '?' || c == '#' || static_cast<unsigned char>(c) < 0x21) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
            uri += hex;
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

// Every row to `rows`; a row of a type this build does not know is left out.
void LoadRows(sqlite3* db, const RowSink& rows) {
    auto select = sqlite::Prepare(db, "SELECT key, type, value FROM prefs");
    sqlite3_stmt* s = select.get();
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        std::string key = ColumnText(s, 0);
        switch (static_cast<ValueType>(sqlite3_column_int(s, 1))) {
        case ValueType::Int:
            rows(std::move(key), static_cast<int32_t>(sqlite3_column_int64(s, 2)));
            break;
        case ValueType::Float:
            // SQLite stores a NaN as NULL.
            rows(std::move(key), sqlite3_column_type(s, 2) == SQLITE_NULL
                                     ? std::numeric_limits<float>::quiet_NaN()
                                     : static_cast<float>(sqlite3_column_double(s, 2)));
            break;
        case ValueType::String:
            rows(std::move(key), ColumnText(s, 2));
            break;
        default:
            break; // a type this build does not know: left in the file, untouched
        }
    }
    if (rc != SQLITE_DONE) throw sqlite::Error{rc, sqlite3_errmsg(db), sqlite3_system_errno(db)};
}

// Damage inside the file only shows when the damaged page is read; a profile is small enough
// to read all of it once at start.
void CheckIntact(sqlite3* db) {
    auto check = sqlite::Prepare(db, "PRAGMA quick_check");
    int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) throw sqlite::Error{rc, sqlite3_errmsg(db), sqlite3_system_errno(db)};
    std::string verdict = ColumnText(check.get(), 0);
    std::replace(verdict.begin(), verdict.end(), '\n', ' '); // one line for the log
    if (verdict != "ok") throw sqlite::Error{SQLITE_CORRUPT, "integrity check: " + verdict};
}

// A profile holds the prefs table with exactly its three columns, or nothing yet; other tables
// beside it do no harm. Anything else belongs to some other program.
void CheckIsAProfile(sqlite3* db) {
    auto tables = sqlite::Prepare(
        db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
    auto columns =
        sqlite::Prepare(db, "SELECT group_concat(name, ',') FROM pragma_table_info('prefs')");
    if (sqlite3_step(tables.get()) != SQLITE_ROW || sqlite3_step(columns.get()) != SQLITE_ROW)
        throw sqlite::Error{sqlite3_errcode(db), sqlite3_errmsg(db), sqlite3_system_errno(db)};
    std::string prefsColumns = ColumnText(columns.get(), 0);
    if (prefsColumns == "key,type,value" || sqlite3_column_int(tables.get(), 0) == 0) return;
    throw NotAProfile{prefsColumns.empty()
                          ? "a database without a prefs table"
                          : "a database whose prefs table has the columns " + prefsColumns};
}

// The checks every opening makes, then the rows when `rows` is given.
void CheckAndLoad(sqlite3* db, const RowSink* rows) {
    // The first statement that reads the file: a file that is not a database fails here.
    CheckIntact(db);
    CheckIsAProfile(db);
    if (rows) LoadRows(db, *rows);
}
} // namespace

ProfileDatabase::ProfileDatabase(const std::filesystem::path& path, const RowSink& rows)
    : db_(sqlite::Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX)) {
    sqlite3* db = db_.get();
    // Until the file has passed its checks, closing must not checkpoint a log into it (or delete
    // the log): a bad file is moved aside as it was found.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db, kOpenBusyTimeoutMs);
    // SQLite opens a file it may not write read-only without a word; every write would fail.
    if (sqlite3_db_readonly(db, "main") == 1)
        throw sqlite::Error{SQLITE_READONLY, "the file is read-only", EACCES};
    // Only reads until the file is known to be a sound profile: nothing is changed in a file
    // that is put aside or left alone.
    CheckAndLoad(db, nullptr);
    // For a new file only. A commit writes the pages it changed to the log, usually one leaf of
    // the key tree; small pages keep that write, and the log, small (measured: a quarter less
    // time a write than with 4 KiB pages).
    sqlite::Execute(db, "PRAGMA page_size=1024");
    sqlite::Execute(db, "PRAGMA journal_mode=WAL");
    // In WAL mode NORMAL syncs only at checkpoints; a commit is in the log, and so safe from a
    // crash of the game, once the write returns.
    sqlite::Execute(db, "PRAGMA synchronous=NORMAL");
    // The automatic checkpoint would run inside a commit on the frame thread; the
    // checkpoint worker does it instead.
    sqlite3_wal_autocheckpoint(db, 0);
    sqlite::Execute(db, kSchema);
    LoadRows(db, rows);
    put_ = sqlite::Prepare(db, "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                               "ON CONFLICT(key) DO UPDATE SET type = ?2, value = ?3");
    delete_ = sqlite::Prepare(db, "DELETE FROM prefs WHERE key = ?1");
    deleteAll_ = sqlite::Prepare(db, "DELETE FROM prefs");
    sqlite3_busy_timeout(db, kWriteBusyTimeoutMs);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

ProfileDatabase::~ProfileDatabase() {
    put_.reset();
    delete_.reset();
    deleteAll_.reset();
    sqlite3_busy_timeout(db_.get(), kOpenBusyTimeoutMs);
    sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

void ReadProfile(const std::filesystem::path& path, const RowSink& rows) {
    // A read-only connection to a WAL file makes the log and index files it lacks, with the
    // database's modes: a read-only file would leave read-only companions that stop every later
    // write. So the log is read only when both are there already; otherwise the file is read
    // alone, as it stands (a log without its index cannot be read without making one).
    std::error_code ignored;
    bool companions = std::filesystem::exists(path.string() + "-wal", ignored) &&
                      std::filesystem::exists(path.string() + "-shm", ignored);
    if (companions) {
        try {
            auto db = sqlite::Open(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
            return CheckAndLoad(db.get(), &rows);
        } catch (const sqlite::Error& e) {
            // Damage is damage; anything else (an index the folder or a full disk will not let
            // us use) leaves the file alone to read.
            if ((e.code & 0xff) == SQLITE_NOTADB || (e.code & 0xff) == SQLITE_CORRUPT) throw;
        }
    }
    auto db = sqlite::Open(ImmutableUri(path),
                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX);
    CheckAndLoad(db.get(), &rows);
}

size_t SalvageRows(const std::filesystem::path& path, const RowSink& rows) {
    size_t count = 0;
    try {
        auto db = sqlite::Open(ImmutableUri(path),
                               SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX);
        LoadRows(db.get(), [&](std::string key, Value value) {
            rows(std::move(key), std::move(value));
            ++count;
        });
    } catch (const sqlite::Error&) {
        // the rows before the damage are all there is
    }
    return count;
}

int ProfileDatabase::Put(std::string_view key, const Value& value) {
    sqlite3_stmt* s = put_.get();
    BindText(s, 1, key);
    sqlite3_bind_int(s, 2, static_cast<int>(value.index()));
    switch (TypeOf(value)) {
    case ValueType::Int:
        sqlite3_bind_int(s, 3, std::get<int32_t>(value));
        break;
    case ValueType::Float:
        sqlite3_bind_double(s, 3, std::get<float>(value));
        break;
    case ValueType::String:
        BindText(s, 3, std::get<std::string>(value));
        break;
    }
    return StepOnce(s);
}

int ProfileDatabase::Delete(std::string_view key) {
    BindText(delete_.get(), 1, key);
    return StepOnce(delete_.get());
}

int ProfileDatabase::DeleteAll() {
    return StepOnce(deleteAll_.get());
}

int ProfileDatabase::Apply(bool clearFirst,
                           const std::vector<std::pair<std::string_view, const Value*>>& changes) {
    sqlite3* db = db_.get();
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && clearFirst) rc = DeleteAll();
    for (size_t n = 0; rc == SQLITE_OK && n < changes.size(); ++n)
        rc = changes[n].second ? Put(changes[n].first, *changes[n].second)
                               : Delete(changes[n].first);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK && !sqlite3_get_autocommit(db))
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc;
}

} // namespace prefs
