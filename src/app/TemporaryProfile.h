// The profile folder of a headless run started without --profile: a new empty folder of its
// own, removed when the run ends, however it ends short of being killed outright (SIGINT,
// SIGTERM and SIGHUP end the run between two frames, so the folder goes too).
#pragma once

#include "platform/engine/Engine.h"

#include <filesystem>

namespace app {

class TemporaryProfile {
public:
    TemporaryProfile();
    ~TemporaryProfile();
    TemporaryProfile(const TemporaryProfile&) = delete;
    TemporaryProfile& operator=(const TemporaryProfile&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Thrown out of a frame after one of those signals; the run's exit status is 128 + signal.
struct RunInterrupted {
    int signal;
};

// From now on SIGINT, SIGTERM and SIGHUP throw RunInterrupted at the start of the next frame.
void EndRunOnSignals(engine::Engine& engine);

} // namespace app
