// Opening the profile for the store, and what is done when that fails. Only a file that SQLite
// finds damaged (not a database, or corrupt) is moved aside, after what can still be read of it
// is saved. A file that cannot be written (a full disk, a read-only file or folder), cannot be
// read, or belongs to another program is left exactly as it is: what can be read is loaded and
// the game plays on with its values in memory.
#pragma once

#include "ProfileDatabase.h"
#include "Value.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace prefs {

struct OpenedProfile {
    std::unique_ptr<ProfileDatabase> db; // null: values are kept in memory only
    std::unordered_map<std::string, Value> values;
    // With no db: the values are all the file holds (or there is no file), so the store may
    // start writing to it once it can.
    bool canResume = false;
    // One line for the player about the profile: why progress cannot be saved, or what was done
    // with a damaged file. Empty when there is nothing to say.
    std::string notice;
};

using LogLine = std::function<void(const std::string& line)>;

// Opens (or creates) `file` and its folder, logging what went wrong.
OpenedProfile OpenProfile(const std::filesystem::path& file, const LogLine& log);

// Opens `file` for writing again after OpenProfile could not. Throws as ProfileDatabase does.
std::unique_ptr<ProfileDatabase> ReopenProfile(const std::filesystem::path& file,
                                               const RowSink& rows);

// Why a write or an opening failed, in words for the player: "the disk is full", "the folder
// ... is read-only", "profile.db cannot be read (Permission denied)".
std::string WhyUnwritable(const std::filesystem::path& file, int code, int systemErrno,
                          const std::string& message);

} // namespace prefs
