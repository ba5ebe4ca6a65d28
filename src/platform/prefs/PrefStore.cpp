// The in-memory mirror, writes through to the file, and catching up with the file after writes
// that could not be made.
#include "PrefStore.h"

#include "CheckpointWorker.h"
#include "ProfileDatabase.h"
#include "ProfileOpening.h"

#include <algorithm>
#include <cstdio>

namespace prefs {

namespace {

constexpr size_t kReservedKeys = 4096;

template <class T>
const T* Find(const std::unordered_map<std::string, Value>& values, const std::string& key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

} // namespace

PrefStore::PrefStore(std::filesystem::path dir, LogSink log)
    : path_(std::move(dir) / "profile.db"), log_(std::move(log)) {
    OpenedProfile opened = OpenProfile(path_, [this](const std::string& line) { Log(line); });
    db_ = std::move(opened.db);
    values_ = std::move(opened.values);
    // Growing the table rehashes every key inside one write; a profile's keys fit here.
    values_.reserve(kReservedKeys);
    canResume_ = opened.canResume;
    notice_ = std::move(opened.notice);
    failing_ = !db_;
    if (db_) checkpoints_ = std::make_unique<CheckpointWorker>(path_);
}

PrefStore::~PrefStore() {
    FlushSoon();
    if (!saving() && (db_ || canResume_)) {
        nextTry_ = {};
        TryToSave();
    }
    checkpoints_.reset(); // the worker's connection closes first...
    db_.reset();          // ...so this one's final checkpoint is the last word on the file
}

void PrefStore::SetInt(const std::string& key, int32_t v) {
    Value value = v;
    Write(key, &value);
}
void PrefStore::SetFloat(const std::string& key, float v) {
    Value value = v;
    Write(key, &value);
}
void PrefStore::SetFloatSoon(const std::string& key, float v) {
    Value value = v;
    if (!saving()) return Write(key, &value); // owed writes wait for the file anyway
    values_.insert_or_assign(key, value);
    if (soon_.empty()) soonDue_ = std::chrono::steady_clock::now() + kLazyWriteInterval;
    soon_.insert(key);
}

void PrefStore::Pump() {
    if (!soon_.empty() && std::chrono::steady_clock::now() >= soonDue_) FlushSoon();
}

void PrefStore::FlushSoon() {
    if (soon_.empty()) return;
    std::unordered_set<std::string> keys = std::move(soon_);
    soon_.clear();
    if (!saving()) { // failing meanwhile: they join what is owed
        unsaved_.insert(keys.begin(), keys.end());
        return;
    }
    std::vector<std::pair<std::string_view, const Value*>> changes;
    changes.reserve(keys.size());
    for (const std::string& key : keys) {
        auto it = values_.find(key);
        changes.emplace_back(key, it == values_.end() ? nullptr : &it->second);
    }
    if (int rc = db_->Apply(false, changes); rc != SQLITE_OK) {
        unsaved_.insert(keys.begin(), keys.end());
        return NotSaved(rc);
    }
    Saved();
}

void PrefStore::SetString(const std::string& key, std::string_view v) {
    Value value = std::string(v);
    Write(key, &value);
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
    if (!values_.contains(key)) return;
    Write(key, nullptr);
}

void PrefStore::DeleteAll() {
    soon_.clear();
    values_.clear();
    unsaved_.clear();
    unsavedClear_ = true;
    nextTry_ = {};
    TryToSave();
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

// `value` null deletes the key.
void PrefStore::Write(const std::string& key, const Value* value) {
    FlushSoon(); // the file takes writes in the order they were made
    if (saving()) {
        int rc = value ? db_->Put(key, *value) : db_->Delete(key);
        if (value)
            values_.insert_or_assign(key, *value);
        else
            values_.erase(key);
        if (rc == SQLITE_OK) return Saved();
        unsaved_.insert(key);
        return NotSaved(rc);
    }
    if (value)
        values_.insert_or_assign(key, *value);
    else
        values_.erase(key);
    unsaved_.insert(key);
    TryToSave();
}

bool PrefStore::TryToSave() {
    FlushSoon();
    if (saving()) return true;
    auto now = std::chrono::steady_clock::now();
    if (now < nextTry_) return false;
    nextTry_ = now + kRetryInterval;
    if (!db_ && !Reopen()) return false;
    std::vector<std::pair<std::string_view, const Value*>> changes;
    changes.reserve(unsaved_.size());
    for (const std::string& key : unsaved_) {
        auto it = values_.find(key);
        changes.emplace_back(key, it == values_.end() ? nullptr : &it->second);
    }
    int rc = db_->Apply(unsavedClear_, changes);
    if (rc != SQLITE_OK) {
        NotSaved(rc);
        return false;
    }
    unsaved_.clear();
    unsavedClear_ = false;
    Saved();
    return true;
}

// The file may be writable again. Rows of keys this session has not written are taken from it:
// it can hold changes the read-only reading could not see (a log it could not open).
bool PrefStore::Reopen() {
    if (!canResume_) return false;
    std::unordered_map<std::string, Value> inFile;
    try {
        db_ = ReopenProfile(path_, [&](std::string key, Value value) {
            inFile.insert_or_assign(std::move(key), std::move(value));
        });
    } catch (...) {
        return false; // still not writable; the notice already says why
    }
    if (!unsavedClear_)
        for (auto& [key, value] : inFile)
            if (!unsaved_.contains(key)) values_.insert_or_assign(key, std::move(value));
    checkpoints_ = std::make_unique<CheckpointWorker>(path_);
    return true;
}

void PrefStore::Saved() {
    if (failing_) {
        Log("Preference store: progress is saved again to " + path_.string());
        notice_.clear();
        failing_ = false;
    }
    checkpoints_->NoteWrite();
    if (int workerRc = checkpoints_->TakeFailure())
        Log(std::string("Preference store: background checkpoint failed (") +
            sqlite3_errstr(workerRc) + ")");
}

// One log line when writes start failing, not one a write.
void PrefStore::NotSaved(int rc) {
    if (failing_) return;
    std::string why = WhyUnwritable(path_, rc, db_->LastSystemErrno(), db_->LastError());
    notice_ = "Progress cannot be saved: " + why;
    Log("Preference store: writing " + path_.string() + " failed (" + why +
        "); values are kept in memory and written once the file can take them");
    failing_ = true;
}

void PrefStore::Log(const std::string& line) const {
    if (log_)
        log_(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace prefs
