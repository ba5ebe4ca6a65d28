// Screen capture: grab after rendering, encode and write on a worker.
#include "platform/render/ScreenCapture.h"

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"

#include <fstream>

namespace engine {

ScreenCapture::ScreenCapture(Engine& engine) : engine_(engine) {
    engine.OnRender([this] { AfterRender(); });
}

ScreenCapture::~ScreenCapture() {
    for (auto& w : writes_)
        w.wait();
}

void ScreenCapture::CaptureScreenshot(const std::filesystem::path& file) {
    requested_.push_back(file);
}

size_t ScreenCapture::pendingWrites() const {
    size_t n = 0;
    for (const auto& w : writes_)
        if (w.wait_for(std::chrono::seconds(0)) != std::future_status::ready) ++n;
    return n;
}

void ScreenCapture::AfterRender() {
    std::erase_if(writes_, [](auto& w) {
        return w.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (requested_.empty()) return;
    std::shared_ptr<Texture2D> frame;
    if (grabFrame) frame = grabFrame();
    if (!frame) {
        auto& app = engine_.application();
        frame =
            std::make_shared<Texture2D>(app.screenWidth / 4, app.screenHeight / 4, "Screenshot");
        Camera* camera = Camera::Current(engine_.world());
        frame->Fill(camera ? camera->clearColor : Color{0.4f, 0.6f, 0.85f, 1});
    }
    // Without a frame grabber (headless) the small picture is written at once, so a run's files
    // appear at the same frame whatever the machine's load.
    const auto policy = grabFrame ? std::launch::async : std::launch::deferred;
    for (const auto& file : requested_) {
        writes_.push_back(std::async(policy, [frame, file] {
            std::vector<uint8_t> png = frame->EncodeToPNG();
            std::filesystem::path partial = file;
            partial += ".part";
            {
                std::ofstream out(partial, std::ios::binary);
                out.write(reinterpret_cast<const char*>(png.data()),
                          static_cast<std::streamsize>(png.size()));
            }
            std::error_code ec;
            std::filesystem::rename(partial, file, ec);
        }));
    }
    requested_.clear();
    if (!grabFrame)
        for (auto& w : writes_)
            w.wait();
}

} // namespace engine
