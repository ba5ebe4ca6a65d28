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
    void Swap();
    void DrawableSize(int& width, int& height) const;
    uint32_t windowId() const;
    SDL_Window* sdl() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool videoInitialised_ = false;
    std::string error_;
};

} // namespace desktop
