// The SDL window and its OpenGL 3.3 core context: size, fullscreen toggle, buffer swap.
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

    void ToggleFullscreen();
    // Presents the frame, then waits until the frame before it has been drawn: the software
    // rasteriser would otherwise queue frames without bound and the picture would lag behind.
    void Swap();
    void DrawableSize(int& width, int& height) const;
    uint32_t windowId() const;
    SDL_Window* sdl() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    void* previousFrame_ = nullptr; // fence of the frame before the last one presented
    bool videoInitialised_ = false;
    std::string error_;
};

} // namespace desktop
