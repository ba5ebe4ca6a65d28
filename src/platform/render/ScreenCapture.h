// Screen capture to a PNG file. The renderer grabs the finished frame and a worker thread writes
// the file, so a window's frame never waits on the disk; the file appears some frames later. A
// headless frame waits for the writes it started, so there a capture asked for before the frame
// is drawn is written by the next frame on every run.
#pragma once

#include "platform/render/Texture2D.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <vector>

namespace engine {

class Engine;

// One asked-for picture: routines await it with WaitUntilDone(capture).
class CaptureOperation {
public:
    explicit CaptureOperation(std::filesystem::path file) : file_(std::move(file)) {}
    const std::filesystem::path& file() const { return file_; }
    bool isDone() const { return done_; }
    // The whole picture is in the file (written aside, then renamed into place).
    bool succeeded() const { return done_ && succeeded_; }

private:
    friend class ScreenCapture;
    std::filesystem::path file_;
    std::atomic<bool> succeeded_{false}; // set before done_, by the worker
    std::atomic<bool> done_{false};
};

class ScreenCapture {
public:
    // The longest a headless frame waits for one picture to be written.
    static constexpr std::chrono::seconds kWriteLimit{10};

    explicit ScreenCapture(Engine& engine);
    ~ScreenCapture();

    // Asked by the game; served after the next frame has been drawn.
    std::shared_ptr<CaptureOperation> CaptureScreenshot(const std::filesystem::path& file);

    // The backend's frame grabber: the picture just drawn. Headless runs have none and capture
    // the scene's sky colour instead, so the rest of the photo flow still works.
    std::function<std::shared_ptr<Texture2D>()> grabFrame;

    size_t pendingWrites() const;

private:
    void AfterRender();
    void WaitForWrites();
    Engine& engine_;
    std::vector<std::shared_ptr<CaptureOperation>> requested_;
    std::vector<std::future<void>> writes_;
};

} // namespace engine
