// The SDL window and its OpenGL 3.3 core context: size, full screen, buffer swap. The size is
// the one the window really has (asked of the X server where there is one), so a frame is
// never drawn for a size the window has not taken yet or will never take.
#pragma once

#include <cstdint>
#include <string>

struct SDL_Window;

namespace desktop {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    bool audio = true;
    bool drawEveryFrame = false; // even frames that show what the last one did (benchmarks)
    std::string title = "Kestrion";
};

// Prefers X11 when there is no Wayland display, so SDL does not probe (and complain about) a
// Wayland session that is not there. SDL_VIDEODRIVER still wins.
void ChooseVideoDriver();

class GlWindow {
public:
    GlWindow() = default;
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // Initialises SDL video, makes the window and the context; the error is in error().
    bool Open(const WindowOptions& options);
    void Close();
    bool isOpen() const { return context_ != nullptr; }
    const std::string& error() const { return error_; }

    // Full screen through the window manager; on an X server without one, where a full-screen
    // request would never be acted on, the window itself is moved and sized over the screen.
    void SetFullscreen(bool on);
    bool fullscreen() const;
    // Reads the window's real size again; once a frame, before anything uses the size.
    void RefreshSize();
    // Presents the frame, then waits until the frame before it has been drawn: the software
    // rasteriser would otherwise queue frames without bound and the picture would lag behind.
    void Swap();
    // Hands a drawn frame to the rasteriser without waiting for it, to be presented by
    // ShowQueuedFrame: in between the game can take its next step while the picture is drawn.
    void QueueFrame();
    void ShowQueuedFrame();
    // As of the last RefreshSize: the drawable in pixels, and the window in the points its
    // pointer events come in (the same on X11).
    void DrawableSize(int& width, int& height) const;
    void WindowSize(int& width, int& height) const;
    uint32_t windowId() const;
    SDL_Window* sdl() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    void* previousFrame_ = nullptr; // fence of the frame before the last one presented
    bool videoInitialised_ = false;
    bool frameQueued_ = false;
    bool coversScreen_ = false; // full screen by our own move and resize
    int windowedX_ = 0, windowedY_ = 0, windowedWidth_ = 0, windowedHeight_ = 0;
    int width_ = 0, height_ = 0, pointWidth_ = 0, pointHeight_ = 0;
    std::string error_;
};

} // namespace desktop
