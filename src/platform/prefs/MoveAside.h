// Keeping a profile file that cannot be used: it is renamed, never deleted, so that it can
// still be looked at or recovered by hand.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>

namespace prefs {

// "profile.db" -> "profile.db.corrupt-YYYYMMDD-HHMMSS" in local time, with "-2", "-3"... added
// when that name is taken.
std::filesystem::path CorruptFileName(const std::filesystem::path& file, std::time_t when);

// Renames `file` and, where present, its "-wal" and "-shm" companions, which SQLite finds again
// by the same suffixes on the new name. Returns the new name of `file`; `error` is set when
// `file` could not be renamed.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::error_code& error);

} // namespace prefs
