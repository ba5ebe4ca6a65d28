// Frame-time measurement of a scene at 1280x720: the engine frame, drawing and the swap, the
// way a player's machine runs them (no vsync, fixed 1/60 s game steps so runs compare). The
// graphics headers stay out of here: the command line includes it.
#pragma once

#include "platform/desktop/RenderStats.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace desktop {

struct FrameTimes {
    bool ok = false;
    std::string error;
    int frames = 0;
    double meanMs = 0, p99Ms = 0, maxMs = 0;
    // Processor time of the whole process per frame, rasteriser threads included: the work a
    // frame takes, which a busy machine changes less than the wall-clock times.
    double cpuMsPerFrame = 0;
    RenderStats lastFrame; // what the last frame drew
};

// Opens a window, loads scene `buildIndex`, draws a few frames to settle, then measures
// `frames` more.
FrameTimes BenchFrames(engine::Engine& engine, int frames, int buildIndex);

// Brings the window to what is to be measured, running frames in it by `frame` (one 1/60 s
// game step each); an error text when it cannot, empty when ready.
using BenchPrepare = std::function<std::string(const std::function<void()>& frame)>;
// Opens a window, lets `prepare` set the scene up, then measures `frames` frames.
FrameTimes BenchFrames(engine::Engine& engine, int frames, const BenchPrepare& prepare);

// Mean, 99th percentile (nearest rank) and maximum of frame times in milliseconds.
FrameTimes Summarise(std::vector<double> frameMs);

} // namespace desktop
