// The backend's frame loop and its wiring into the engine. The wall clock is read here and
// only here: it measures the frame time handed to the engine.
#include "platform/desktop/DesktopBackend.h"

#include "platform/android/Clipboard.h"
#include "platform/android/Vibrator.h"
#include "platform/desktop/AudioOutput.h"
#include "platform/desktop/FrameRenderer.h"
#include "platform/desktop/InputMapper.h"
#include "platform/desktop/UiPointer.h"
#include "platform/render/ScreenCapture.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace desktop {

bool DisplayAvailable() {
    // A window the player can see needs an X11 or Wayland session; without one SDL would fall
    // back to off-screen or console drivers and run a game nobody sees. SDL_VIDEODRIVER still
    // lets a user pick any driver on purpose.
    auto set = [](const char* name) {
        const char* value = SDL_getenv(name);
        return value && *value;
    };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) return false;
    ChooseVideoDriver();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    bool any = SDL_GetNumVideoDisplays() > 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return any;
}

struct DesktopBackend::Session {
    Session(engine::Engine& e, WindowOptions o)
        : engine(e), options(std::move(o)), pointer(e), input(e.input(), pointer), audio(e) {}

    // The engine frame's picture, drawn at most once a frame; a capture needs it drawn even
    // when the window still shows it.
    void RenderOnce(bool force = false) {
        if (!renderer) return;
        if (renderedFrame == engine.time().frameCount && (drewThisFrame || !force)) return;
        // The frame before must be up before this one is drawn into the same buffer.
        window.ShowQueuedFrame();
        int w = 0, h = 0;
        window.DrawableSize(w, h);
        drewThisFrame = renderer->Render(w, h, force || options.drawEveryFrame) || drewThisFrame;
        renderedFrame = engine.time().frameCount;
    }

    engine::Engine& engine;
    WindowOptions options;
    GlWindow window;
    UiPointer pointer;
    InputMapper input;
    AudioOutput audio;
    std::unique_ptr<FrameRenderer> renderer;
    uint64_t renderedFrame = ~uint64_t{0};
    bool drewThisFrame = false;
    bool stillFrame = false; // the last frame showed what the one before it did
    bool hooked = false;
    std::string error;
};

DesktopBackend::DesktopBackend(engine::Engine& engine, WindowOptions options)
    : session_(std::make_shared<Session>(engine, std::move(options))) {}

DesktopBackend::~DesktopBackend() {
    Session& s = *session_;
    if (s.hooked) {
        // The engine may outlive the window: leave it nothing that points here.
        if (auto* capture = s.engine.FindService<engine::ScreenCapture>())
            capture->grabFrame = nullptr;
        if (auto* vibrator = s.engine.FindService<android::Vibrator>()) vibrator->rumble = nullptr;
        if (auto* clipboard = s.engine.FindService<android::Clipboard>())
            clipboard->write = nullptr;
    }
    s.renderer.reset(); // GPU objects go before their context
    s.window.Close();
}

bool DesktopBackend::Open() {
    Session& s = *session_;
    if (s.renderer) return true;
    auto fail = [&](const std::string& why) {
        s.error = why;
        s.engine.log().Error("Desktop: " + why);
        s.renderer.reset();
        s.window.Close();
        return false;
    };
    if (!s.window.Open(s.options)) return fail(s.window.error());
    SDL_StopTextInput(); // typed text only goes to a focused text field
    s.renderer = std::make_unique<FrameRenderer>(s.engine, &s.pointer);
    std::string error;
    if (!s.renderer->Init(error)) return fail(error);
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (s.options.audio && !s.audio.Open(error)) s.engine.log().Warning("Desktop: " + error);

    auto& app = s.engine.application();
    app.headless = false;
    app.screenWidth = static_cast<int>(engine::RectTransform::kReferenceWidth);
    app.screenHeight = static_cast<int>(engine::RectTransform::kReferenceHeight);
    if (!s.hooked) {
        std::weak_ptr<Session> weak = session_;
        s.engine.OnRender([weak] {
            if (auto live = weak.lock()) live->RenderOnce();
        });
        // Made after our render hook, so its own hook runs after the frame is drawn; and if it
        // existed already, the grab draws the frame first.
        s.engine.Service<engine::ScreenCapture>().grabFrame =
            [weak]() -> std::shared_ptr<engine::Texture2D> {
            auto live = weak.lock();
            if (!live || !live->renderer) return nullptr;
            live->RenderOnce(true);
            return live->renderer->ReadBack();
        };
        s.engine.Service<android::Vibrator>().rumble = [weak](int64_t ms) {
            if (auto live = weak.lock()) live->input.gamepad().Rumble(ms);
        };
        s.engine.Service<android::Clipboard>().write = [](const std::string& text) {
            SDL_SetClipboardText(text.c_str());
        };
        s.hooked = true;
    }
    return true;
}

bool DesktopBackend::Step(double frameSeconds) {
    Session& s = *session_;
    if (!s.renderer) return false;
    s.window.RefreshSize();
    int w = 0, h = 0;
    s.window.WindowSize(w, h);
    s.input.SetViewport(Viewport::Fit(w, h), w, h);
    s.input.BeginFrame();
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // The window lost its picture: the next frame is drawn even if nothing else changed.
        if (event.type == SDL_WINDOWEVENT && s.renderer &&
            (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
             event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
            s.renderer->Invalidate();
        open = s.input.Handle(event) && open;
    }
    s.input.EndFrame();
    switch (s.input.screenRequest()) {
    case InputMapper::ScreenRequest::Toggle:
        s.window.SetFullscreen(!s.window.fullscreen());
        break;
    case InputMapper::ScreenRequest::Window:
        s.window.SetFullscreen(false);
        break;
    case InputMapper::ScreenRequest::None:
        break;
    }
    bool typing = s.pointer.focusedField() != nullptr;
    if (typing != static_cast<bool>(SDL_IsTextInputActive())) {
        if (typing)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    if (!open) return false;
    s.audio.Feed();
    s.drewThisFrame = false;
    s.engine.Frame(frameSeconds);
    // The picture goes up once the next step has run (or before the loop waits); an undrawn
    // frame leaves the last picture on screen.
    if (s.drewThisFrame)
        s.window.QueueFrame();
    else
        s.window.ShowQueuedFrame();
    s.stillFrame = !s.drewThisFrame;
    return !s.engine.application().quitRequested();
}

void DesktopBackend::Run() {
    using Clock = std::chrono::steady_clock;
    // Without a vertical sync that holds the swap (software GL, some X servers) a menu would
    // spin at hundreds of frames a second; no frame comes sooner than the display needs. While
    // the screen stands still the game ticks more slowly, still often enough for its timers,
    // adverts and sound, and any input wakes it at once.
    const auto kShortestFrame = std::chrono::microseconds(1'000'000 / kMaxFramesPerSecond);
    const auto kStillFrame = std::chrono::microseconds(1'000'000 / kStillFramesPerSecond);
    double frameSeconds = 1.0 / kMaxFramesPerSecond;
    Clock::time_point last = Clock::now();
    while (Step(frameSeconds)) {
        Clock::time_point now = Clock::now();
        // A frame that came early goes up now rather than after the wait.
        if (session_->stillFrame || now - last < kShortestFrame) {
            session_->window.ShowQueuedFrame();
            now = Clock::now();
        }
        if (session_->stillFrame && now - last < kStillFrame) {
            auto wait =
                std::chrono::duration_cast<std::chrono::milliseconds>(kStillFrame - (now - last));
            SDL_WaitEventTimeout(nullptr, static_cast<int>(wait.count()));
            now = Clock::now();
        }
        if (now - last < kShortestFrame) {
            std::this_thread::sleep_for(kShortestFrame - (now - last));
            now = Clock::now();
        }
        frameSeconds = std::chrono::duration<double>(now - last).count();
        last = now;
    }
}

const std::string& DesktopBackend::error() const {
    return session_->error;
}
UiPointer& DesktopBackend::pointer() {
    return session_->pointer;
}
FrameRenderer* DesktopBackend::renderer() {
    return session_->renderer.get();
}
GlWindow& DesktopBackend::window() {
    return session_->window;
}

} // namespace desktop
