// Prepared statements, their parameters and their rows.
#include "SqliteStatement.h"

#include <sqlite3.h>
#include <stdexcept>

namespace server {

namespace {

// Carries one statement from prepare to finalize: the constructor compiles the SQL, Bind fills its
// parameters and returns the statement for chaining, and Step runs it one row at a time. Column
// values may be read only after a Step that returned true. SQLite's error codes become exceptions
// with the connection's message.
void Check(sqlite3* db, int result, std::string_view what) {
    if (result != SQLITE_OK)
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

} // namespace

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
    Check(db_,
          sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr),
          "prepare");
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

// SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go away before Step.
SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    Check(db_,
          sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                            SQLITE_TRANSIENT),
          "bind");
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, int64_t number) {
    Check(db_, sqlite3_bind_int64(statement_, index, number), "bind");
    return *this;
}

bool SqliteStatement::Step() {
    int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    throw std::runtime_error(std::string("step: ") + sqlite3_errmsg(db_));
}

std::string SqliteStatement::ColumnText(int index) const {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
    // A NULL column reads as an empty string.
    return text ? std::string(text, sqlite3_column_bytes(statement_, index)) : std::string();
}

int64_t SqliteStatement::ColumnInt(int index) const {
    return sqlite3_column_int64(statement_, index);
}

} // namespace server
