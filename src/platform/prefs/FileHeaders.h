// A first look at the profile's files before SQLite opens them. SQLite ignores a write-ahead log
// whose header is not its own and writes over it with the next commit, so a damaged one is
// noticed (and kept) first; it goes with its database instead when that is no database at all.
#pragma once

#include <filesystem>

namespace prefs {

// True when `wal` exists, is not empty, and its 32-byte header is not a sound SQLite
// write-ahead log header (magic number, format version, page size, checksum).
bool WalHeaderIsBroken(const std::filesystem::path& wal);

// True when `file` starts with the SQLite database header, or is empty (SQLite's new database).
bool StartsLikeADatabase(const std::filesystem::path& file);

} // namespace prefs
