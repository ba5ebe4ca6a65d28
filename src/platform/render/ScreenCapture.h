// Screen capture to a PNG file. The renderer grabs the finished frame and a worker thread writes
// the file, so the frame never waits on the disk; the file appears some frames later. Headless
// runs write their small picture in the frame instead.
#pragma once

#include "platform/render/Texture2D.h"

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <vector>

namespace engine {

class Engine;

class ScreenCapture {
public:
    explicit ScreenCapture(Engine& engine);
    ~ScreenCapture();

    // Asked by the game; served after the next frame has been drawn.
    void CaptureScreenshot(const std::filesystem::path& file);

    // The backend's frame grabber: the picture just drawn. Headless runs have none and capture
    // the scene's sky colour instead, so the rest of the photo flow still works.
    std::function<std::shared_ptr<Texture2D>()> grabFrame;

    size_t pendingWrites() const;

private:
    void AfterRender();
    Engine& engine_;
    std::vector<std::filesystem::path> requested_;
    std::vector<std::future<void>> writes_;
};

} // namespace engine
