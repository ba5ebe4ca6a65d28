// Event translation.
#include "platform/desktop/InputMapper.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace desktop {

using engine::Key;
using engine::Vector2;

// Turns SDL events into engine input state and calls on the interface pointer. A frame runs
// BeginFrame, then Handle for each event, then EndFrame, which adds the gamepad axes and stick
// navigation. Key and button changes pass through SetKey and SetPadButton, which pick out fresh
// presses and offer them to the interface's focus. Mouse and finger positions pass through
// ToReference, so they depend on the viewport and window size last given to SetViewport.
std::optional<Key> MapKey(int code) {
    switch (code) {
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_w:
        return Key::W;
    case SDLK_a:
        return Key::A;
    case SDLK_s:
        return Key::S;
    case SDLK_d:
        return Key::D;
    case SDLK_q:
        return Key::Q;
    case SDLK_e:
        return Key::E;
    case SDLK_r:
        return Key::R;
    case SDLK_c:
        return Key::C;
    case SDLK_h:
        return Key::H;
    case SDLK_f:
        return Key::F;
    case SDLK_p:
        return Key::P;
    case SDLK_t:
        return Key::T;
    case SDLK_u:
        return Key::U;
    case SDLK_g:
        return Key::G;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_LSHIFT:
        return Key::LeftShift;
    case SDLK_ESCAPE:
        return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_F1:
        return Key::F1;
    case SDLK_F3:
        return Key::F3;
    case SDLK_F11:
        return Key::F11;
    case SDLK_F12:
        return Key::F12;
    default:
        break;
    }
    // The digit row and the keypad's digits alike.
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
    // SDL's keypad codes run from 1 to 9 with 0 after them, so zero needs its own test. The
    // arithmetic relies on Digit0 to Digit9 being consecutive in Key: SDLK_KP_3 gives Digit1 + 2.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDLK_KP_1));
    if (code == SDLK_KP_0) return Key::Digit0;
    return std::nullopt;
}

void InputMapper::BeginFrame() {
    input_.BeginFrame();
    touches_.BeginFrame();
}

// The height is needed to flip y in ToReference, and both sizes to scale finger positions, so this
// has to follow every resize.
void InputMapper::SetViewport(const Viewport& viewport, int windowWidth, int windowHeight) {
    viewport_ = viewport;
    windowWidth_ = windowWidth;
    windowHeight_ = windowHeight;
}

Vector2 InputMapper::ToReference(float x, float y) const {
    return viewport_.ToReference(x, y, windowHeight_);
}

// keysDown records only the change from up to held, so a second down for a held key adds nothing.
// The test must come before keysHeld is updated, or no press would count as fresh.
void InputMapper::SetKey(Key key, bool down) {
    if (down && !input_.keysHeld.count(key)) {
        input_.keysDown.insert(key);
        Navigate(key);
    }
    if (down)
        input_.keysHeld.insert(key);
    else
        input_.keysHeld.erase(key);
}

// NavigatePad runs only for a fresh press, being last in the condition. A press it takes stays out
// of padDown but still enters padHeld, so it cannot count as fresh again before its release.
void InputMapper::SetPadButton(engine::PadButton button, bool down) {
    if (down && !input_.padHeld.count(button) && !NavigatePad(button))
        input_.padDown.insert(button);
    if (down)
        input_.padHeld.insert(button);
    else
        input_.padHeld.erase(button);
}

void InputMapper::Navigate(Key key) {
    switch (key) {
    case Key::Tab:
        // Only the left Shift counts, as MapKey has no entry for the right one.
        pointer_.FocusNext(input_.GetKey(Key::LeftShift));
        break;
    case Key::Enter:
        pointer_.PressFocused();
        break;
    case Key::Up:
    case Key::Down:
    case Key::Left:
    case Key::Right:
        // Directions have y up, so Up is {0, 1}. The arrow is already in keysDown by now, whether
        // or not it moves the focus.
        if (pointer_.ArrowsMoveFocus())
            pointer_.MoveFocus(key == Key::Up     ? Vector2{0, 1}
                               : key == Key::Down ? Vector2{0, -1}
                               : key == Key::Left ? Vector2{-1, 0}
                                                  : Vector2{1, 0});
        break;
    default:
        break;
    }
}

bool InputMapper::NavigatePad(engine::PadButton button) {
    using engine::PadButton;
    if (pointer_.DrivingScreenShown()) return false;
    switch (button) {
    case PadButton::DpadUp:
        pointer_.MoveFocus({0, 1});
        return true;
    case PadButton::DpadDown:
        pointer_.MoveFocus({0, -1});
        return true;
    case PadButton::DpadLeft:
        pointer_.MoveFocus({-1, 0});
        return true;
    case PadButton::DpadRight:
        pointer_.MoveFocus({1, 0});
        return true;
    case PadButton::A:
        // Without a focus the first press shows where it starts.
        if (!pointer_.PressFocused()) pointer_.MoveFocus({});
        return true;
    case PadButton::B:
        // Escape goes into keysDown but not keysHeld, so no matching release has to follow.
        input_.keysDown.insert(Key::Escape);
        return true;
    default:
        return false;
    }
}

void InputMapper::NavigateByStick() {
    constexpr float kPush = 0.5f;
    constexpr uint64_t kFirstRepeatMs = 400, kRepeatMs = 160;
    Vector2 stick = gamepad_.LeftStick();
    Vector2 direction;
    // The longer axis wins and a tie goes to the vertical: (0.7, -0.6) gives {1, 0}, while (0.4,
    // 0.3) is below the threshold and gives no direction.
    if (std::max(std::fabs(stick.x), std::fabs(stick.y)) >= kPush)
        direction = std::fabs(stick.x) > std::fabs(stick.y) ? Vector2{stick.x > 0 ? 1.f : -1.f, 0}
                                                            : Vector2{0, stick.y > 0 ? 1.f : -1.f};
    const uint64_t now = SDL_GetTicks64();
    const bool fresh = direction.x != stickDirection_.x || direction.y != stickDirection_.y;
    // Stored before the early returns, so letting the stick go back to the centre makes the next
    // push fresh even in the same direction.
    stickDirection_ = direction;
    if (direction.x == 0 && direction.y == 0) return;
    // A push at 1000 ms moves the focus at once and sets the next move for 1400; if still held, a
    // move at 1400 sets the one after for 1560.
    if (!fresh && now < stickRepeatAtMs_) return;
    stickRepeatAtMs_ = now + (fresh ? kFirstRepeatMs : kRepeatMs);
    if (!pointer_.DrivingScreenShown()) pointer_.MoveFocus(direction);
}

bool InputMapper::Handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        return false;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // Keys released while away never arrive.
            input_.keysHeld.clear();
        }
        return e.window.event != SDL_WINDOWEVENT_CLOSE;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        bool down = e.type == SDL_KEYDOWN;
        SDL_Keycode code = e.key.keysym.sym;
        // Tested before the text field takes the keyboard, so F11 works while typing. Repeats are
        // ignored, or holding the key would keep switching. The request waits until
        // screenRequest() takes it.
        if (down && code == SDLK_F11 && !e.key.repeat)
            screenRequest_ =
                (e.key.keysym.mod & KMOD_SHIFT) ? ScreenRequest::Window : ScreenRequest::Toggle;
        // Only presses are swallowed here; releases go on to SetKey, so a key held since before
        // the field had focus does not stay held. Repeats do count, so holding Backspace goes on
        // deleting.
        if (pointer_.focusedField() && down) {
            if (code == SDLK_BACKSPACE) pointer_.Backspace();
            if (code == SDLK_RETURN || code == SDLK_KP_ENTER || code == SDLK_ESCAPE)
                pointer_.Submit();
            return true;
        }
        // SetKey already ignores a second press of a held key, but keysHeld may lack the key: if
        // Enter submits a field and stays down, its repeats would otherwise press the focused
        // button.
        if (auto key = MapKey(code); key && !(down && e.key.repeat)) SetKey(*key, down);
        return true;
    }
    case SDL_TEXTINPUT:
        pointer_.TypeText(e.text.text);
        return true;
    case SDL_MOUSEMOTION: {
        // SDL also reports touches as mouse events under this id. The finger events below handle
        // them, so taking both would count a touch twice.
        if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
        Vector2 p = ToReference(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        input_.mousePosition = p;
        // Dividing by the scale turns window pixels into reference pixels: at scale 2 a 10-pixel
        // move adds 0.5. Several motions in a frame add up, and y is subtracted because SDL's y
        // grows downwards.
        float perPixel = kMouseAxisPerPixel / viewport_.scale;
        input_.axes["Mouse X"] += static_cast<float>(e.motion.xrel) * perPixel;
        input_.axes["Mouse Y"] -= static_cast<float>(e.motion.yrel) * perPixel;
        // Touch 0 moves only while the left button is held; hovering changes just the position and
        // the axes.
        if (input_.mouseHeld[0]) {
            touches_.Moved(0, p);
            pointer_.Move(0, p);
        }
        return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) return true;
        int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                     : e.button.button == SDL_BUTTON_RIGHT  ? 1
                     : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                            : -1;
        if (button < 0) return true;
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        Vector2 p = ToReference(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        input_.mousePosition = p;
        // A press and release within one frame leave the button not held but set in both mouseDown
        // and mouseUp, so a quick click is not lost.
        input_.mouseHeld[button] = down;
        (down ? input_.mouseDown : input_.mouseUp)[button] = true;
        if (button == 0) {
            if (down) {
                touches_.Began(0, p);
                pointer_.Down(0, p);
            } else {
                touches_.Ended(0, p);
                pointer_.Up(0, p);
            }
        }
        return true;
    }
    case SDL_MOUSEWHEEL:
        input_.scrollDelta += e.wheel.preciseY;
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // SDL gives finger positions as fractions of the window: x = 0.5 in a window 1280 wide is
        // 640.
        Vector2 p = ToReference(e.tfinger.x * static_cast<float>(windowWidth_),
                                e.tfinger.y * static_cast<float>(windowHeight_));
        long long finger = static_cast<long long>(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN) {
            auto used = [&](int candidate) {
                for (const auto& [f, id] : fingerIds_)
                    if (id == candidate) return true;
                return false;
            };
            // Takes the lowest free id from 1 up, since 0 is the mouse. With 1 and 2 in use,
            // lifting finger 1 lets the next finger have id 1 again.
            int id = 1;
            while (used(id))
                ++id;
            fingerIds_[finger] = id;
            touches_.Began(id, p);
            pointer_.Down(id, p);
            return true;
        }
        auto it = fingerIds_.find(finger);
        // A finger whose start was not recorded here has no touch id, so its movement and release
        // are ignored.
        if (it == fingerIds_.end()) return true;
        if (e.type == SDL_FINGERMOTION) {
            touches_.Moved(it->second, p);
            pointer_.Move(it->second, p);
        } else {
            touches_.Ended(it->second, p);
            pointer_.Up(it->second, p);
            fingerIds_.erase(it);
        }
        return true;
    }
    default:
        gamepad_.Handle(e, [this](engine::PadButton b, bool down) { SetPadButton(b, down); });
        return true;
    }
}

void InputMapper::EndFrame() {
    gamepad_.WriteAxes(input_);
    // Without a controller the stick is not read, and stickDirection_ keeps its last value.
    if (gamepad_.connected() > 0) NavigateByStick();
}

} // namespace desktop
