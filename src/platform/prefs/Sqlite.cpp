// Opening connections, running fixed SQL and preparing statements, with failures as sqlite::Error.
#include "Sqlite.h"

namespace prefs::sqlite {

namespace {

[[noreturn]] void Fail(sqlite3* db, int code) {
    // `db` is null when SQLite could not even allocate a connection; the text then comes from the
    // code alone.
    throw Error{code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code),
                db ? sqlite3_system_errno(db) : 0};
}

} // namespace

Connection Open(const std::filesystem::path& path, int flags) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    // Owned before the check, because a failed open usually still yields a handle that must be
    // closed. Fail copies its message before unwinding closes it.
    Connection db(raw);
    if (rc != SQLITE_OK) Fail(db.get(), rc);
    return db;
}

void Execute(sqlite3* db, const char* sql) {
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) Fail(db, rc);
}

Statement Prepare(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* raw = nullptr;
    // The length is passed, so `sql` needs no terminating zero.
    int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                                SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    Statement statement(raw);
    if (rc != SQLITE_OK) Fail(db, rc);
    return statement;
}

} // namespace prefs::sqlite
