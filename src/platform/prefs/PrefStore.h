// The engine's persistent key-value store: typed values by key in `dir/profile.db`, every write
// committed on its own, every read served from memory. Used from the frame thread only.
#pragma once

#include "Value.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace prefs {

class ProfileDatabase;
class CheckpointWorker;

class PrefStore {
public:
    using LogSink = std::function<void(std::string_view line)>;

    // Opens or creates `dir/profile.db` (and `dir`). A file that cannot be opened or is damaged is
    // moved aside as `profile.db.corrupt-YYYYMMDD-HHMMSS` (with its -wal and -shm), a line is
    // logged and a fresh profile starts. When no file can be used at all, the store keeps its
    // values for this session only, and says so in the log. Never throws for a bad file.
    explicit PrefStore(std::filesystem::path dir, LogSink log = {});
    // Stops the checkpoint worker and leaves everything in profile.db.
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // A write replaces the key's value and type, and is on disk (safe from a crash of the game)
    // when the call returns.
    void SetInt(const std::string& key, int32_t v);
    void SetFloat(const std::string& key, float v);
    void SetString(const std::string& key, std::string_view v);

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
    // False when the store could not use any file and keeps values in memory only.
    bool persistent() const { return db_ != nullptr; }

private:
    void Open();
    void Write(const std::string& key, Value value);
    void Committed(int rc);
    void Log(const std::string& line) const;

    std::filesystem::path path_;
    LogSink log_;
    std::unordered_map<std::string, Value> values_; // the mirror every read is served from
    std::unique_ptr<ProfileDatabase> db_;
    std::unique_ptr<CheckpointWorker> checkpoints_; // after db_: stops before the last checkpoint
    bool writesFailing_ = false;
};

} // namespace prefs
