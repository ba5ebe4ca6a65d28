// SDL events onto engine::Input and the interface pointer. The mouse is touch 0 and the
// pointer; SDL touches are touches 1, 2, ...; positions are reference pixels, origin bottom
// left. "Mouse X"/"Mouse Y" are the pointer's movement this frame in reference pixels times
// 0.1 (so a one-pixel move is a tenth of a unit and a brisk flick a few units), up positive. Keys
// map onto engine::Key, game-controller buttons onto engine::PadButton; while a text field has
// focus the keyboard types into it instead. Tab moves the
// button focus, the arrows move it too in menus, Enter presses the focused button. While no car
// is driven a game controller's d-pad and left stick move the focus, A presses it and B goes
// back as Escape does; the game sees none of those presses then.
#pragma once

#include "platform/desktop/GamepadInput.h"
#include "platform/desktop/TouchTracker.h"
#include "platform/desktop/UiPointer.h"
#include "platform/desktop/Viewport.h"

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_set>
#include <utility>

union SDL_Event;

namespace desktop {

std::optional<engine::Key> MapKey(int sdlKeycode);

class InputMapper {
public:
    InputMapper(engine::Input& input, UiPointer& pointer)
        : input_(input), pointer_(pointer), touches_(input) {}

    static constexpr float kMouseAxisPerPixel = 0.1f;

    // Call before the frame's events: clears what lasts one frame.
    void BeginFrame();
    // Where the game sits in the window, for converting positions.
    void SetViewport(const Viewport& viewport, int windowWidth, int windowHeight);
    // One event. Returns false for a request to close the window.
    bool Handle(const SDL_Event& event);
    // After the events: gamepad axes.
    void EndFrame();

    GamepadInput& gamepad() { return gamepad_; }
    // F11 switches between full screen and the window, Shift+F11 always goes back to the
    // window; what the keys asked for this frame.
    enum class ScreenRequest { None, Toggle, Window };
    ScreenRequest screenRequest() { return std::exchange(screenRequest_, ScreenRequest::None); }

private:
    void SetKey(engine::Key key, bool down);
    void SetPadButton(engine::PadButton button, bool down);
    // Tab, the arrows and Enter on the interface's focus.
    void Navigate(engine::Key key);
    // A controller button on the interface; false when it is the game's.
    bool NavigatePad(engine::PadButton button);
    // The left stick moves the focus once per push, and again while held.
    void NavigateByStick();
    engine::Vector2 ToReference(float windowX, float windowY) const;

    engine::Input& input_;
    UiPointer& pointer_;
    TouchTracker touches_;
    GamepadInput gamepad_;
    Viewport viewport_;
    int windowWidth_ = 1280, windowHeight_ = 720;
    std::map<long long, int> fingerIds_; // SDL finger -> touch id
    ScreenRequest screenRequest_ = ScreenRequest::None;
    engine::Vector2 stickDirection_;
    uint64_t stickRepeatAtMs_ = 0;
};

} // namespace desktop
