// One open SQLite database handle, set up for several connections working on the same file:
// WAL so readers never wait for the writer, and a busy timeout so writers queue instead of failing.
#pragma once

#include "SqliteStatement.h"

#include <chrono>
#include <filesystem>
#include <string_view>

struct sqlite3;

namespace server {

class SqliteConnection {
public:
    static constexpr std::chrono::milliseconds kBusyTimeout{5000};
    // SQLite's own busy handler backs off to 100 ms naps, far longer than one of our writes
    // holds the lock; short naps keep a crowd of writers moving.
    static constexpr std::chrono::microseconds kBusyRetryInterval{200};

    // Throws std::runtime_error when the file cannot be opened or is not a database.
    explicit SqliteConnection(const std::filesystem::path& path);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    SqliteStatement Prepare(std::string_view sql) { return SqliteStatement(db_, sql); }
    // Runs fixed SQL without parameters: pragmas and the schema.
    void Execute(std::string_view sql);
    // Rows changed by the last statement on this connection.
    int Changes() const;

private:
    static int RetryWhileBusy(void* self, int attempt);

    sqlite3* db_ = nullptr;
    std::chrono::steady_clock::time_point busySince_;
};

} // namespace server
