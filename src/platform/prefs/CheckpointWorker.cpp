// The checkpoint loop: wait for enough writes or for a pause, then a passive checkpoint.
#include "CheckpointWorker.h"

#include "Sqlite.h"

namespace prefs {

CheckpointWorker::CheckpointWorker(std::filesystem::path file)
    : file_(std::move(file)), thread_([this] { Run(); }) {}

CheckpointWorker::~CheckpointWorker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void CheckpointWorker::Run() {
    sqlite::Connection db;
    try {
        db = sqlite::Open(file_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX);
        // A connection finds the log on its first read; until then a checkpoint does nothing.
        sqlite::Execute(db.get(), "SELECT 1 FROM sqlite_schema LIMIT 1");
    } catch (const sqlite::Error& e) {
        failure_.store(e.code, std::memory_order_relaxed);
        return;
    }
    // No busy handler: a checkpoint that finds the file busy is simply tried again later.
    uint32_t pendingBefore = 0; // the count one quiet period ago
    std::unique_lock lock(mutex_);
    while (!stop_) {
        wake_.wait_for(lock, kQuietPeriod, [this] {
            return stop_ ||
                   writesSinceCheckpoint_.load(std::memory_order_relaxed) >= kWritesPerCheckpoint;
        });
        if (stop_) break;
        uint32_t pending = writesSinceCheckpoint_.load(std::memory_order_relaxed);
        bool quiet = pending > 0 && pending == pendingBefore;
        pendingBefore = pending;
        if (pending < kWritesPerCheckpoint && !quiet) continue;
        writesSinceCheckpoint_.fetch_sub(pending, std::memory_order_relaxed);
        pendingBefore = 0;
        lock.unlock();
        // PASSIVE copies what no reader still needs and never blocks or waits for a writer.
        int rc = sqlite3_wal_checkpoint_v2(db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                           nullptr);
        if (rc != SQLITE_OK && rc != SQLITE_BUSY) failure_.store(rc, std::memory_order_relaxed);
        lock.lock();
    }
}

} // namespace prefs
