// The thread that copies the write-ahead log into profile.db, on its own connection, so that
// commits on the frame thread never do it (SQLite's automatic checkpoint stalls a commit for
// milliseconds every thousand pages).
//
// When is a trade. Once a checkpoint has copied the whole log, the next commit writes the log
// from its start again, and with synchronous=NORMAL SQLite syncs the new log header inside that
// commit: one fsync on the frame thread per checkpoint (about 0.25 ms on a desktop SSD). So the
// worker does not checkpoint on a short timer: it waits for a thousand writes (the same amount
// of log as SQLite's automatic checkpoint), or for the writes to pause, when that one slower
// commit goes unnoticed. Until a checkpoint, commits are safe from a crash of the game but not
// from a power cut; the pause rule keeps that window short when the game is quiet.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <thread>

namespace prefs {

class CheckpointWorker {
public:
    static constexpr uint32_t kWritesPerCheckpoint = 1000;
    // Writes waiting in the log and none for this long: checkpoint.
    static constexpr std::chrono::milliseconds kQuietPeriod{500};

    explicit CheckpointWorker(std::filesystem::path file);
    // Waits for a checkpoint in progress, then stops.
    ~CheckpointWorker();
    CheckpointWorker(const CheckpointWorker&) = delete;
    CheckpointWorker& operator=(const CheckpointWorker&) = delete;

    // On the frame thread after each committed write. Takes no lock: a wake-up missed while the
    // worker is between waits only delays the checkpoint to the end of its current wait.
    void NoteWrite() {
        if (writesSinceCheckpoint_.fetch_add(1, std::memory_order_relaxed) + 1 ==
            kWritesPerCheckpoint)
            wake_.notify_one();
    }

    // The last SQLite error of the worker (SQLITE_OK when none), read and cleared by the frame
    // thread, which owns the log.
    int TakeFailure() { return failure_.exchange(0, std::memory_order_relaxed); }

private:
    void Run();

    std::filesystem::path file_;
    std::atomic<uint32_t> writesSinceCheckpoint_{0};
    std::atomic<int> failure_{0};
    std::mutex mutex_; // guards stop_, and is never held while the worker touches the file
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_; // last: starts once everything above exists
};

} // namespace prefs
