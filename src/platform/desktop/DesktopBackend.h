// The desktop game: an SDL window with the OpenGL renderer, mouse, touch, keyboard and gamepad
// input, the interface pointer, sound output and screen capture, around one engine.
//
//   desktop::DesktopBackend backend(engine, {});
//   if (backend.Open()) backend.Run();   // until the window closes or the game quits
//
// The world and the interface are drawn inside the engine's frame (its render hooks), so
// end-of-frame routines and screen captures see the finished picture.
#pragma once

#include "platform/desktop/GlWindow.h"
#include "platform/engine/Engine.h"

#include <memory>
#include <string>

namespace desktop {

class FrameRenderer;
class UiPointer;

// Whether a window can be opened here (an X11 or Wayland display is reachable).
bool DisplayAvailable();

class DesktopBackend {
public:
    static bool DisplayAvailable() { return desktop::DisplayAvailable(); }

    explicit DesktopBackend(engine::Engine& engine, WindowOptions options = {});
    ~DesktopBackend();
    DesktopBackend(const DesktopBackend&) = delete;
    DesktopBackend& operator=(const DesktopBackend&) = delete;

    // Window, context, renderer, sound (optional) and the engine hooks. False when there is no
    // window to be had; the reason is logged and kept in error().
    bool Open();
    // Frames at the measured wall-clock rate until the window closes or the game quits.
    void Run();
    static constexpr int kMaxFramesPerSecond = 60;
    // The tick rate while frames come out the same as the one on screen (nothing is drawn).
    static constexpr int kStillFramesPerSecond = 20;
    // One frame of `frameSeconds`: events, the engine frame (drawn inside unless it shows what
    // the window already does), the swap. False once the window was closed or the game asked
    // to quit.
    bool Step(double frameSeconds);

    const std::string& error() const;
    UiPointer& pointer();
    FrameRenderer* renderer(); // null until opened
    GlWindow& window();

private:
    struct Session;
    std::shared_ptr<Session> session_; // the engine's hooks hold it weakly
};

} // namespace desktop
