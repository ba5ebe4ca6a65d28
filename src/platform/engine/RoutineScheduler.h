// Runs the routines components start: resumes each one when its wait is over and ends the ones
// whose owner leaves the scene. Waits set in a frame are checked from the next frame on.
#pragma once

#include "platform/engine/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Component;
class Log;
struct Time;

class RoutineScheduler {
public:
    using Id = uint64_t;

    RoutineScheduler(const Time& time, Log& log) : time_(time), log_(log) {}
    ~RoutineScheduler();

    // Runs the routine at once up to its first wait; 0 when it ended there already.
    Id Start(Component* owner, Routine routine);
    void Stop(Id id);
    void StopAll(const Component* owner);
    bool IsRunning(Id id) const;

    // Frame phases: after Update, and after the frame has been drawn.
    void ResumeFrameWaits();
    void ResumeEndOfFrameWaits();

    size_t count() const { return entries_.size(); }

private:
    struct Entry {
        Id id;
        Component* owner;
        Routine root;
        Routine::State state;
        bool running = false;
        bool stopped = false;
    };

    bool Ready(const Entry& e, bool endOfFrame) const;
    void Resume(Entry& e);
    void Settle(Entry& e);
    void Sweep();

    const Time& time_;
    Log& log_;
    std::vector<std::unique_ptr<Entry>> entries_;
    Id nextId_ = 1;
    int depth_ = 0; // resumes in progress; entries are only erased at depth 0
    bool inEndOfFrame_ = false;
};

} // namespace engine
