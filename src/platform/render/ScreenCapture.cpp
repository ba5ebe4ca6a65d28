// Screen capture: grab after rendering, encode and write on a worker.
#include "platform/render/ScreenCapture.h"

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"

#include <fstream>

namespace engine {

namespace {

// Written aside and renamed into place, so a reader never sees half a picture.
bool WritePng(const Texture2D& frame, const std::filesystem::path& file) {
    std::vector<uint8_t> png = frame.EncodeToPNG();
    if (png.empty()) return false;
    std::filesystem::path partial = file;
    // Added to the whole name, so shot.png is written as shot.png.part in the same folder and the
    // rename need not cross file systems.
    partial += ".part";
    {
        std::ofstream out(partial, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()),
                  static_cast<std::streamsize>(png.size()));
        // Closing flushes the last buffered bytes, so a full disk may show only now; the stream is
        // checked after it for that reason.
        out.close();
        if (!out) {
            std::error_code ec;
            std::filesystem::remove(partial, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(partial, file, ec);
    return !ec;
}

} // namespace

ScreenCapture::ScreenCapture(Engine& engine) : engine_(engine) {
    engine.OnRender([this] { AfterRender(); });
    engine.OnSettle([this] { WaitForWrites(); });
}

ScreenCapture::~ScreenCapture() {
    // Waits without a limit, so no worker is still writing once this object is gone.
    for (auto& w : writes_)
        w.wait();
}

std::shared_ptr<CaptureOperation>
ScreenCapture::CaptureScreenshot(const std::filesystem::path& file) {
    auto capture = std::make_shared<CaptureOperation>(file);
    requested_.push_back(capture);
    return capture;
}

void ScreenCapture::WaitForWrites() {
    // The limit applies to each write in turn, so several slow ones can add up. A write that runs
    // out of time stays in the list and carries on.
    for (auto& w : writes_)
        w.wait_for(kWriteLimit);
}

size_t ScreenCapture::pendingWrites() const {
    size_t n = 0;
    for (const auto& w : writes_)
        if (w.wait_for(std::chrono::seconds(0)) != std::future_status::ready) ++n;
    return n;
}

void ScreenCapture::AfterRender() {
    // Drops finished writes only: the future of an async task blocks in its destructor until the
    // task ends, so erasing a running one would stall the frame.
    std::erase_if(writes_, [](auto& w) {
        return w.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (requested_.empty()) return;
    std::shared_ptr<Texture2D> frame;
    if (grabFrame) frame = grabFrame();
    if (!frame) {
        auto& app = engine_.application();
        // A quarter of the screen each way, so 1920 by 1080 gives 480 by 270. This path also
        // serves when a grabber is set but returns null.
        frame =
            std::make_shared<Texture2D>(app.screenWidth / 4, app.screenHeight / 4, "Screenshot");
        Camera* camera = Camera::Current(engine_.world());
        frame->Fill(camera ? camera->clearColor : Color{0.4f, 0.6f, 0.85f, 1});
    }
    for (const auto& capture : requested_) {
        // Captures asked for in the same frame share one picture. The lambda holds its own shared
        // pointers, so the frame and the operation outlive the clearing of the request list.
        writes_.push_back(std::async(std::launch::async, [frame, capture] {
            capture->succeeded_ = WritePng(*frame, capture->file_);
            capture->done_ = true;
        }));
    }
    requested_.clear();
    if (!grabFrame)
        for (auto& w : writes_)
            w.wait();
}

} // namespace engine
