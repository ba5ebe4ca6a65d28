// Opening the profile (and putting a bad one aside), the in-memory mirror, and writes through
// to the file.
#include "PrefStore.h"

#include "CheckpointWorker.h"
#include "MoveAside.h"
#include "ProfileDatabase.h"

#include <algorithm>
#include <cstdio>

namespace prefs {

namespace {

constexpr size_t kReservedKeys = 4096;

// Whether an error says the file itself is unusable. A file that is busy, or a disk or memory
// that is full, is no reason to put a player's profile away.
bool FileIsBad(int code) {
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_INTERRUPT:
        return false;
    default:
        return true;
    }
}

template <class T>
const T* Find(const std::unordered_map<std::string, Value>& values, const std::string& key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

} // namespace

PrefStore::PrefStore(std::filesystem::path dir, LogSink log)
    : path_(std::move(dir) / "profile.db"), log_(std::move(log)) {
    Open();
}

PrefStore::~PrefStore() {
    checkpoints_.reset(); // the worker's connection closes first...
    db_.reset();          // ...so this one's final checkpoint is the last word on the file
}

void PrefStore::Open() {
    const std::string sessionOnly = "; settings are kept for this session only";
    std::error_code dirError;
    std::filesystem::create_directories(path_.parent_path(), dirError);
    if (dirError) {
        Log("Preference store: cannot create " + path_.parent_path().string() + " (" +
            dirError.message() + ")" + sessionOnly);
        return;
    }
    for (bool fresh = false;; fresh = true) {
        std::unordered_map<std::string, Value> loaded;
        try {
            db_ = std::make_unique<ProfileDatabase>(path_, [&](std::string key, Value value) {
                loaded.insert_or_assign(std::move(key), std::move(value));
            });
            values_ = std::move(loaded);
            // Growing the table rehashes every key inside one write; a profile's keys fit here.
            values_.reserve(kReservedKeys);
            checkpoints_ = std::make_unique<CheckpointWorker>(path_);
            return;
        } catch (const sqlite::Error& e) {
            std::string problem = path_.string() + " cannot be used (" + e.message + ")";
            if (fresh || !FileIsBad(e.code)) {
                Log("Preference store: " + problem + sessionOnly);
                return;
            }
            std::error_code moveError;
            std::filesystem::path aside = MoveAside(path_, moveError);
            if (moveError) {
                Log("Preference store: " + problem + " and cannot be moved aside (" +
                    moveError.message() + ")" + sessionOnly);
                return;
            }
            Log("Preference store: " + problem + "; moved aside as " + aside.filename().string() +
                ", starting a fresh profile");
        }
    }
}

void PrefStore::SetInt(const std::string& key, int32_t v) {
    Write(key, v);
}
void PrefStore::SetFloat(const std::string& key, float v) {
    Write(key, v);
}
void PrefStore::SetString(const std::string& key, std::string_view v) {
    Write(key, std::string(v));
}

int32_t PrefStore::GetInt(const std::string& key, int32_t def) const {
    const auto* v = Find<int32_t>(values_, key);
    return v ? *v : def;
}

float PrefStore::GetFloat(const std::string& key, float def) const {
    const auto* v = Find<float>(values_, key);
    return v ? *v : def;
}

std::string PrefStore::GetString(const std::string& key, std::string_view def) const {
    const auto* v = Find<std::string>(values_, key);
    return v ? *v : std::string(def);
}

bool PrefStore::HasKey(const std::string& key) const {
    return values_.contains(key);
}

void PrefStore::DeleteKey(const std::string& key) {
    if (values_.erase(key) == 0) return;
    if (db_) Committed(db_->Delete(key));
}

void PrefStore::DeleteAll() {
    values_.clear();
    if (db_) Committed(db_->DeleteAll());
}

std::vector<Entry> PrefStore::Entries() const {
    std::vector<Entry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        Entry& e = entries.emplace_back();
        e.key = key;
        e.type = TypeOf(value);
        switch (e.type) {
        case ValueType::Int:
            e.i = std::get<int32_t>(value);
            break;
        case ValueType::Float:
            e.f = std::get<float>(value);
            break;
        case ValueType::String:
            e.s = std::get<std::string>(value);
            break;
        }
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.key < b.key; });
    return entries;
}

void PrefStore::Write(const std::string& key, Value value) {
    if (db_) Committed(db_->Put(key, value));
    values_.insert_or_assign(key, std::move(value));
}

// One log line when writes start failing and one when they work again, not one a frame.
void PrefStore::Committed(int rc) {
    bool failed = rc != SQLITE_OK;
    if (failed != writesFailing_)
        Log(failed ? "Preference store: writing " + path_.string() + " failed (" +
                         db_->LastError() + "); values are kept in memory and writes go on"
                   : "Preference store: writing " + path_.string() + " works again");
    writesFailing_ = failed;
    if (!failed) checkpoints_->NoteWrite();
    if (int workerRc = checkpoints_->TakeFailure())
        Log(std::string("Preference store: background checkpoint failed (") +
            sqlite3_errstr(workerRc) + ")");
}

void PrefStore::Log(const std::string& line) const {
    if (log_)
        log_(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace prefs
