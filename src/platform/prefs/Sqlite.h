// Owning SQLite handles and the few calls the store makes while it opens a file. Only the
// store's own files include this; the rest of the game never sees SQLite.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace prefs::sqlite {

struct CloseConnection {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// What SQLite reported; thrown only while a file is being opened and checked, and caught by the
// store, which never lets it reach the game.
struct Error {
    int code;
    std::string message;
    int systemErrno = 0; // the operating system's errno behind an I/O failure, when known
};

Connection Open(const std::filesystem::path& path, int flags);
void Execute(sqlite3* db, const char* sql);
// For statements run many times: SQLite keeps them off its short-lived lookaside memory.
Statement Prepare(sqlite3* db, std::string_view sql);

} // namespace prefs::sqlite
