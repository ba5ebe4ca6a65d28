// Schema, start-up checks and the write statements of the profile file.
#include "ProfileDatabase.h"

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

} // namespace

ProfileDatabase::ProfileDatabase(const std::filesystem::path& path, const RowSink& rows)
    : db_(sqlite::Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX)) {
    sqlite3* db = db_.get();
    // Until the file has passed its checks, closing must not checkpoint a log into it (or delete
    // the log): a bad file is moved aside as it was found.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db, kOpenBusyTimeoutMs);
    // For a new file only. A commit writes the pages it changed to the log, usually one leaf of
    // the key tree; small pages keep that write, and the log, small (measured: a quarter less
    // time a write than with 4 KiB pages).
    sqlite::Execute(db, "PRAGMA page_size=1024");
    // The first statement that reads the file: a file that is not a database fails here.
    sqlite::Execute(db, "PRAGMA journal_mode=WAL");
    // In WAL mode NORMAL syncs only at checkpoints; a commit is in the log, and so safe from a
    // crash of the game, once the write returns.
    sqlite::Execute(db, "PRAGMA synchronous=NORMAL");
    // The automatic checkpoint would run inside a commit on the frame thread; the
    // checkpoint worker does it instead.
    sqlite3_wal_autocheckpoint(db, 0);
    Check();
    sqlite::Execute(db, kSchema);
    Load(rows);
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

// Damage inside the file only shows when the damaged page is read; a profile is small enough
// to read all of it once at start.
void ProfileDatabase::Check() {
    auto check = sqlite::Prepare(db_.get(), "PRAGMA quick_check");
    int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) throw sqlite::Error{rc, LastError()};
    std::string verdict = ColumnText(check.get(), 0);
    if (verdict != "ok") throw sqlite::Error{SQLITE_CORRUPT, "integrity check: " + verdict};
}

void ProfileDatabase::Load(const RowSink& rows) {
    auto select = sqlite::Prepare(db_.get(), "SELECT key, type, value FROM prefs");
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
    if (rc != SQLITE_DONE) throw sqlite::Error{rc, LastError()};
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

} // namespace prefs
