// The frame thread's connection to profile.db: opening and checking the file, reading every row
// once at start, and one reused prepared statement per kind of write, each committed on its own.
#pragma once

#include "Sqlite.h"
#include "Value.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace prefs {

class ProfileDatabase {
public:
    // Waiting this long for a lock held by someone else is fine while the game starts...
    static constexpr int kOpenBusyTimeoutMs = 1000;
    // ...but a write on the frame thread gives up quickly. Nothing else in the game writes the
    // file and a passive checkpoint never blocks a writer, so this only matters when another
    // program has the file open.
    static constexpr int kWriteBusyTimeoutMs = 20;

    using RowSink = std::function<void(std::string key, Value value)>;

    // Opens or creates the file, checks it and hands every stored row to `rows`.
    // Throws sqlite::Error when the file cannot be opened, is not a database or is damaged.
    ProfileDatabase(const std::filesystem::path& path, const RowSink& rows);
    // Copies everything into the main file and empties the write-ahead log.
    ~ProfileDatabase();
    ProfileDatabase(const ProfileDatabase&) = delete;
    ProfileDatabase& operator=(const ProfileDatabase&) = delete;

    // Each returns SQLITE_OK once the change is committed, or SQLite's error code.
    int Put(std::string_view key, const Value& value);
    int Delete(std::string_view key);
    int DeleteAll();

    std::string LastError() const { return sqlite3_errmsg(db_.get()); }

private:
    void Check();
    void Load(const RowSink& rows);

    sqlite::Connection db_;
    sqlite::Statement put_;
    sqlite::Statement delete_;
    sqlite::Statement deleteAll_;
};

} // namespace prefs
