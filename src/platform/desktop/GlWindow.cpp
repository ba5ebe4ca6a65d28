// SDL video set-up: a resizable window with a core-profile context, depth buffer, no MSAA
// (the software renderer pays for every sample).
#include "platform/desktop/GlWindow.h"

#include "platform/desktop/Gl.h"
#include "platform/desktop/X11Window.h"

#include <SDL.h>

namespace desktop {

// Opens the window with its OpenGL context, tracks its size and presents finished frames. Open
// builds in the order video subsystem, window, context, and Close takes them down in reverse, also
// after a failure halfway. Sizes are cached by RefreshSize and handed out from there, so it must
// run again whenever the window changes. A frame is shown either directly with Swap or in two
// steps, QueueFrame and then ShowQueuedFrame.
void ChooseVideoDriver() {
    // The hint has the lowest priority, so a driver chosen through the environment still wins.
    if (!SDL_getenv("WAYLAND_DISPLAY") && SDL_getenv("DISPLAY"))
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_DEFAULT);
}

GlWindow::~GlWindow() {
    Close();
}

bool GlWindow::Open(const WindowOptions& options) {
    ChooseVideoDriver();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("no display: ") + SDL_GetError();
        return false;
    }
    videoInitialised_ = true;
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!window_) {
        // The message is saved before Close, whose SDL calls could replace it.
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        Close();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error_ = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    RefreshSize();
    return true;
}

void GlWindow::Close() {
    // The fence belongs to the context and must go before it. Clearing each member makes it
    // harmless to call Close again, as the destructor does.
    if (previousFrame_) glDeleteSync(static_cast<GLsync>(previousFrame_));
    previousFrame_ = nullptr;
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoInitialised_ = false;
}

bool GlWindow::fullscreen() const {
    return window_ && (coversScreen_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN));
}

void GlWindow::SetFullscreen(bool on) {
    if (!window_ || on == fullscreen()) return;
    // An empty answer counts as having a window manager, which leaves the switch to SDL. Otherwise
    // the window is moved and resized by hand to cover the screen.
    if (X11HasWindowManager(window_).value_or(true)) {
        SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    } else if (on) {
        // The windowed place and size must be saved before the window is moved, for the way back.
        SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
        SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
        SDL_Rect screen{};
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &screen) != 0) return;
        SDL_SetWindowPosition(window_, screen.x, screen.y);
        SDL_SetWindowSize(window_, screen.w, screen.h);
        coversScreen_ = true;
    } else {
        SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
        SDL_SetWindowPosition(window_, windowedX_, windowedY_);
        coversScreen_ = false;
    }
    RefreshSize();
}

void GlWindow::RefreshSize() {
    width_ = height_ = pointWidth_ = pointHeight_ = 0;
    if (!window_) return;
    // SDL takes a full-screen switch as done when it asks for it; the X server knows better.
    if (std::optional<PixelSize> real = X11WindowSize(window_)) {
        // The X server's size serves for both pixels and points, so the two are equal here; SDL's
        // own figures may differ from each other.
        width_ = pointWidth_ = real->width;
        height_ = pointHeight_ = real->height;
    } else {
        SDL_GL_GetDrawableSize(window_, &width_, &height_);
        SDL_GetWindowSize(window_, &pointWidth_, &pointHeight_);
    }
}

void GlWindow::WindowSize(int& width, int& height) const {
    width = pointWidth_;
    height = pointHeight_;
}

void GlWindow::Swap() {
    if (!window_) return;
    SDL_GL_SwapWindow(window_);
    // The fence marks the end of this frame's GPU work. Waiting on the previous one keeps the
    // program about one frame ahead at most: the third Swap waits for the second frame. The wait
    // gives up after one second, so a stuck driver cannot hang it here for good.
    GLsync latest = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (auto previous = static_cast<GLsync>(previousFrame_)) {
        constexpr GLuint64 kOneSecondNs = 1'000'000'000;
        glClientWaitSync(previous, GL_SYNC_FLUSH_COMMANDS_BIT, kOneSecondNs);
        glDeleteSync(previous);
    }
    previousFrame_ = latest;
}

void GlWindow::QueueFrame() {
    if (!window_) return;
    // Flushing sends the commands to the GPU now, so it can work while the caller does other
    // things before ShowQueuedFrame.
    glFlush();
    frameQueued_ = true;
}

void GlWindow::ShowQueuedFrame() {
    if (!frameQueued_) return;
    // Cleared first, so one queued frame is swapped only once.
    frameQueued_ = false;
    Swap();
}

void GlWindow::DrawableSize(int& width, int& height) const {
    width = width_;
    height = height_;
}

uint32_t GlWindow::windowId() const {
    // SDL numbers its windows from 1, so 0 matches none.
    return window_ ? SDL_GetWindowID(window_) : 0;
}

} // namespace desktop
