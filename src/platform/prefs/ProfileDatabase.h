// The frame thread's connection to profile.db: opening and checking the file, reading every row
// once at start, and one reused prepared statement per kind of write, each committed on its own.
// Also reading a profile that cannot be written, without changing a byte of it.
#pragma once

#include "Sqlite.h"
#include "Value.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace prefs {

// A sound SQLite database that is not a profile: some other program's file, left as it is.
struct NotAProfile {
    std::string message;
};

using RowSink = std::function<void(std::string key, Value value)>;

// Every row of a profile that may not be written to (a read-only file or folder): opened
// read-only, and when even that needs files the folder cannot take, as an unchanging file.
// Throws sqlite::Error or NotAProfile as ProfileDatabase does.
void ReadProfile(const std::filesystem::path& path, const RowSink& rows);
// What can still be read of a damaged profile, row by row until the first unreadable page.
// Returns the number of rows read.
size_t SalvageRows(const std::filesystem::path& path, const RowSink& rows);

class ProfileDatabase {
public:
    // Waiting this long for a lock held by someone else is fine while the game starts...
    static constexpr int kOpenBusyTimeoutMs = 1000;
    // ...but a write on the frame thread gives up quickly. Nothing else in the game writes the
    // file and a passive checkpoint never blocks a writer, so this only matters when another
    // program has the file open.
    static constexpr int kWriteBusyTimeoutMs = 20;

    // Opens or creates the file, checks it and hands every stored row to `rows`. Throws
    // sqlite::Error when the file cannot be opened or written, is not a database or is damaged,
    // and NotAProfile for another program's database; the file is then as it was found.
    ProfileDatabase(const std::filesystem::path& path, const RowSink& rows);
    // Copies everything into the main file and empties the write-ahead log.
    ~ProfileDatabase();
    ProfileDatabase(const ProfileDatabase&) = delete;
    ProfileDatabase& operator=(const ProfileDatabase&) = delete;

    // Each returns SQLITE_OK once the change is committed, or SQLite's error code.
    int Put(std::string_view key, const Value& value);
    int Delete(std::string_view key);
    int DeleteAll();
    // One transaction, all or nothing: everything deleted first if `clearFirst`, then each key
    // set to its value, or deleted where the value is null.
    int Apply(bool clearFirst,
              const std::vector<std::pair<std::string_view, const Value*>>& changes);

    std::string LastError() const { return sqlite3_errmsg(db_.get()); }
    int LastSystemErrno() const { return sqlite3_system_errno(db_.get()); }

private:
    sqlite::Connection db_;
    sqlite::Statement put_;
    sqlite::Statement delete_;
    sqlite::Statement deleteAll_;
};

} // namespace prefs
