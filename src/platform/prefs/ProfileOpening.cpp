// The store's way through a profile that will not open: damaged, foreign, unwritable, unreadable.
#include "ProfileOpening.h"

#include "FileHeaders.h"
#include "MoveAside.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace prefs {

namespace {

// Both prefixes are plain char pointers, so an expression that begins with one needs a std::string
// as its next operand: two pointers cannot be added.
constexpr const char* kCannotSave = "Progress cannot be saved: ";
constexpr const char* kLogPrefix = "Preference store: ";

// SQLite's word that the bytes themselves are bad. A directory where the file belongs is in the
// way in the same sense, and moving it keeps whatever it holds.
bool IsDamage(const std::filesystem::path& file, int code) {
    std::error_code ignored;
    // The low byte of an extended result code is its primary code: 267 (SQLITE_CORRUPT_VTAB) &
    // 0xff gives 11, SQLITE_CORRUPT.
    return (code & 0xff) == SQLITE_NOTADB || (code & 0xff) == SQLITE_CORRUPT ||
           std::filesystem::is_directory(file, ignored);
}

// Looks at the name itself without following a link, so a symbolic link whose target is gone still
// counts as existing.
bool Exists(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(file, ignored));
}

std::string ErrnoText(int error) {
    return std::strerror(error);
}

// By the effective user, as the file system itself decides.
bool Allowed(const std::filesystem::path& path, int mode) {
    // A refusal leaves its reason in errno, which WhyUnwritable puts into its text.
    return faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0;
}

// Each row into `values`.
RowSink Into(std::unordered_map<std::string, Value>& values) {
    // The sink keeps a reference, so the map must outlive it. ReadProfile may start over after a
    // failed first attempt; a key handed over twice then replaces its earlier value.
    return [&values](std::string key, Value value) {
        values.insert_or_assign(std::move(key), std::move(value));
    };
}

// A log of changes that SQLite would not read is renamed before SQLite writes over it.
void KeepADamagedLog(const std::filesystem::path& file, const LogLine& log, std::string& notice) {
    std::filesystem::path wal = file.string() + "-wal";
    // Both tests must hold before anything is renamed; a missing or usable log stays where SQLite
    // looks for it.
    if (!WalHeaderIsBroken(wal) || !StartsLikeADatabase(file)) return;
    std::filesystem::path aside = CorruptFileName(wal, std::time(nullptr));
    std::error_code error;
    std::filesystem::rename(wal, aside, error);
    // A failed rename does not stop the opening: it is logged, and `notice` stays empty because
    // nothing was put aside.
    if (error) {
        log(kLogPrefix + std::string("the profile's log of recent changes ") +
            wal.filename().string() + " is damaged and cannot be moved aside (" + error.message() +
            ")");
        return;
    }
    std::string what =
        "log of recent changes was damaged and was put aside as " + aside.filename().string();
    notice = "The profile's " + what;
    log(kLogPrefix + std::string("the profile's ") + what + "; the profile is read from " +
        file.filename().string());
}

// Saves what can be read of a damaged file into a fresh profile after moving the file aside.
OpenedProfile PutAside(const std::filesystem::path& file, const std::string& problem,
                       const LogLine& log) {
    OpenedProfile opened;
    // Salvage comes before the move, while the file is still at `file`. It throws no
    // sqlite::Error: an unreadable file just gives 0 rows.
    size_t rescued = SalvageRows(file, Into(opened.values));
    std::error_code moveError;
    std::filesystem::path aside = MoveAside(file, moveError);
    if (moveError) {
        opened.notice = kCannotSave + file.filename().string() +
                        " is damaged and cannot be moved aside (" + moveError.message() + ")";
        // The damaged file still sits at this path and `values` may be only a part of it, so the
        // store must not resume writing there.
        opened.canResume = false;
        log(kLogPrefix + problem + " and cannot be moved aside (" + moveError.message() +
            "); settings are kept for this session only");
        return opened;
    }
    // With 12 rows rescued this is "; 12 values could be read and are kept"; with none it is empty
    // and both messages end without it.
    std::string kept =
        rescued ? "; " + std::to_string(rescued) + " values could be read and are kept" : "";
    opened.notice =
        "The profile was damaged and was put aside as " + aside.filename().string() + kept;
    try {
        // The path is free now, so this creates an empty profile. The sink drops its rows because
        // the rescued ones are already in `opened.values`.
        opened.db = std::make_unique<ProfileDatabase>(file, RowSink([](std::string, Value) {}));
    } catch (const sqlite::Error& e) {
        opened.notice = kCannotSave + WhyUnwritable(file, e.code, e.systemErrno, e.message);
        // The damaged file is out of the way and `values` holds all that was rescued, so writing
        // may start here later. The notice about the move gives way to the reason nothing can be
        // saved.
        opened.canResume = true;
        log(kLogPrefix + problem + "; moved aside as " + aside.filename().string() +
            ", and a fresh profile cannot be made (" + e.message + ")");
        return opened;
    }
    // The views and pointers refer into `opened.values`, so the map must not change until Apply
    // returns.
    std::vector<std::pair<std::string_view, const Value*>> rows;
    for (const auto& [key, value] : opened.values)
        rows.emplace_back(key, &value);
    // One transaction, so the fresh file gets all the rescued rows or none. On failure the
    // connection is kept, the rows remain in `values`, and the log line gains SQLite's reason.
    int rc = opened.db->Apply(false, rows);
    log(kLogPrefix + problem + "; moved aside as " + aside.filename().string() +
        ", starting a fresh profile" + kept +
        (rc == SQLITE_OK ? "" : std::string(" in memory (") + sqlite3_errstr(rc) + ")"));
    return opened;
}

// The file cannot be opened for writing: read it as it is, if it can be read.
OpenedProfile ReadOnly(const std::filesystem::path& file, const sqlite::Error& writeError,
                       const LogLine& log) {
    OpenedProfile opened;
    // The reason for the failed write is the default; the handlers below replace it when reading
    // fails too.
    std::string why =
        WhyUnwritable(file, writeError.code, writeError.systemErrno, writeError.message);
    try {
        if (Exists(file)) ReadProfile(file, Into(opened.values));
        // Reached only after a complete read, or when there is no file to read. An exception skips
        // it, so a partly read or foreign file is never marked as one to resume writing to.
        opened.canResume = true;
    } catch (const NotAProfile& foreign) {
        opened.values.clear();
        why = file.filename().string() + " is not a profile (" + foreign.message + ")";
    } catch (const sqlite::Error& e) {
        opened.values.clear();
        // Damage may first show here, when the earlier opening failed for another reason. PutAside
        // collects the rows again into its own result, and this one is dropped.
        if (IsDamage(file, e.code))
            return PutAside(file, file.string() + " is damaged (" + e.message + ")", log);
        why = WhyUnwritable(file, e.code, e.systemErrno, e.message);
    }
    opened.notice = kCannotSave + why;
    log(kLogPrefix + std::string("progress cannot be saved: ") + why + "; " + file.string() +
        " is left as it is, " + std::to_string(opened.values.size()) +
        " values were read from it, and the game plays on with its values in memory");
    return opened;
}

} // namespace

std::string WhyUnwritable(const std::filesystem::path& file, int code, int systemErrno,
                          const std::string& message) {
    // Tested first because a full disk leaves the permissions below looking fine. An exhausted
    // quota (EDQUOT) counts as full.
    if ((code & 0xff) == SQLITE_FULL || systemErrno == ENOSPC || systemErrno == EDQUOT)
        return "the disk is full";
    std::filesystem::path dir = file.parent_path();
    if (Exists(file) && !Allowed(file, R_OK))
        return file.filename().string() + " cannot be read (" + ErrnoText(errno) + ")";
    // The folder is tested before the file's own write permission, since SQLite must create its
    // log and index beside the file. When both are read-only, the folder is named.
    if (!Allowed(dir, W_OK))
        return "the folder " + dir.string() + " is read-only (" + ErrnoText(errno) + ")";
    if (Exists(file) && !Allowed(file, W_OK))
        return file.filename().string() + " is read-only (" + ErrnoText(errno) + ")";
    // No permission explains it, so SQLite's message is used: "disk I/O error" with EIO becomes
    // "disk I/O error (Input/output error)", and with errno 0 it stands alone.
    return systemErrno ? message + " (" + ErrnoText(systemErrno) + ")" : message;
}

std::unique_ptr<ProfileDatabase> ReopenProfile(const std::filesystem::path& file,
                                               const RowSink& rows) {
    std::error_code dirError;
    std::filesystem::create_directories(file.parent_path(), dirError);
    // A folder failure is turned into the error type ProfileDatabase throws, so callers handle
    // both alike. A folder that already exists is no failure.
    if (dirError) throw sqlite::Error{SQLITE_CANTOPEN, dirError.message(), dirError.value()};
    return std::make_unique<ProfileDatabase>(file, rows);
}

// Tries the normal opening first, then sorts the failure: a foreign database is left alone, damage
// goes to PutAside, and the rest goes to ReadOnly. Only the normal opening and PutAside can return
// a connection.
OpenedProfile OpenProfile(const std::filesystem::path& file, const LogLine& log) {
    std::error_code dirError;
    std::filesystem::create_directories(file.parent_path(), dirError);
    if (dirError) {
        OpenedProfile opened;
        // Without the folder there is no stored profile to lose, so the store may start writing
        // once the folder can be made.
        opened.canResume = true;
        opened.notice = kCannotSave + std::string("the folder ") + file.parent_path().string() +
                        " cannot be made (" + dirError.message() + ")";
        log(kLogPrefix + std::string("cannot create ") + file.parent_path().string() + " (" +
            dirError.message() + "); settings are kept for this session only");
        return opened;
    }
    std::string walNotice;
    // Must run before the database is opened: SQLite treats a log with a bad header as empty and
    // would reuse the file.
    KeepADamagedLog(file, log, walNotice);
    OpenedProfile opened;
    try {
        opened.db = std::make_unique<ProfileDatabase>(file, Into(opened.values));
        opened.notice = walNotice;
        return opened;
    } catch (const NotAProfile& foreign) {
        opened.db.reset();
        opened.values.clear();
        std::string why = file.filename().string() + " is not a profile (" + foreign.message + ")";
        opened.notice = kCannotSave + why;
        log(kLogPrefix + std::string("progress cannot be saved: ") + why + "; " + file.string() +
            " is left as it is, and the game plays on with its values in memory");
        // `canResume` stays false, so the store is not told it may write to another program's
        // database later.
        return opened;
    } catch (const sqlite::Error& e) {
        opened.db.reset();
        // Both branches return a result of their own, so rows already collected in `opened` are
        // discarded, and so is `walNotice`; the renamed log is then mentioned only in the log
        // line.
        if (IsDamage(file, e.code))
            return PutAside(file, file.string() + " cannot be used (" + e.message + ")", log);
        return ReadOnly(file, e, log);
    }
}

} // namespace prefs
