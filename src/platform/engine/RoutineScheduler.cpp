// Routine bookkeeping. A routine may stop itself, its owner or start others while it runs, so
// entries are only marked while resumes are in progress and erased afterwards.
#include "platform/engine/RoutineScheduler.h"

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

#include <algorithm>

namespace engine {

// Keeps started coroutines in heap-allocated entries and resumes them in two passes per frame.
// Start runs a routine to its first wait; after that each pass asks Ready and calls Resume, and
// Settle dates the wait the routine left behind. Stopping only marks an entry, and Sweep erases
// marked ones once depth_ is back to 0. An escaping exception sets failed in the shared state,
// which Resume turns into a stop.
void Routine::promise_type::unhandled_exception() {
    if (state) state->failed = true;
}

RoutineScheduler::~RoutineScheduler() {
    entries_.clear();
}

RoutineScheduler::Id RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.valid() || routine.done()) return 0;
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->root = std::move(routine);
    entry->state.leaf = entry->root.handle();
    // The wait awaiters write through this pointer, so it must be set before the first Resume. It
    // stays valid when entries_ grows, since the Entry itself does not move.
    entry->root.handle().promise().state = &entry->state;
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    Resume(e);
    // Read before Sweep, which may free the entry.
    Id id = e.id;
    bool finished = e.stopped;
    Sweep();
    return finished ? 0 : id;
}

void RoutineScheduler::Stop(Id id) {
    for (auto& e : entries_)
        if (e->id == id) e->stopped = true;
    Sweep();
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& e : entries_)
        if (e->owner == owner) e->stopped = true;
    Sweep();
}

bool RoutineScheduler::IsRunning(Id id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const auto& e) { return e->id == id && !e->stopped; });
}

bool RoutineScheduler::Ready(const Entry& e, bool endOfFrame) const {
    const Wait& w = e.state.wait;
    // A coroutine that is already executing must not be resumed again.
    if (e.stopped || e.running) return false;
    // An end-of-frame wait asked for during this frame's end-of-frame pass waits for the next.
    if (endOfFrame)
        return w.kind == WaitKind::EndOfFrame &&
               !(w.setInEndOfFrame && w.setFrame == time_.frameCount);
    // A wait set in frame 10 is first tested in frame 11, even for zero seconds.
    if (w.kind == WaitKind::EndOfFrame || w.setFrame >= time_.frameCount) return false;
    switch (w.kind) {
    case WaitKind::NextFrame:
        return true;
    case WaitKind::GameSeconds:
        return time_.time >= w.deadline;
    case WaitKind::RealSeconds:
        return time_.realtimeSinceStartup >= w.deadline;
    case WaitKind::Until:
        return !w.until || w.until();
    case WaitKind::EndOfFrame:
        return false;
    }
    return false;
}

void RoutineScheduler::ResumeFrameWaits() {
    ++depth_;
    // Resumed routines may append entries, so this goes by index and re-reads the size; the raised
    // depth_ keeps Sweep from shifting them.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (Ready(e, false)) Resume(e);
    }
    --depth_;
    Sweep();
}

void RoutineScheduler::ResumeEndOfFrameWaits() {
    ++depth_;
    inEndOfFrame_ = true;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (Ready(e, true)) Resume(e);
    }
    inEndOfFrame_ = false;
    --depth_;
    Sweep();
}

void RoutineScheduler::Resume(Entry& e) {
    ++depth_;
    e.running = true;
    e.state.wait = Wait{};
    Routine::Handle leaf = e.state.leaf;
    leaf.resume();
    e.running = false;
    // Tested before done(), because an exception in the root also finishes it and would otherwise
    // go unlogged.
    if (e.state.failed) {
        log_.Error("A routine ended with an exception");
        e.stopped = true;
    } else if (e.root.done()) {
        e.stopped = true;
    } else {
        Settle(e);
    }
    --depth_;
}

// Turns the wait the routine just asked for into absolute terms.
void RoutineScheduler::Settle(Entry& e) {
    Wait& w = e.state.wait;
    if (!w.fresh) return;
    w.fresh = false;
    w.setFrame = time_.frameCount;
    // At time 5.0 a wait of 0.2 gives a deadline of 5.2.
    if (w.kind == WaitKind::GameSeconds) w.deadline = time_.time + w.seconds;
    if (w.kind == WaitKind::RealSeconds) w.deadline = time_.realtimeSinceStartup + w.seconds;
    w.setInEndOfFrame = inEndOfFrame_;
}

void RoutineScheduler::Sweep() {
    if (depth_ > 0) return;
    // Destroying a frame runs its destructors, which may stop other routines: collect first.
    std::vector<std::unique_ptr<Entry>> dead;
    auto keep = std::stable_partition(entries_.begin(), entries_.end(),
                                      [](const auto& e) { return !e->stopped; });
    for (auto it = keep; it != entries_.end(); ++it)
        dead.push_back(std::move(*it));
    entries_.erase(keep, entries_.end());
    // With depth_ raised, destructors that call Stop only mark entries; those go in a later Sweep.
    ++depth_;
    dead.clear();
    --depth_;
}

} // namespace engine
