// Controller handling; the first controller that reports a non-zero value wins each axis.
#include "platform/desktop/GamepadInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace desktop {

namespace {
// Connects SDL controllers to the engine in two ways: button events are translated and passed on
// as they arrive, while sticks and triggers are polled when asked for. Handle keeps the shared
// list of open controllers up to date, and WriteAxes, LeftStick and Rumble go through that list.
// Each entry stands for one SDL reference, given back on removal or in the destructor. With
// several pads, steering comes from the first one off centre, but each trigger takes the strongest
// value among them.
std::optional<engine::PadButton> MapButton(Uint8 button) {
    using engine::PadButton;
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
        return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
        return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
        return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
        return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE:
        return PadButton::Guide;
    case SDL_CONTROLLER_BUTTON_START:
        return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        return PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return PadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return PadButton::DpadRight;
    default:
        // Buttons without an engine counterpart yield nothing, and Handle then drops the event.
        return std::nullopt;
    }
}
} // namespace

GamepadInput::~GamepadInput() {
    for (SDL_GameController* c : controllers_)
        SDL_GameControllerClose(c);
}

void GamepadInput::Handle(const SDL_Event& event,
                          const std::function<void(engine::PadButton, bool)>& setButton) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // On arrival `which` is a device index, fit for opening; on removal it is an instance id,
        // which is why the two cases look it up differently.
        if (SDL_GameController* c = SDL_GameControllerOpen(event.cdevice.which)) {
            // SDL returns the same pointer for a controller already open and raises its reference
            // count, so a repeat shows up in the list.
            if (std::find(controllers_.begin(), controllers_.end(), c) == controllers_.end())
                controllers_.push_back(c);
            else
                SDL_GameControllerClose(c); // opened twice: keep one reference
        }
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        std::erase_if(controllers_, [&](SDL_GameController* c) {
            if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) != event.cdevice.which)
                return false;
            SDL_GameControllerClose(c);
            return true;
        });
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        if (auto button = MapButton(event.cbutton.button))
            setButton(*button, event.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    }
    default:
        break;
    }
}

void GamepadInput::WriteAxes(engine::Input& input) const {
    float steer = 0, throttle = 0, brake = 0, handbrake = 0, boost = 0;
    // The range is lopsided: -32768 / 32767 falls just below -1 and is clamped.
    auto norm = [](Sint16 v) { return std::max(-1.f, static_cast<float>(v) / 32767.f); };
    for (SDL_GameController* c : controllers_) {
        float x = norm(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX));
        // The dead zone comes before the choice of pad, so slight drift on the first does not
        // block the second. Values beyond it are not rescaled: 0.11 gives 0, but 0.13 stays 0.13.
        if (std::fabs(x) < kStickDeadZone) x = 0;
        if (steer == 0) steer = x;
        throttle = std::max(throttle,
                            norm(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT)));
        brake =
            std::max(brake, norm(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT)));
        if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_A)) handbrake = 1;
        if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_X)) boost = 1;
    }
    // The axes are written even with no pad connected, so unplugging one mid-turn does not leave
    // its last value held.
    input.SetAxis("GamepadSteer", steer);
    input.SetAxis("GamepadThrottle", std::max(0.f, throttle));
    input.SetAxis("GamepadBrake", std::max(0.f, brake));
    input.SetAxis("GamepadHandbrake", handbrake);
    input.SetAxis("GamepadBoost", boost);
}

engine::Vector2 GamepadInput::LeftStick() const {
    auto norm = [](Sint16 v) { return std::max(-1.f, static_cast<float>(v) / 32767.f); };
    for (SDL_GameController* c : controllers_) {
        // SDL counts down as positive, so y is negated.
        engine::Vector2 stick{norm(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX)),
                              -norm(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY))};
        // The larger of the two axes decides, and the stick is then returned whole: (0.5, 0.05)
        // keeps its small y.
        if (std::max(std::fabs(stick.x), std::fabs(stick.y)) >= kStickDeadZone) return stick;
    }
    return {};
}

bool GamepadInput::Rumble(int64_t milliseconds) {
    bool any = false;
    // Clamping before the cast matters, as a negative duration would wrap to a huge unsigned one;
    // 8000 becomes 5000.
    Uint32 ms = static_cast<Uint32>(std::clamp<int64_t>(milliseconds, 0, 5000));
    // The loop goes on after a success so that all pads shake.
    for (SDL_GameController* c : controllers_)
        if (SDL_GameControllerRumble(c, 0xFFFF, 0xFFFF, ms) == 0) any = true;
    return any;
}

} // namespace desktop
