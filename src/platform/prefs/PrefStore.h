// The engine's persistent key-value store: typed values by key in `dir/profile.db`, every write
// committed on its own, every read served from memory. Used from the frame thread only.
//
// What it promises about the file: only a file SQLite finds damaged is moved aside (what can
// still be read of it is kept). On a full disk, a read-only file or folder, or a file that cannot
// be read, the file is left untouched, what can be read is loaded, and the game plays on in
// memory with one line for the player (notice()) and the log; writes that could not be made are
// made once the file can be written again.
#pragma once

#include "Value.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace prefs {

class ProfileDatabase;
class CheckpointWorker;

class PrefStore {
public:
    using LogSink = std::function<void(std::string_view line)>;

    // How often, at most, a store that cannot write tries again (on a write, and at the end).
    static constexpr std::chrono::milliseconds kRetryInterval{1000};

    // Opens or creates `dir/profile.db` (and `dir`). A damaged file is moved aside as
    // `profile.db.corrupt-YYYYMMDD-HHMMSS` (with its -wal and -shm), a line is logged and a fresh
    // profile starts with what could be read of it. Never throws for a bad file.
    explicit PrefStore(std::filesystem::path dir, LogSink log = {});
    // Makes the writes still owed if it can, stops the checkpoint worker and leaves everything
    // in profile.db.
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // A write replaces the key's value and type, and is on disk (safe from a crash of the game)
    // when the call returns, unless the store cannot write (see notice()).
    void SetInt(const std::string& key, int32_t v);
    void SetFloat(const std::string& key, float v);
    void SetString(const std::string& key, std::string_view v);

    // For a value rewritten many times a second (a tank level burnt down every frame): reads
    // have it at once, the file gets it within kLazyWriteInterval of real time (at the latest
    // Pump after that), at the next ordinary write, TryToSave or close, whichever comes first.
    // A crash of the game can lose at most that interval of its changes, never an older value.
    void SetFloatSoon(const std::string& key, float v);
    static constexpr std::chrono::milliseconds kLazyWriteInterval{250};
    // Writes the values set soon once their interval is up; the engine calls it every frame.
    void Pump();

    // An absent key, or one holding another type, reads as `def`.
    int32_t GetInt(const std::string& key, int32_t def = 0) const;
    float GetFloat(const std::string& key, float def = 0.f) const;
    std::string GetString(const std::string& key, std::string_view def = "") const;

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Every key, sorted, for dumps.
    std::vector<Entry> Entries() const;
    const std::filesystem::path& path() const { return path_; }
    // False when the store has no file open and keeps values in memory only.
    bool persistent() const { return db_ != nullptr; }
    // True while every value is in the file.
    bool saving() const { return db_ && unsaved_.empty() && !unsavedClear_; }
    // One line for the player about the profile, or empty: why progress cannot be saved (while
    // it cannot), or what was done with a damaged file.
    const std::string& notice() const { return notice_; }
    // Tries at once to write what is owed (reopening the file if need be); true when all is
    // saved. Writes call it themselves, at most once every kRetryInterval.
    bool TryToSave();

private:
    void Write(const std::string& key, const Value* value);
    // Writes every value set soon and not yet written.
    void FlushSoon();
    bool Reopen();
    void Saved();
    void NotSaved(int rc);
    void Log(const std::string& line) const;

    std::filesystem::path path_;
    LogSink log_;
    std::unordered_map<std::string, Value> values_; // the mirror every read is served from
    std::unique_ptr<ProfileDatabase> db_;
    std::unique_ptr<CheckpointWorker> checkpoints_; // after db_: stops before the last checkpoint
    // Keys whose value (or absence) in memory is not yet in the file, and whether a DeleteAll
    // is not yet.
    std::unordered_set<std::string> unsaved_;
    bool unsavedClear_ = false;
    // Keys set soon whose value in memory is not yet in the file, and when it is due there.
    std::unordered_set<std::string> soon_;
    std::chrono::steady_clock::time_point soonDue_{};
    bool canResume_ = false; // with no db_: the file may be opened again later
    std::chrono::steady_clock::time_point nextTry_{};
    std::string notice_;
    bool failing_ = false; // a "cannot be saved" line has been logged
};

} // namespace prefs
