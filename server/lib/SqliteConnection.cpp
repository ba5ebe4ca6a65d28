// Opening a database file with the settings every server connection shares.
#include "SqliteConnection.h"

#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <thread>

namespace server {

SqliteConnection::SqliteConnection(const std::filesystem::path& path) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error("cannot open " + path.string() + ": " + reason);
    }
    sqlite3_busy_handler(db_, &SqliteConnection::RetryWhileBusy, this);
    try {
        Execute("PRAGMA journal_mode=WAL");
        Execute("PRAGMA synchronous=NORMAL");
    } catch (const std::exception& e) {
        sqlite3_close(db_);
        throw std::runtime_error("cannot open " + path.string() + ": " + e.what());
    }
}

SqliteConnection::~SqliteConnection() {
    sqlite3_close(db_);
}

void SqliteConnection::Execute(std::string_view sql) {
    SqliteStatement statement(db_, sql);
    while (statement.Step()) {
    }
}

int SqliteConnection::RetryWhileBusy(void* self, int attempt) {
    auto& connection = *static_cast<SqliteConnection*>(self);
    auto now = std::chrono::steady_clock::now();
    // SQLite counts attempts from 0 again for each new lock it waits on, so the five seconds apply
    // to one wait.
    if (attempt == 0) connection.busySince_ = now;
    if (now - connection.busySince_ > kBusyTimeout) return 0; // give up: SQLITE_BUSY
    std::this_thread::sleep_for(kBusyRetryInterval);
    return 1;
}

int SqliteConnection::Changes() const {
    return sqlite3_changes(db_);
}

} // namespace server
